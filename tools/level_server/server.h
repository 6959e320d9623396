#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "protocol.h"
#include "puzzle/level/level_document.h"
#include "store.h"

namespace httplib {
class Server;
}

namespace level_server {

/// Bytes a request body may carry: room for the largest level the game's reader takes, in
/// base64 and then url-encoded (where "+", "/" and "=" take three bytes each), and the other fields.
inline constexpr size_t kMaxBodyBytes = puzzle::kMaxLevelBytes / 3 * 4 * 3 + 64 * 1024;

/// The level server over HTTP: a POST to the base URL plus a request name, its fields url-encoded
/// in the body. Bodies are read as a stream, since the HTTP library's own form reader stops at a
/// few kilobytes, less than a full level.
class LevelServer {
public:
    explicit LevelServer(Store& store);
    ~LevelServer();
    LevelServer(const LevelServer&) = delete;
    LevelServer& operator=(const LevelServer&) = delete;

    /// Binds to `host` and `port` (0: a free one); answers the port, or -1 when it cannot.
    int Bind(const std::string& host, int port);
    /// "http://HOST:PORT/Kelvarin/".
    std::string BaseUrl() const;
    /// Serves until `Stop`; false when it could not listen.
    bool Run();
    /// Stops serving; safe from any thread.
    void Stop();

private:
    Protocol protocol_;
    std::unique_ptr<httplib::Server> http_;
    std::string host_;
    int port_ = -1;
    std::atomic<bool> starting_ = false;
    std::atomic<bool> stopped_ = false;
};

}  // namespace level_server
