#include "scripted_server.h"

#include <stdexcept>

#include "form.h"

namespace monkey {

namespace {

// Out of a hundred answers: refused connections, server errors, broken replies; the rest are
// the server's own.
constexpr int kRefused = 6, kServerError = 6, kBroken = 8;

}  // namespace

ScriptedServer::ScriptedServer(std::mt19937& random) : random_(random) {
    std::string error;
    // Ids from the run's own random numbers, so that a seed repeats its run.
    store_ = level_server::Store::Open(":memory:", error, [this](uint8_t* into, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            into[i] = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 255)(random_));
        }
    });
    if (!store_) {
        throw std::runtime_error("the level server's database: " + error);
    }
    protocol_ = std::make_unique<level_server::Protocol>(*store_);
    responder_ = [this](const std::string& url, const platform::Http::Fields& fields) {
        return Answer(url, fields);
    };
}

void ScriptedServer::Serve(host::RecordingHttp& http) {
    http.responder = silentFor_ > 0 ? nullptr : responder_;
}

void ScriptedServer::FallSilent(host::RecordingHttp& http) {
    silentFor_ = kSilenceSeconds;
    http.responder = nullptr;
}

void ScriptedServer::Advance(host::RecordingHttp& http, float seconds) {
    if (silentFor_ <= 0) {
        return;
    }
    silentFor_ -= seconds;
    if (silentFor_ <= 0) {
        failWaiting_ = true;
        http.responder = responder_;
    }
}

std::vector<std::string> ScriptedServer::LevelIds() {
    std::vector<std::string> ids;
    for (const level_server::StoredLevel& level : store_->Recent(level_server::kRecentLength)) {
        ids.push_back(level.id);
    }
    return ids;
}

host::RecordingHttp::Reply ScriptedServer::Answer(const std::string& url,
                                                  const platform::Http::Fields& fields) {
    if (failWaiting_) {
        // Everything asked during the silence has waited it out, as the real client would.
        failWaiting_ = false;
        return {0, "", "the server was silent for 15 seconds"};
    }
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    if (roll < kRefused) {
        return {0, "", "could not connect"};
    }
    if (roll < kRefused + kServerError) {
        return {500, "internal error\n", ""};
    }
    level_server::Form form;
    for (const auto& [name, value] : fields) {
        form[name] = value;  // a field given twice keeps the last, as a forgiving server would
    }
    const size_t slash = url.rfind('/');
    const std::string request = slash == std::string::npos ? url : url.substr(slash + 1);
    level_server::Reply reply = protocol_->Handle(request, form);
    if (roll < kRefused + kServerError + kBroken) {
        return {200, Broken(std::move(reply.body)), ""};
    }
    return {reply.status, std::move(reply.body), ""};
}

std::string ScriptedServer::Broken(std::string reply) {
    std::uniform_int_distribution<size_t> at(0, reply.empty() ? 0 : reply.size() - 1);
    switch (std::uniform_int_distribution<int>(0, 6)(random_)) {
        case 0:  // cut short
            return reply.substr(0, at(random_));
        case 1:  // a byte changed
            if (!reply.empty()) {
                reply[at(random_)] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random_));
            }
            return reply;
        case 2:
            return "";
        case 3:
            return "null";
        case 4:  // a document of another shape
            return "<r><level base64=\"%%%\" name=\"\"/><user userID=\"\"/><id value=\"\"/></r>";
        case 5:  // a payload that decodes to no level
            return "<levels><level base64=\"PHRpbGVzPjx0aWxlIHg9Ijk5Ii8+\" name=\"x\"/></levels>";
        default: {  // long garbage
            std::string noise(std::uniform_int_distribution<size_t>(1, 20000)(random_), ' ');
            for (char& c : noise) {
                c = static_cast<char>(std::uniform_int_distribution<int>(1, 255)(random_));
            }
            return noise;
        }
    }
}

}  // namespace monkey
