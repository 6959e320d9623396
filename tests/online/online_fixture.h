#pragma once

// The online floor on the headless host: the main controller's object with a real save store,
// profile and request manager, a stand-in controller that writes down the screens it is asked
// for, own levels in a table, and helpers that answer the recording HTTP service.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../shell/quiet_game.h"
#include "host/headless/headless_host.h"
#include "online/history/cloud_my_levels.h"
#include "online/requests/request_manager.h"
#include "platform/scene/scene_object.h"
#include "puzzle/level/level_document.h"
#include "shell/game/own_levels.h"
#include "shell/game/screens.h"
#include "shell/profile/player_profile.h"
#include "shell/save/save_data.h"

namespace online::test {

/// A small level that reads: a red soap beside its target.
inline constexpr const char* kLevel =
    R"(<tiles><tile x="0" y="0" type="Soap" color="0" /><tile x="2" y="0" type="Target" color="0" /></tiles>)";

inline std::string Payload(const std::string& text = kLevel) {
    return RequestManager::Base64Encode(text);
}

/// Own levels in a table, writing down every change.
class TableLevels final : public shell::OwnLevels {
    KEL_COMPONENT(TableLevels)
public:
    struct Entry {
        std::string name, id;
        bool uploaded = false;
    };
    std::map<std::string, Entry> entries;
    int changes = 0;

    std::string GetLevelName(const std::string& f) override {
        return entries.count(f) ? entries[f].name : "my level 001";
    }
    std::optional<std::string> GetLevelID(const std::string& f) override {
        if (!entries.count(f)) {
            return std::nullopt;
        }
        return entries[f].id;
    }
    bool IsLevelUploaded(const std::string& f) override { return entries.count(f) && entries[f].uploaded; }
    void LevelUploaded(const std::string& f) override {
        ++changes;
        entries[f].uploaded = true;
    }
    void SetLevelID(const std::string& f, const std::string& id) override {
        ++changes;
        entries[f].id = id;
    }
    std::string CreateNewLevel() override { return "EditorLevels000001.xml"; }
    std::string GetNewMapName(bool) override { return "my level 002"; }
    std::vector<Pair> GetLevels() override { return {}; }
    bool SaveEditorLevelLevel(const puzzle::ValidationData*) override { return false; }
    void EditorLevelValidated(const puzzle::ValidationData&) override {}
};

/// The main controller as the online floor sees it.
class OnlineGame final : public shell::test::QuietGame {
    KEL_COMPONENT(OnlineGame)
public:
    std::vector<std::string> calls;
    platform::Handle<shell::PlayerProfile> profile;
    platform::Handle<shell::SaveData> saveData;
    platform::Handle<TableLevels> levels;
    /// The online screen's root, which the play screen replaces.
    platform::Handle<platform::SceneObject> cloudRoot;

