/*
 * Answers the headless host's HTTP requests from a level server protocol in the same process, over
 * a temporary database that lives as long as the object.
 */
#include "local_server.h"

#include <unistd.h>

#include <atomic>

#include "protocol.h"
#include "store.h"

namespace driver {

namespace {
// Together with the process id, keeps the database names of servers apart.
std::atomic<int> servers{0};
}

LocalServer::LocalServer(host::RecordingHttp& http)
    : http_(http),
      db_(std::filesystem::temp_directory_path() /
          ("kelvarin-local-" + std::to_string(::getpid()) + "-" + std::to_string(++servers) + ".db")) {
    std::filesystem::remove(db_);
    store_ = level_server::Store::Open(db_.string(), error_);
    if (!store_) {
        return;
    }
    protocol_ = std::make_unique<level_server::Protocol>(*store_);
    // The responder holds this, so the http object must outlive the server, whose destructor
    // unhooks it.
    http_.responder = [this](const std::string& url, const platform::Http::Fields& fields) {
        return Answer(url, fields);
    };
}

LocalServer::~LocalServer() {
    http_.responder = nullptr;
    // The protocol works on the store, so it goes first.
    protocol_.reset();
    store_.reset();
    std::error_code ec;
    for (const char* end : {"", "-wal", "-shm"}) {
        std::filesystem::remove(db_.string() + end, ec);
    }
}

host::RecordingHttp::Reply LocalServer::Answer(const std::string& url, const platform::Http::Fields& fields) {
    level_server::Form form;
    for (const auto& [name, value] : fields) {
        form[name] = value;
    }
    // Without a slash, rfind's npos plus one is 0 and the whole text is the name.
    const level_server::Reply reply = protocol_->Handle(url.substr(url.rfind('/') + 1), form);
    return {reply.status, reply.body};
}

}  // namespace driver
