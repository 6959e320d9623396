/*
 * Serves made-up level lists to the game over loopback HTTP. The constructor binds a free port,
 * publishes the URL and then starts a thread that listens; each GetList request builds its XML
 * anew from the current level count. SetLevels is called from another thread than the one that
 * answers, which is why the count is atomic.
 */
#include "list_server.h"

#include <httplib.h>

#include "base64.h"
#include "platform/xml/xml.h"

namespace bench {

namespace {

/// A small room of its own for every level, so that the reply stays small: a soap of one of the
/// five colours and its dish, placed by the level's number.
std::string Room(int i) {
    // Level 10 gets colour 0 with its soap at (3, 1) and its dish at (6, 5). Shifts of 3 in 7 and
    // 4 in 9 never bring the two onto one cell.
    const int colour = i % 5, x = i % 7, y = (i / 7) % 9;
    const auto tile = [colour](int tx, int ty, const char* type) {
        return "<tile x=\"" + std::to_string(tx) + "\" y=\"" + std::to_string(ty) + "\" color=\"" +
               std::to_string(colour) + "\" type=\"" + type + "\" />";
    };
    return "<tiles>" + tile(x, y, "Soap") + tile((x + 3) % 7, (y + 4) % 9, "Target") + "</tiles>";
}

}  // namespace

ListServer::ListServer() : server_(std::make_unique<httplib::Server>()) {
    server_->Post(R"(/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.matches[1] == "GetList" ? List() : "null", "text/xml");
    });
    // Binding comes before the thread, so the port is known and url_ is complete when the
    // constructor returns.
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        return;
    }
    url_ = "http://127.0.0.1:" + std::to_string(port) + "/";
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

ListServer::~ListServer() {
    // Stopping makes the listening call return; joining first would wait forever. If binding
    // failed there is no thread to join.
    server_->stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::string ListServer::List() const {
    platform::XmlDocument doc;
    platform::XmlElement root = doc.CreateRoot("list");
    platform::XmlElement row;
    // Read once, so that a change during the loop cannot alter this reply.
    const int count = levels_;
    for (int i = 0; i < count; ++i) {
        // True at 0, so `row` is set before its first use. Ten levels give two segments, begun at
        // 0 and 5.
        if (i % kRowLength == 0) {
            row = root.AppendChild("segment");
            row.SetAttribute("name", "Row " + std::to_string(i / kRowLength + 1));
        }
        platform::XmlElement level = row.AppendChild("level");
        level.SetAttribute("levelName", "Level " + std::to_string(i + 1));
        level.SetAttribute("creatorName", "Bench");
        level.SetAttribute("id", "bench" + std::to_string(i));
        level.SetAttribute("NumberOfPlays", std::to_string(i % 97));
        level.SetAttribute("NumberOfLikes", std::to_string(i % 13));
        level.SetAttribute("base64", level_server::Base64Encode(Room(i)));
    }
    return doc.ToString({.declaration = false, .indent = false});
}

}  // namespace bench
