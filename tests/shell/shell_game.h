/*
 * Gives shell tests a controller object on which the real save data, profile and music components
 * run beside a fake main controller, with fakes for own levels and downloads at hand. The
 * ShellGame constructor only creates objects; a test then sets clips and fields and calls Start,
 * which wires the scene and runs the first frame. After that the test advances frames itself.
 * RecordingGame publishes itself on waking, and tests steer it through its public fields and read
 * what was asked from its list of calls.
 */
#pragma once

// The main scene's controller object as the shell sees it, on the headless host: the store, the
// profile, a main controller that writes down what it is asked, the music and the sound player.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "platform/audio/audio.h"
#include "platform/device/files.h"
#include "platform/scene/scene.h"
#include "shell/audio/music_player.h"
#include "shell/audio/sound_player.h"
#include "shell/buttons/button_script.h"
#include "shell/game/ad_hooks.h"
#include "shell/game/game.h"
#include "shell/game/level_downloader.h"
#include "shell/game/own_levels.h"
#include "shell/game/start_order.h"
#include "shell/profile/player_profile.h"
#include "shell/save/save_data.h"

namespace shell::test {

/// A main controller that records the operations asked of it, one line each.
class RecordingGame final : public Game {
    KEL_COMPONENT(RecordingGame)
public:
    // Entries keep the order of the calls and are never cleared here. An operation with a flag
    // ends in its value, for example "ShowPlayfield true".
    std::vector<std::string> calls;
    bool inputEnabled = true;
    bool switchVersion = false;
    platform::Handle<ButtonScript> backButton;
    platform::Handle<ButtonScript> focus;
    LoadedLevelData loaded;
    std::string shareString;
    // Empty until a test assigns it, so GetEditorSave returns null by default.
    platform::Handle<OwnLevels> editorSave;

    int StartPriority() const override { return start_order::kMainController; }
    // Publishing happens in Awake, whereas RecordingDownloader publishes in Start.
    void Awake() override { Publish(this); }

    // A plain flag, not a counter: one EnableInput undoes any number of DisableInput calls.
    void DisableInput() override { inputEnabled = false; }
    void EnableInput() override { inputEnabled = true; }
    void HoldInputForAdvert(bool) override {}
    // Music requests are passed on to the real player instead of being recorded, so the
    // controller's object must carry a MusicPlayer; the result is used without a null check.
    void SetMusicVolume(float volume) override { GetMusic()->SetMusicVolume(volume); }
    void SwitchToMusic(animation::Music music) override { GetMusic()->SwitchToMusic(music); }
    bool IsInputEnabled() const override { return inputEnabled; }
    ButtonScript* GetBackButton() const override { return backButton.Get(); }
    void SetBackButton(ButtonScript* button) override { backButton = button; }
    LoadedLevelData& GetLoadedLevelData() override { return loaded; }
    const std::string& GetShareString() const override { return shareString; }
    void SetShareString(const std::string& text) override { shareString = text; }
    // Width over height of a portrait screen, about 0.56.
    float GetAspectRatio() const override { return 750.0f / 1334.0f; }

    // The components are looked up on each call, so they have to sit on the same object as this
    // one, as ShellGame arranges.
    PlayerProfile* GetProfile() override { return Get<PlayerProfile>(); }
    SaveData* GetSaveData() override { return Get<SaveData>(); }
    MusicPlayer* GetMusic() override { return Get<MusicPlayer>(); }
    OwnLevels* GetEditorSave() override { return editorSave.Get(); }
    // There are no adverts in these tests; code that asks for the hooks gets null.
    AdHooks* GetAd() override { return nullptr; }

    void ShowMainMenu(bool showFade) override { Call("ShowMainMenu", showFade); }
    void ShowEditor() override { Call("ShowEditor"); }
    void ShowEditor(const std::string& filename, bool goBack) override {
        Call("ShowEditor " + filename, goBack);
    }
    void GoBackToEditor() override { Call("GoBackToEditor"); }
    void ShowEditorLevels() override { Call("ShowEditorLevels"); }
    void ShowCloudLevels() override { Call("ShowCloudLevels"); }
    void ShowPlayfield(bool showFade) override { Call("ShowPlayfield", showFade); }
    void ShowCampaignLevels() override { Call("ShowCampaignLevels"); }
    void ShowIntro(bool startLevelOne) override { Call("ShowIntro", startLevelOne); }
    void ShowIntroFromOptions() override { Call("ShowIntroFromOptions"); }
    void ShowLanguageSelection() override { Call("ShowLanguageSelection"); }
    bool ShowCampaignLevel(int chapter, int level) override {
        // Chapter and level are joined with spaces, so chapter 2, level 5 is recorded as
        // "ShowCampaignLevel 2 5". The result is true for whatever numbers are passed.
        Call("ShowCampaignLevel " + std::to_string(chapter) + " " + std::to_string(level));
        return true;
    }
    // Both flags are folded into one: "LevelFinished true" means dust and secret together, while
    // either one alone is recorded as false, just like neither.
    void LevelFinished(bool dust, bool secret) override { Call("LevelFinished", dust && secret); }
    void NextCampaignLevel() override { Call("NextCampaignLevel"); }
    void ShowNextLevel() override { Call("ShowNextLevel"); }
    bool AskForRate() override {
        Call("AskForRate");
        return false;
    }
    void Retry() override { Call("Retry"); }
    // The three help queries answer false and leave no entry in the list of calls.
    bool IsHelpBought() override { return false; }
    bool BuyHelpWithSecrets() override { return false; }
    bool BuyHelpWithAd() override { return false; }
    void UnlockCampaignLevel(int, int) override { Call("UnlockCampaignLevel"); }
    void LoadLevelToEdit(const std::string& filename) override { Call("LoadLevelToEdit " + filename); }
    void CreateNewLevel() override { Call("CreateNewLevel"); }
    void ShowPlayfieldFromEditor() override { Call("ShowPlayfieldFromEditor"); }
    // Only the id is recorded; the second text is dropped.
    void ShowPlayfieldFromCloud(const std::string& id, const std::string&) override {
        Call("ShowPlayfieldFromCloud " + id);
    }
    void GetRandomLevel() override { Call("GetRandomLevel"); }
    std::vector<OwnLevels::Pair> GetLevelsForChapter(int) override { return {}; }
    bool IsSwitchVersion() const override { return switchVersion; }
    bool IsAnyButtonPressed() const override { return false; }
    void FocusOnButton(ButtonScript* button) override {
        Call("FocusOnButton " + (button != nullptr ? button->Object().Name() : std::string("none")));
        // The old button resigns before the new one is told, so two buttons never hold the focus
        // at once. The field already names the new button when BecameFocus runs. Passing null just
        // clears the focus and is recorded as "none"; focusing the current button again makes it
        // resign and then regain the focus.
        if (focus) {
            focus->ResignFocus();
        }
        focus = button;
        if (button != nullptr) {
            button->BecameFocus();
        }
    }

private:
    void Call(const std::string& what) { calls.push_back(what); }
    void Call(const std::string& what, bool flag) { calls.push_back(what + (flag ? " true" : " false")); }
};

/// Own levels known by a table of names.
class FakeOwnLevels final : public OwnLevels {
    KEL_COMPONENT(FakeOwnLevels)
public:
    std::map<std::string, std::string> names;

