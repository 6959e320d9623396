/*
 * Sends the game's requests to the level server and hands the replies to callbacks. A public
 * operation gives Send a name, a function that makes its fields and a reply step; Send starts
 * WaitForReply, which awaits RegisterIfNeeded, posts the form and runs the step once the request
 * is done. Several steps store a returned user id in the profile, where GetForm finds it for later
 * requests. The game, profile, device and stores are looked up at the moment of use and may be
 * absent, hence the null tests.
 */
#include "online/requests/request_manager.h"

#include <utility>

#include "animation/player/symbol_instance.h"
#include "online/requests/base64.h"
#include "online/requests/replies.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"
#include "shell/game/own_levels.h"
#include "shell/profile/player_profile.h"

namespace online {
namespace {

// A reply body of exactly this text means there is no level; it is compared before any parsing.
constexpr const char* kNull = "null";
/// Loops on the manager's own player while an upload is on its way.
constexpr const char* kUploadAnimation = "cloudup_loading";

shell::PlayerProfile* Profile() {
    shell::Game* game = shell::Game::Shared();
    return game != nullptr ? game->GetProfile() : nullptr;
}

void StoreUser(const std::optional<std::string>& userID) {
    if (!userID) {
        return;  // an absent or empty id would stop the player from ever registering
    }
    if (shell::PlayerProfile* profile = Profile()) {
        profile->SetCloudPlayerID(*userID);
    }
}

// Judges by the error text alone, which is why Unsent needs nothing more than a non-empty Error()
// to count as failed.
bool Succeeded(const platform::HttpRequest& request) {
    return request.Error().empty();
}

void LogOk(const platform::HttpRequest& request) {
    platform::DebugLog("WWW ok");
    platform::DebugLog(MaskUserIds(request.Text()));
}

void LogFailed(const platform::HttpRequest& request) {
    platform::DebugLog("WWW failed: [" + request.Error() + "]");
}

/// Drops a request that its task no longer waits for, and keeps a count while it waits.
struct InFlight {
    // Held in a coroutine's frame, so destroying a frame that is still waiting aborts the request;
    // after a normal end Done() is true and nothing happens. It may be null when there was no HTTP
    // client.
    std::shared_ptr<platform::HttpRequest> request;
    ~InFlight() {
        if (request && !request->Done()) {
            request->Abort();
        }
    }
};

// Adds one for as long as it exists. Copying is deleted because a copy would subtract without
// having added; the counter must outlive it.
struct Counted {
    int* count;
    explicit Counted(int* c) : count(c) { ++*count; }
    ~Counted() { --*count; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
};

std::shared_ptr<platform::HttpRequest> Post(const std::string& name, const platform::Http::Fields& fields) {
    platform::Http* http = platform::Device().http;
    if (http == nullptr) {
        return nullptr;
    }
    return http->Post(OnlineSettings::URL + name, fields);
}

/// A request that could not even be made, reported as a transport error.
class Unsent final : public platform::HttpRequest {
public:
    bool Done() const override { return true; }
    const std::string& Error() const override { return error_; }
    int Status() const override { return 0; }
    const std::string& Text() const override { return text_; }
    void Abort() override {}

private:
    std::string error_ = "no network";
    std::string text_;
};

}  // namespace

RequestManager* RequestManager::Shared() {
    shell::Game* game = shell::Game::Shared();
    return game != nullptr ? game->Get<RequestManager>() : nullptr;
}

std::string Client::ID() {
    const platform::DeviceInfo* device = platform::Device().device;
    // With the platform name "desktop" this gives "desktop:1.0.0"; without a device the part
    // before the colon is empty.
    return (device != nullptr ? device->PlatformName() : std::string()) + ":" + VersionNumber;
}

platform::Http::Fields RequestManager::GetForm() const {
    platform::Http::Fields fields{{"ClientID", Client::ID()}};
    if (shell::PlayerProfile* profile = Profile()) {
        if (std::optional<std::string> id = profile->CloudPlayerID()) {
            fields.emplace_back("userID", *id);
        }
    }
    return fields;
}

platform::Task RequestManager::RegisterIfNeeded(OnRegisterDone next) {
    shell::PlayerProfile* profile = Profile();
    // With no profile there is nowhere to keep an id, so the request goes ahead without
    // registering.
    if (profile == nullptr || profile->CloudPlayerID()) {
        next();
        co_return;
    }
    platform::Http::Fields fields{{"ClientID", Client::ID()}};
    if (std::optional<std::string> service = profile->GameServicePlayerID()) {
        fields.emplace_back("gameServiceID", *service);
    }
    InFlight flight{Post("Register", fields)};
    if (flight.request) {
        const std::shared_ptr<platform::HttpRequest> request = flight.request;
        platform::WaitUntil done{[request] { return request->Done(); }};
        co_await done;
        if (Succeeded(*request)) {
            // A reply without an id stores nothing, so the profile still has none and the next
            // request tries to register again.
            StoreUser(ReadRegister(request->Text()));
        }
    }
    // Runs whether or not registration worked: a failure here does not hold back the request that
    // asked for it, which then goes out without a userID.
    next();
}

void RequestManager::Send(const char* name, MakeFields fields, Reply reply) {
    StartTask(WaitForReply(name, std::move(fields), std::move(reply)));
}

// The parameters are taken by value because a coroutine keeps them in its frame; references could
// dangle once Send has returned.
platform::Task RequestManager::WaitForReply(std::string name, MakeFields fields, Reply reply) {
    bool registered = false;
    platform::Task registration = RegisterIfNeeded([&registered] { registered = true; });
    co_await registration;
    // Must come after registration: GetForm reads the profile, so an earlier call would miss an id
    // that has just been stored. The request's own fields follow the common ones.
    platform::Http::Fields form = GetForm();
    for (auto& field : fields()) {
        form.push_back(std::move(field));
    }
    InFlight flight{Post(name, form)};
    std::shared_ptr<platform::HttpRequest> request = flight.request;
    if (!request) {
        request = std::make_shared<Unsent>();
    }
    platform::WaitUntil done{[request] { return request->Done(); }};
    co_await done;
    reply(*request);
}

void RequestManager::UploadLevel(const platform::XmlDocument& doc, const std::string& filename,
                                 UploadDelegate callback) {
    // Encoded before Send, so the upload carries the document as it is now, whatever happens to
    // `doc` while registration is pending. The level's name and id, by contrast, are read when the
    // form is made.
    const std::string payload = Base64Encode(doc.ToString({.declaration = false, .indent = false}));
    if (auto* player = Get<animation::Fla::SymbolInstance>()) {
        player->PlayAnimation(kUploadAnimation, true);
    }
    Send(
        "Upload",
        [payload, filename] {
            platform::Http::Fields fields{{"base64", payload}};
            if (shell::OwnLevels* store =
                    shell::Game::Shared() ? shell::Game::Shared()->GetEditorSave() : nullptr) {
                fields.emplace_back("levelName", store->GetLevelName(filename));
                // A stored id makes this an upload of a level the server already knows; an absent
                // or empty one is left out of the form.
                if (std::optional<std::string> id = store->GetLevelID(filename); id && !id->empty()) {
                    fields.emplace_back("levelID", *id);
                }
            }
            return fields;
        },
        [filename, callback = std::move(callback)](const platform::HttpRequest& request) {
            if (!Succeeded(request)) {
                callback(false);
                return;
            }
            LogOk(request);
            // Only an id the server gave the level makes an upload: without one there is no
            // level to link to, and the store keeps what it had.
            const std::optional<std::string> id = ReadUpload(request.Text());
            shell::Game* game = shell::Game::Shared();
            if (!id || game == nullptr) {
                callback(false);
                return;
            }
            if (shell::OwnLevels* store = game->GetEditorSave()) {
                store->LevelUploaded(filename);
                store->SetLevelID(filename, *id);
            }
            // LinkHost ends in a slash by default, so the id 17 gives a link ending in "/?17". The
            // link is set and the upload counts as done even when there is no editor store.
            game->SetShareString("kelvarin://" + OnlineSettings::LinkHost + "?" + *id);
            callback(true);
        });
}

namespace {

// The reply step shared by GetLevel, GetLevelAndAddToInbox and StartLevel. A transport error or a
// "null" body ends it without calling `callback`; `logFailure` decides only whether the error is
// logged.
std::function<void(const platform::HttpRequest&)> LevelReplyStep(
    bool logFailure, std::function<void(const LevelReply&)> callback) {
    return [logFailure, callback = std::move(callback)](const platform::HttpRequest& request) {
        if (!Succeeded(request)) {
            if (logFailure) {
                LogFailed(request);
            }
            return;
        }
        LogOk(request);
        if (request.Text() == kNull) {
            return;
        }
        const LevelReply reply = Parse_GetLevel(request.Text());
        // Stored before the callback, so a request started from there already finds the id.
        StoreUser(reply.userID);
        callback(reply);
    };
}

}  // namespace

void RequestManager::GetLevel(const std::string& levelID, GetLevelDelegate callback) {
    Send(
        "GetLevel",
        [levelID] {
            return platform::Http::Fields{{"LevelID", levelID}};
        },
        LevelReplyStep(
            true, [callback = std::move(callback)](const LevelReply& r) { callback(r.levelName, r.level); }));
}

void RequestManager::GetLevelAndAddToInbox(const std::string& levelID, GetLevelDelegate callback) {
    Send(
        "GetLevel",
        [levelID] {
            return platform::Http::Fields{{"LevelID", levelID}, {"AddToInbox", "true"}};
        },
        LevelReplyStep(
            true, [callback = std::move(callback)](const LevelReply& r) { callback(r.levelName, r.level); }));
}

void RequestManager::StartLevel(const std::string& levelID, StartLevelDelegate callback) {
    Send(
        "StartLevel",
        [levelID] {
            return platform::Http::Fields{{"LevelID", levelID}};
        },
        LevelReplyStep(false, [callback = std::move(callback)](const LevelReply& r) {
            callback(r.levelName, r.level);
        }));
}

void RequestManager::LoadList(LoadListDelegate callback) {
    Send(
        "GetList", [] { return platform::Http::Fields{}; },
        [callback = std::move(callback)](const platform::HttpRequest& request) {
            platform::XmlDocument doc;
            if (!Succeeded(request)) {
                LogFailed(request);
                platform::DebugLog(MaskUserIds(request.Text()));
            } else {
                LogOk(request);
                doc.Parse(request.Text());
            }
            // Reached on both paths; after a failure `doc` was never parsed into, so the callback
            // sees no root.
            callback(doc);
        });
}

void RequestManager::GetRandomLevel(GetRandomLevelDelegate callback) {
    // Counts from the call itself, registration included, until the last copy of the reply step is
    // gone, so success, failure and cancelling all bring it down. During the callback this request
    // is still counted. It is shared because std::function needs a copyable closure.
    auto counted = std::make_shared<Counted>(&pendingRandom_);
    Send(
        "GetRandomLevel", [] { return platform::Http::Fields{}; },
        [counted, callback = std::move(callback)](const platform::HttpRequest& request) {
            if (!Succeeded(request)) {
                LogFailed(request);
                return;
            }
            LogOk(request);
            if (request.Text() == kNull) {
                return;
            }
            const RandomReply reply = ReadRandomLevel(request.Text());
            // Done before the level is decoded, so a returned id is kept even when the level turns
            // out unreadable.
            StoreUser(reply.userID);
            const std::optional<std::string> text = Base64Decode(reply.base64);
            platform::XmlDocument level;
            if (!text || !level.Parse(*text)) {
                platform::DebugLog("The random level does not read");
                return;
            }
            callback(level, reply.name, reply.id);
        });
}

void RequestManager::LikeLevel(const std::string& levelID, LikeLevelDelegate callback) {
    Send(
        "LikeLevel",
        [levelID] {
            return platform::Http::Fields{{"LevelID", levelID}};
        },
        [callback = std::move(callback)](const platform::HttpRequest& request) {
            if (!Succeeded(request)) {
                LogFailed(request);
            } else {
                LogOk(request);
            }
            // The browser is shown after a failed like too, and before the callback, which may
            // therefore rely on that order.
            if (shell::Game* game = shell::Game::Shared()) {
                game->ShowCloudLevels();
            }
            callback();
        });
}

void RequestManager::Rename(const std::string& name, RenameDelegate callback) {
    Send(
        "Rename",
        [name] {
            return platform::Http::Fields{{"playerName", name}};
        },
        [callback = std::move(callback)](const platform::HttpRequest& request) {
            if (!Succeeded(request)) {
                LogFailed(request);
            } else {
                const RenameReply reply = ReadRename(request.Text());
                StoreUser(reply.userID);
                // The profile takes the name from the reply, not the one that was asked for;
                // without a name in the reply it keeps its old one.
                if (reply.playerName) {
                    if (shell::PlayerProfile* profile = Profile()) {
                        profile->SetCloudPlayerName(*reply.playerName);
                    }
                }
            }
            callback();
        });
}

void RequestManager::CancelAllRequests() {
    // Each request lives in a task started by Send, so its reply step is never reached once the
    // task stops; InFlight aborts the transfer when the frame goes.
    StopAllTasks();
}

std::string RequestManager::Base64Encode(std::string_view text) {
    return EncodeBase64(text);
}

std::string RequestManager::Base64Encode(const std::vector<uint8_t>& bytes) {
    // Views the bytes in place without copying; an empty vector gives an empty view.
    return EncodeBase64(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> RequestManager::Base64Decode(std::string_view text) {
    return DecodeBase64(text);
}

}  // namespace online
