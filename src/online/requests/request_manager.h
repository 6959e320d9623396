#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/http.h"
#include "platform/scene/task.h"
#include "platform/xml/xml.h"
#include "shell/game/screens.h"

namespace online {

/// Where the level server is: its base URL, ending in "/Kelvarin/", to which request names are
/// appended, and the host part of the levels' share links. The scene sets both from the launch
/// options and the settings before anything is requested.
class OnlineSettings {
public:
    static inline std::string URL = "https://levels.kelvarin.example/Kelvarin/";
    static inline std::string LinkHost = "level.kelvarin.example/";

    /// Takes `server` and `linkHost` from the settings' text (lines of "key: value"), then the
    /// server from the command line when one was given.
    static void Configure(std::string_view settings, const std::string& serverFromCommandLine);
    /// The value of the first line "key: value" of the settings' text; empty without one.
    static std::string Value(std::string_view settings, std::string_view key);
};

/// The identifier the game sends with every request: the platform's name and the version.
class Client {
public:
    static constexpr const char* VersionNumber = "1.0.0";
    static std::string ID();
};

/// The game's only client of the level server, on the main controller's object. Every operation
/// returns at once and answers through its callback on the main thread, in a later frame; each
/// first makes sure the player is registered. Requests have no time-out of their own (the HTTP
/// client reports silence as a transport error) and are never retried. The player's server
/// identity lives in the profile; the manager keeps nothing between requests.
class RequestManager : public shell::LevelServer {
    KEL_COMPONENT(RequestManager)
public:
    /// The manager on the main controller's object, or none.
    static RequestManager* Shared();

    using OnRegisterDone = std::function<void()>;
    using UploadDelegate = std::function<void(bool succes)>;
    using GetLevelDelegate =
        std::function<void(const std::string& levelName, const std::string& base64Level)>;
    using StartLevelDelegate = std::function<void(const std::string& levelName, const std::string& base64)>;
    using LoadListDelegate = std::function<void(const platform::XmlDocument& doc)>;
    using GetRandomLevelDelegate = RandomLevelReply;
    using LikeLevelDelegate = std::function<void()>;
    using RenameDelegate = std::function<void()>;

    /// Uploads an own level (a new one, or again under its stored id). Always answers: true once
    /// the server gave the level an id, which the editor store then keeps with the level and the
    /// share link points at; false otherwise, with the store unchanged.
    void UploadLevel(const platform::XmlDocument& doc, const std::string& filename, UploadDelegate callback);
    /// Answers only when the server sent the level.
    void GetLevel(const std::string& levelID, GetLevelDelegate callback);
    /// As `GetLevel`; the server also puts the level into the player's inbox.
    void GetLevelAndAddToInbox(const std::string& levelID, GetLevelDelegate callback);
    /// Tells the server the level is being played. Answers only when the server sent the level.
    void StartLevel(const std::string& levelID, StartLevelDelegate callback);
    /// Always answers; with an empty document (no root) when the request failed.
    void LoadList(LoadListDelegate callback);
    /// Answers only when the server sent a level that reads.
    void GetRandomLevel(GetRandomLevelDelegate callback) override;
    /// Always answers, after the main controller has shown the online browser.
    void LikeLevel(const std::string& levelID, LikeLevelDelegate callback);
    /// Sets the player's public name. Always answers.
    void Rename(const std::string& name, RenameDelegate callback);
    /// Abandons every pending request; none of their callbacks comes.
    void CancelAllRequests();

    /// Requests of each kind that have not ended yet.
    int PendingRandomLevels() const { return pendingRandom_; }

    /// Level payloads: UTF-8 text as standard base64 with padding and no line breaks.
    static std::string Base64Encode(std::string_view text);
    static std::string Base64Encode(const std::vector<uint8_t>& bytes);
    /// The text back; none for anything but canonical base64.
    static std::optional<std::string> Base64Decode(std::string_view text);

private:
    using Reply = std::function<void(const platform::HttpRequest& done)>;
    using MakeFields = std::function<platform::Http::Fields()>;

    /// Posts "Register" when the profile has no id yet, then runs `next` (at once when it has).
    platform::Task RegisterIfNeeded(OnRegisterDone next);
    /// Registration, then the request with the common fields and `fields` (made only then, so
    /// they carry the id just received), then `reply` once the HTTP request has ended.
    void Send(const char* name, MakeFields fields, Reply reply);
    platform::Task WaitForReply(std::string name, MakeFields fields, Reply reply);
    /// `ClientID`, then `userID` when the player has one.
    platform::Http::Fields GetForm() const;

    int pendingRandom_ = 0;
};

}  // namespace online
