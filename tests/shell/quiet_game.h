/*
 * Gives tests a main controller in which the calls that would show screens or load levels do
 * nothing. The small state it does keep sits in public fields, so a test can set a value up
 * directly or read what the code under test left there. A fake derives from it and overrides the
 * calls it wants to watch.
 */
#pragma once

#include <string>
#include <vector>

#include "shell/buttons/button_script.h"
#include "shell/game/game.h"

namespace shell::test {

/// A main controller that keeps the input flag, the back button, the loaded level and the share
/// text, and does nothing else; a test's own fake overrides only what it watches.
class QuietGame : public Game {
public:
    bool inputEnabled = true;
    // Recorded apart from inputEnabled: holding input for an advert does not change what
    // IsInputEnabled answers.
    bool inputHeld = false;
    // Borrowed, not owned, and null until a button is set.
    ButtonScript* backButton = nullptr;
    LoadedLevelData loaded;
    std::string share;

    void DisableInput() override { inputEnabled = false; }
    void EnableInput() override { inputEnabled = true; }
    void HoldInputForAdvert(bool hold) override { inputHeld = hold; }
    void SetMusicVolume(float) override {}
    void SwitchToMusic(animation::Music) override {}
    bool IsInputEnabled() const override { return inputEnabled; }
    ButtonScript* GetBackButton() const override { return backButton; }
    void SetBackButton(ButtonScript* button) override { backButton = button; }
    // Hands out the field itself, so what a caller writes through the reference is seen by the
    // test.
    LoadedLevelData& GetLoadedLevelData() override { return loaded; }
    const std::string& GetShareString() const override { return share; }
    void SetShareString(const std::string& text) override { share = text; }
    // The portrait shape of the layout, about 0.5622.
    float GetAspectRatio() const override { return 750.0f / 1334.0f; }
    // The services below are null as well, so code under test that needs one of them calls for a
    // fake that overrides its getter.
    PlayerProfile* GetProfile() override { return nullptr; }
    SaveData* GetSaveData() override { return nullptr; }
    MusicPlayer* GetMusic() override { return nullptr; }
    OwnLevels* GetEditorSave() override { return nullptr; }
    AdHooks* GetAd() override { return nullptr; }
    void ShowMainMenu(bool) override {}
    void ShowEditor() override {}
    void ShowEditor(const std::string&, bool) override {}
    void GoBackToEditor() override {}
    void ShowEditorLevels() override {}
    void ShowCloudLevels() override {}
    void ShowPlayfield(bool) override {}
    void ShowCampaignLevels() override {}
    void ShowIntro(bool) override {}
    void ShowIntroFromOptions() override {}
    void ShowLanguageSelection() override {}
    // Reports success, so callers go on as if the level had opened, although nothing is shown.
    bool ShowCampaignLevel(int, int) override { return true; }
    void LevelFinished(bool, bool) override {}
    void NextCampaignLevel() override {}
    void ShowNextLevel() override {}
    bool AskForRate() override { return false; }
    void Retry() override {}
    bool IsHelpBought() override { return false; }
    bool BuyHelpWithSecrets() override { return false; }
    bool BuyHelpWithAd() override { return false; }
    void UnlockCampaignLevel(int, int) override {}
    void LoadLevelToEdit(const std::string&) override {}
    void CreateNewLevel() override {}
    void ShowPlayfieldFromEditor() override {}
    void ShowPlayfieldFromCloud(const std::string&, const std::string&) override {}
    void GetRandomLevel() override {}
    std::vector<OwnLevels::Pair> GetLevelsForChapter(int) override { return {}; }
    bool IsSwitchVersion() const override { return false; }
    bool IsAnyButtonPressed() const override { return false; }
    void FocusOnButton(ButtonScript*) override {}
};

}  // namespace shell::test
