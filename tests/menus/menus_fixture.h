#pragma once

// A small game for the menus' tests: a stand-in main controller over a real save store and
// profile, a scripted advertising manager, and symbols built in code, all on the headless host.

#include "../shell/quiet_game.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../animation/fixtures.h"
#include "host/headless/headless_host.h"
#include "platform/scene/scene_object.h"
#include "shell/game/ad_hooks.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"
#include "shell/save/save_data.h"

namespace menus::test {

/// The advertising manager: answers `LevelFinised` as told and keeps the callback.
class ScriptedAds final : public shell::AdHooks {
    KEL_COMPONENT(ScriptedAds)
public:
    bool showInterstitial = false;
    AdWatched pending;
    std::vector<std::string> calls;

    bool LevelStarted(AdWatched) override { return false; }
    bool LevelRestated(AdWatched) override { return false; }
    bool LevelFinised(AdWatched watched) override {
        calls.emplace_back("LevelFinised");
        if (showInterstitial) {
            pending = std::move(watched);
        }
        return showInterstitial;
    }
    bool TryToShowIterstitial(AdWatched) override { return false; }
    void ShowTopBanner() override { calls.emplace_back("ShowTopBanner"); }
    void ShowBottomBanner() override { calls.emplace_back("ShowBottomBanner"); }
    void HideBanner() override { calls.emplace_back("HideBanner"); }
    /// The advert ends.
    void Finish() {
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) {
            cb(false);
        }
    }
};

/// The main controller as the menus see it: the screen operations and the level flow are
/// written down, the input flag and the back button are kept.
class RecordingGame final : public shell::test::QuietGame {
    KEL_COMPONENT(RecordingGame)
public:
    std::vector<std::string> calls;
    bool input = true;
    bool console = false;
    shell::ButtonScript* focus = nullptr;
    std::vector<shell::OwnLevels::Pair> ownLevels;
    platform::Handle<shell::PlayerProfile> profile;
    platform::Handle<shell::SaveData> saveData;
    platform::Handle<ScriptedAds> ads;

    int StartPriority() const override { return -10; }
    void Awake() override { Publish(this); }

    bool Called(const std::string& call) const {
        for (const auto& c : calls) {
            if (c == call) {
                return true;
            }
        }
        return false;
    }

    void DisableInput() override { input = false; }
    void EnableInput() override { input = true; }
    bool IsInputEnabled() const override { return input; }
    shell::PlayerProfile* GetProfile() override { return profile.Get(); }
    shell::SaveData* GetSaveData() override { return saveData.Get(); }
    shell::AdHooks* GetAd() override { return ads.Get(); }
    void ShowMainMenu(bool showFade) override {
        calls.emplace_back(showFade ? "ShowMainMenu fade" : "ShowMainMenu");
    }
    void ShowEditor() override { calls.emplace_back("ShowEditor"); }
    void ShowEditor(const std::string&, bool) override { calls.emplace_back("ShowEditor"); }
    void GoBackToEditor() override { calls.emplace_back("GoBackToEditor"); }
    void ShowEditorLevels() override { calls.emplace_back("ShowEditorLevels"); }
    void ShowCloudLevels() override { calls.emplace_back("ShowCloudLevels"); }
    void ShowPlayfield(bool) override { calls.emplace_back("ShowPlayfield"); }
    void ShowCampaignLevels() override { calls.emplace_back("ShowCampaignLevels"); }
    void ShowIntro(bool) override { calls.emplace_back("ShowIntro"); }
    void ShowIntroFromOptions() override { calls.emplace_back("ShowIntroFromOptions"); }
    bool ShowCampaignLevel(int chapter, int level) override {
        calls.push_back("ShowCampaignLevel " + std::to_string(chapter) + " " + std::to_string(level));
        return true;
    }
    void NextCampaignLevel() override { calls.emplace_back("NextCampaignLevel"); }
    void ShowNextLevel() override { calls.emplace_back("ShowNextLevel"); }
    void Retry() override { calls.emplace_back("Retry"); }
    std::vector<shell::OwnLevels::Pair> GetLevelsForChapter(int) override { return ownLevels; }
    bool IsSwitchVersion() const override { return console; }
    void FocusOnButton(shell::ButtonScript* button) override { focus = button; }
};

/// The host, the controller's object with the store, the profile, the game and the adverts, and
/// a loader for symbols made in code.
struct MenusScene {
    MenusScene() {
        auto* controller = platform::SceneObject::Create("controller");
        store = &controller->Add<shell::SaveData>();
        store->writerPeriod = std::chrono::hours(1);
        profile = &controller->Add<shell::PlayerProfile>();
        profile->saveData = store;
        game = &controller->Add<RecordingGame>();
        game->profile = profile;
        game->saveData = store;
        ads = &controller->Add<ScriptedAds>();
        game->ads = ads;
        root = platform::SceneObject::Create("library");
        loader = &root->Add<animation::FLALoader>();
        host.Step();  // the store loads
    }

    std::shared_ptr<animation::InternalSymbol> Add(std::shared_ptr<animation::InternalSymbol> s) {
        loader->loadedSymbols.push_back(s);
        return s;
    }

    /// A player of a symbol on a new object.
    animation::Fla::SymbolInstance& Player(const std::shared_ptr<animation::InternalSymbol>& s,
                                           const std::string& name, platform::SceneObject* parent = nullptr) {
        auto* go = platform::SceneObject::Create(name, parent);
        auto& p = go->Add<animation::Fla::SymbolInstance>();
        p.symbol = s;
        p.loader = loader;
        return p;
    }

    /// Seconds of frames at 60 a second.
    void RunFor(float seconds) { host.StepFor(seconds); }

    host::HeadlessHost host;
    shell::SaveData* store = nullptr;
    shell::PlayerProfile* profile = nullptr;
    RecordingGame* game = nullptr;
    ScriptedAds* ads = nullptr;
    platform::SceneObject* root = nullptr;
    animation::FLALoader* loader = nullptr;
};

/// A symbol of `frames` frames with one plain layer, labelled spans as given (label, start,
/// length), covering the rest with unlabelled frames.
std::shared_ptr<animation::InternalSymbol> Labelled(
    const std::string& name, const std::vector<std::tuple<std::string, int, int>>& spans, int frames);

}  // namespace menus::test
