#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace bench {

/// A level server on loopback that answers the online browser's list with as many levels as the
/// bench asks for, in rows of `kRowLength`, and every other request with "null".
class ListServer {
public:
    static constexpr int kRowLength = 5;

    ListServer();
    ~ListServer();
    /// Its base URL; empty when it could not listen.
    const std::string& Url() const { return url_; }
    /// How many levels the next list holds.
    void SetLevels(int count) { levels_ = count; }

private:
    std::string List() const;

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string url_;
    std::atomic<int> levels_{10};
};

}  // namespace bench