    std::string GetLevelName(const std::string& filename) override {
        auto it = names.find(filename);
        // An unlisted file gets this fixed name rather than an error, the same text that
        // GetNewMapName gives.
        return it != names.end() ? it->second : "my level 001";
    }
    std::optional<std::string> GetLevelID(const std::string&) override { return std::nullopt; }
    bool IsLevelUploaded(const std::string&) override { return false; }
    // Nothing is remembered: after this call IsLevelUploaded still answers false and GetLevelID
    // still gives no id.
    void LevelUploaded(const std::string&) override {}
    void SetLevelID(const std::string&, const std::string&) override {}
    // Each call returns the same file name and leaves the table of names alone.
    std::string CreateNewLevel() override { return "EditorLevels000000.xml"; }
    std::string GetNewMapName(bool) override { return "my level 001"; }
    std::vector<Pair> GetLevels() override { return {}; }
    bool SaveEditorLevelLevel(const puzzle::ValidationData*) override { return false; }
    void EditorLevelValidated(const puzzle::ValidationData&) override {}
};

/// The online floor's downloader, writing down the ids it is asked for.
class RecordingDownloader final : public LevelDownloader {
    KEL_COMPONENT(RecordingDownloader)
public:
    std::vector<std::string> downloads;

    int StartPriority() const override { return start_order::kSharedInstances; }
    void Start() override { Publish(this); }
    // Repeated ids are kept, in order of request, so a test can notice a level being asked for
    // twice.
    void DownloadLevel(const std::string& levelID) override { downloads.push_back(levelID); }
};

/// The controller's object of the main scene on the headless host, at 60 frames a second.
struct ShellGame {
    ShellGame() {
        controller = platform::SceneObject::Create("Kelvarin");
        store = &controller->Add<SaveData>();
        // An hour is 216000 frames at 60 a second, far more than a test steps, so a period this
        // long does not run out in the middle of one.
        store->writerPeriod = std::chrono::hours(1);
        profile = &controller->Add<PlayerProfile>();
        game = &controller->Add<RecordingGame>();
        music = &controller->Add<MusicPlayer>();
        // The sound player gets an object of its own, so its pool of sources can be counted apart
        // from sources on the controller.
        sounds = &platform::SceneObject::Create("sounds")->Add<SoundPlayer>();
    }

    /// Wires the scene and runs its first frame, in which the store loads and the starts run.
    void Start() {
        // Wiring comes before the first frame, and what the first frame should find, such as
        // clips, must be set before this call.
        host.GetScene().Wire();
        host.Step();
    }
    void Step(int frames = 1) { host.Step(frames); }

    /// A clip of the built content's sounds, with its real length.
    std::shared_ptr<platform::AudioClip> Clip(const std::string& name, const std::string& folder = "sounds") {
        // For example, "button_in" in the default folder becomes "sounds/button_in.ogg", resolved
        // to a path by the host's content service.
        const std::string file = folder + "/" + name + ".ogg";
        return std::make_shared<platform::AudioClip>(name, host.GetServices().content->PathOf(file));
    }
    platform::Preferences& Preferences() { return *host.GetServices().preferences; }
    /// Every audio source of the scene, on whatever object.
    size_t SourceCount() { return host.GetScene().AudioSources().size(); }

    // The host is built before the constructor body runs, which matters because
    // SceneObject::Create is not told which scene to use. The pointers below refer to objects of
    // that scene and are not owned here.
    host::HeadlessHost host;
    platform::SceneObject* controller = nullptr;
    SaveData* store = nullptr;
    PlayerProfile* profile = nullptr;
    RecordingGame* game = nullptr;
    MusicPlayer* music = nullptr;
    SoundPlayer* sounds = nullptr;
};

}  // namespace shell::test