    int StartPriority() const override { return -900; }
    void Awake() override { Publish(this); }
    shell::PlayerProfile* GetProfile() override { return profile.Get(); }
    shell::SaveData* GetSaveData() override { return saveData.Get(); }
    shell::OwnLevels* GetEditorSave() override { return levels.Get(); }
    void ShowCloudLevels() override { calls.emplace_back("ShowCloudLevels"); }
    void ShowPlayfieldFromCloud(const std::string& id, const std::string& name) override {
        loaded.CloudLoaded(id, name);
        if (cloudRoot) {
            cloudRoot->SetActive(false);
        }
        calls.push_back("ShowPlayfieldFromCloud " + id + " " + name);
    }
    /// As the real controller: asks the server and plays what comes.
    void GetRandomLevel() override {
        calls.emplace_back("GetRandomLevel");
        if (auto* server = Get<RequestManager>()) {
            server->GetRandomLevel([this](const platform::XmlDocument&, const std::string& name,
                                          const std::string& id) { ShowPlayfieldFromCloud(id, name); });
        }
    }
    bool Called(const std::string& call) const {
        for (const auto& c : calls) {
            if (c == call) {
                return true;
            }
        }
        return false;
    }
};

/// A play field that writes down what it is asked to load.
class RecordingPlay final : public shell::PlayScreen {
    KEL_COMPONENT(RecordingPlay)
public:
    std::vector<std::string> calls;
    animation::FadeScript* GetFade() override { return nullptr; }
    shell::FinishPrompts* GetFinishScreen() override { return nullptr; }
    void LoadCampaign(const std::string&, const puzzle::LevelDocument*, int, int) override {}
    void LoadEditor(const std::string&, const puzzle::LevelDocument*, const std::string&, int) override {}
    void LoadFromCloud(const std::string& file, const puzzle::LevelDocument* doc, const std::string& id,
                       int bg) override {
        calls.push_back("cloud " + file + " " + id + " " + std::to_string(bg) + " " +
                        std::to_string(doc != nullptr ? doc->tiles.size() : 0) + " tiles");
    }
    void Play(bool play) override { calls.emplace_back(play ? "play" : "stop"); }
    void Retry(bool) override {}
    void FadeoutFinished() override {}
    void ShowIngameUI(bool) override {}
    void ShowEditorUI() override {}
    void ActivateEditor() override {}
    const puzzle::ValidationData* BetterValidation() const override { return nullptr; }
    void SetLoadedValidation(const puzzle::ValidationData*) override {}
    void SetLastLoadedWithoutValidation(const std::string&) override {}
};

/// An answer to each request, by its name; requests without one wait.
using Answers = std::map<std::string, host::RecordingHttp::Reply>;

struct OnlineScene {
    OnlineScene() {
        controller = platform::SceneObject::Create("Kelvarin");
        store = &controller->Add<shell::SaveData>();
        store->writerPeriod = std::chrono::hours(1);
        profile = &controller->Add<shell::PlayerProfile>();
        profile->saveData = store;
        levels = &controller->Add<TableLevels>();
        game = &controller->Add<OnlineGame>();
        game->profile = profile;
        game->saveData = store;
        game->levels = levels;
        server = &controller->Add<RequestManager>();
        history = &controller->Add<CloudMyLevels>();
        play = &platform::SceneObject::Create("playfield")->Add<RecordingPlay>();
        OnlineSettings::URL = "https://levels.test.example/Kelvarin/";
        OnlineSettings::LinkHost = "play.test.example/";
    }

    void Start() {
        host.GetScene().Wire();
        host.Step();
    }
    /// Registered players send their requests at once.
    void Register(const std::string& id = "u-secret-1") { profile->SetCloudPlayerID(id); }
    void Answer(const Answers& answers) {
        host.http.responder = [answers](const std::string& url, const platform::Http::Fields&) {
            const std::string name = url.substr(url.rfind('/') + 1);
            auto it = answers.find(name);
            if (it == answers.end()) {
                return host::RecordingHttp::Reply{404, "", ""};
            }
            return it->second;
        };
    }
    void Step(int frames = 1) { host.Step(frames, 1.0f / 60); }
    /// The request names posted so far, in order.
    std::vector<std::string> Posted() const {
        std::vector<std::string> names;
        for (const auto& r : host.http.requests) {
            names.push_back(r.url.substr(r.url.rfind('/') + 1));
        }
        return names;
    }
    /// A field of the last request with that name; none when it was not sent.
    std::optional<std::string> Field(const std::string& request, const std::string& field) const {
        for (auto r = host.http.requests.rbegin(); r != host.http.requests.rend(); ++r) {
            if (r->url.ends_with("/" + request)) {
                for (const auto& [name, value] : r->fields) {
                    if (name == field) {
                        return value;
                    }
                }
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    host::HeadlessHost host;
    platform::SceneObject* controller = nullptr;
    shell::SaveData* store = nullptr;
    shell::PlayerProfile* profile = nullptr;
    TableLevels* levels = nullptr;
    OnlineGame* game = nullptr;
    RequestManager* server = nullptr;
    CloudMyLevels* history = nullptr;
    RecordingPlay* play = nullptr;
};

}  // namespace online::test
