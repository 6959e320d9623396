#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "host/headless/recording_services.h"
#include "protocol.h"
#include "store.h"

namespace monkey {

/// The level server for the monkey's games: the real protocol over a database in memory, which
/// outlives restarts of the game, answering through the headless host's HTTP with faults mixed
/// in: refused connections, silence, server errors and broken replies.
class ScriptedServer {
public:
    /// Server silence lasts as long as the desktop's HTTP client waits before it gives up.
    static constexpr float kSilenceSeconds = 15;

    explicit ScriptedServer(std::mt19937& random);
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    /// Answers the game's requests from now on.
    void Serve(host::RecordingHttp& http);
    /// Game time passes; a silence ends once it has lasted.
    void Advance(host::RecordingHttp& http, float seconds);
    /// Makes the server silent: requests wait, then fail as the HTTP client's would.
    void FallSilent(host::RecordingHttp& http);
    bool Silent() const { return silentFor_ > 0; }

    /// The ids of levels on the server, for the links the monkey opens.
    std::vector<std::string> LevelIds();

private:
    host::RecordingHttp::Reply Answer(const std::string& url, const platform::Http::Fields& fields);
    std::string Broken(std::string reply);

    std::mt19937& random_;
    std::unique_ptr<level_server::Store> store_;
    std::unique_ptr<level_server::Protocol> protocol_;
    host::RecordingHttp::Responder responder_;
    float silentFor_ = 0;
    bool failWaiting_ = false;  // the requests that waited out a silence fail next
};

}  // namespace monkey
