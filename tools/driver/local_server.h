#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "host/headless/recording_services.h"

namespace level_server {
class Protocol;
class Store;
}  // namespace level_server

namespace driver {

/// The level server's own protocol on a database of its own, answering the headless host's
/// requests in the frame after they were made, as a server on loopback would.
class LocalServer {
public:
    explicit LocalServer(host::RecordingHttp& http);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Why there is no server; empty when it answers.
    const std::string& Error() const { return error_; }
    level_server::Store& Store() { return *store_; }
    level_server::Protocol& Protocol() { return *protocol_; }
    /// The server's answer to a request, as the host's HTTP would give it.
    host::RecordingHttp::Reply Answer(const std::string& url, const platform::Http::Fields& fields);

private:
    host::RecordingHttp& http_;
    std::filesystem::path db_;
    std::string error_;
    std::unique_ptr<level_server::Store> store_;
    std::unique_ptr<level_server::Protocol> protocol_;
};

}  // namespace driver
