#pragma once

#include <string>
#include <vector>

#include "animation/doors/fade_host.h"
#include "platform/scene/handle.h"
#include "shell/game/loaded_level_data.h"
#include "shell/game/own_levels.h"

namespace shell {

class AdHooks;
class ButtonScript;
class MusicPlayer;
class PlayerProfile;
class SaveData;

/// What any screen asks of the main controller (`Kelvarin`, on the app floor, with its console
/// edition `SwitchKelvarin`): the input flag, the back button, the loaded level, the profile and
/// the stores, the screen operations and the level flow, and the console focus. The controller
/// publishes itself when it is created; every caller reaches it through `Shared`.
class Game : public animation::FadeHost {
public:
    using LoadedLevelData = shell::LoadedLevelData;

    // Prices and rewards, in secrets.
    static constexpr int GetOneHelpPrice() { return 5; }
    static constexpr int GetChapterUnlockPrice() { return 10; }
    static constexpr int GetNumberOfSecretForAd() { return 5; }

    /// The published controller, or none (always none once its scene has ended).
    static Game* Shared() { return SharedHandle().Get(); }
    /// Publishes the controller, also as the fades' host.
    static void Publish(Game* game) {
        SharedHandle() = game;
        FadeHost::Publish(game);
    }
    /// True only when a controller is published and it is the console edition's.
    static bool Switch() { return Shared() != nullptr && Shared()->IsSwitchVersion(); }

    // The input flag gates touches and the back key; `DisableInput` and `EnableInput` come from
    // the fade's door.
    virtual bool IsInputEnabled() const = 0;
    /// An advert on screen holds input off until it ends: meanwhile `EnableInput` is only
    /// remembered, and takes effect when the hold is lifted.
    virtual void HoldInputForAdvert(bool hold) = 0;

    /// The button the device's back key presses; every screen and popup sets it when it opens.
    virtual ButtonScript* GetBackButton() const = 0;
    virtual void SetBackButton(ButtonScript* button) = 0;

    virtual LoadedLevelData& GetLoadedLevelData() = 0;
    /// The text shared with a level picture: the deep link of the level uploaded last.
    virtual const std::string& GetShareString() const = 0;
    virtual void SetShareString(const std::string& text) = 0;
    /// The game camera's width over its height.
    virtual float GetAspectRatio() const = 0;

    // The components found through the controller; none when the scene has no such component.
    virtual PlayerProfile* GetProfile() = 0;
    virtual SaveData* GetSaveData() = 0;
    virtual MusicPlayer* GetMusic() = 0;
    virtual OwnLevels* GetEditorSave() = 0;
    virtual AdHooks* GetAd() = 0;

    // Screen operations: each shows one screen root and uncovers it with that screen's fade.
    // Callers cover the old screen first and call them from the fade's finished callback.
    virtual void ShowMainMenu(bool showFade) = 0;
    /// Hides the banner and opens the editor on the level loaded for editing.
    virtual void ShowEditor() = 0;
    /// `goBack` keeps the edited level open; the file name is not used.
    virtual void ShowEditor(const std::string& filename, bool goBack) = 0;
    virtual void GoBackToEditor() = 0;
    virtual void ShowEditorLevels() = 0;
    virtual void ShowCloudLevels() = 0;
    virtual void ShowPlayfield(bool showFade) = 0;
    virtual void ShowCampaignLevels() = 0;
    /// The intro lies over the current screen.
    virtual void ShowIntro(bool startLevelOne) = 0;
    virtual void ShowIntroFromOptions() = 0;
    virtual void ShowLanguageSelection() = 0;

    // Level flow. Chapters and levels count from 0.
    /// True when the level started; false when it is locked or a popup offers to open it.
    virtual bool ShowCampaignLevel(int chapter, int level) = 0;
    /// The play field's report of a solved level.
    virtual void LevelFinished(bool allDustsCleared, bool secretFound) = 0;
    virtual void NextCampaignLevel() = 0;
    virtual void ShowNextLevel() = 0;
    /// True when a rating or notification prompt was shown.
    virtual bool AskForRate() = 0;
    virtual void Retry() = 0;
    virtual bool IsHelpBought() = 0;
    virtual bool BuyHelpWithSecrets() = 0;
    virtual bool BuyHelpWithAd() = 0;
    virtual void UnlockCampaignLevel(int chapter, int level) = 0;
    virtual void LoadLevelToEdit(const std::string& filename) = 0;
    virtual void CreateNewLevel() = 0;
    virtual void ShowPlayfieldFromEditor() = 0;
    virtual void ShowPlayfieldFromCloud(const std::string& levelID, const std::string& levelName) = 0;
    virtual void GetRandomLevel() = 0;
    /// The own levels whose upper-cased name begins with "C" and the chapter's 1-based digit.
    virtual std::vector<OwnLevels::Pair> GetLevelsForChapter(int chapter) = 0;

    // The console edition.
    virtual bool IsSwitchVersion() const = 0;
    /// Whether a controller event arrived in this frame; always false on the phone.
    virtual bool IsAnyButtonPressed() const = 0;
    /// Moves the controller focus to the button; none clears it.
    virtual void FocusOnButton(ButtonScript* button) = 0;

private:
    static platform::Handle<Game>& SharedHandle() {
        static platform::Handle<Game> shared;
        return shared;
    }
};

}  // namespace shell
