#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board_drawing.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/level/level_document.h"
#include "puzzle/play/doors.h"
#include "puzzle/play/play_board.h"
#include "puzzle/play/playfield.h"
#include "shell/buttons/button_script.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace puzzle::test {

// The main controller as the board sees it: the loaded level, a profile, and a record of the
// level results it was told.
class FakeGame final : public shell::Game {
    KEL_COMPONENT(FakeGame)
public:
    shell::LoadedLevelData loaded;
    bool inputEnabled = true;
    struct Finish {
        bool dust, secret;
        double time;
    };
    std::vector<Finish> finished;

    void DisableInput() override { inputEnabled = false; }
    void EnableInput() override { inputEnabled = true; }
    void SetMusicVolume(float) override {}
    void SwitchToMusic(animation::Music) override {}
    bool IsInputEnabled() const override { return inputEnabled; }
    shell::ButtonScript* GetBackButton() const override { return nullptr; }
    void SetBackButton(shell::ButtonScript*) override {}
    shell::LoadedLevelData& GetLoadedLevelData() override { return loaded; }
    const std::string& GetShareString() const override { return share_; }
    void SetShareString(const std::string&) override {}
    float GetAspectRatio() const override { return 750.0f / 1334.0f; }
    shell::PlayerProfile* GetProfile() override { return Get<shell::PlayerProfile>(); }
    shell::SaveData* GetSaveData() override { return nullptr; }
    shell::MusicPlayer* GetMusic() override { return nullptr; }
    shell::OwnLevels* GetEditorSave() override { return nullptr; }
    shell::AdHooks* GetAd() override { return nullptr; }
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
    bool ShowCampaignLevel(int, int) override { return true; }
    void LevelFinished(bool dust, bool secret) override {
        finished.push_back({dust, secret, platform::Scene::Current().Time().time});
    }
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
    std::vector<shell::OwnLevels::Pair> GetLevelsForChapter(int) override { return {}; }
    bool IsSwitchVersion() const override { return false; }
    bool IsAnyButtonPressed() const override { return false; }
    void FocusOnButton(shell::ButtonScript*) override {}

private:
    std::string share_;
};

// The in-level bar, counting its help offers and keeping the help's state.
class FakeMenu final : public IngameMenu {
    KEL_COMPONENT(FakeMenu)
public:
    int offers = 0;
    bool active = false;
    bool paused = false;
    void Show(bool, bool) override {}
    void ShowHelpButton(bool, bool) override {}
    void ShowHelp() override { ++offers; }
    void HelpStarted() override { active = true; }
    void PauseHelp() override { paused = true; }
    void ResumeHelp() override { paused = false; }
    bool IsHelpActive() const override { return active; }
    bool IsHelpPaused() const override { return paused; }
    void UpdateDots() override {}
};

// The finish host, keeping when and what it was asked to show.
class FakeFinish final : public GameFinishScreen {
    KEL_COMPONENT(FakeFinish)
public:
    double shownAt = -1;
    bool secret = false;
    int dusts = 0;
    void Hide() override {}
    void SetCampaignLevel(const std::string&) override {}
    void ShowAdLoading() override {}
    void HideAdLoading() override {}
    void SetStars(bool, bool s, std::span<Dust* const> d) override { Shown(s, d); }
    void ShowCloudFinished(bool, bool s, std::span<Dust* const> d) override { Shown(s, d); }
    void ShowHelpShop() override {}
    bool CampaignFinishShown(int) const override { return shownAt >= 0; }

private:
    void Shown(bool s, std::span<Dust* const> d) {
        shownAt = platform::Scene::Current().Time().time;
        secret = s;
        dusts = static_cast<int>(d.size());
    }
};

// The play board without art on a scene of its own, stepped at 60 frames a second.
class PlayFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit PlayFixture(bool console = false);
    ~PlayFixture();

    /// Loads a drawn level (see board_drawing.h) as the given kind and starts its opening.
    void Load(std::string_view drawing,
              shell::LoadedLevelData::MapType type = shell::LoadedLevelData::MapType::Cloud,
              const ValidationData* solution = nullptr);
    void Load(const LevelDocument& level, shell::LoadedLevelData::MapType type);
    void Run(int frames);
    /// Runs until nothing moves and no restart or level end runs (at most a minute).
    void Settle();
    /// Swipes from the soap on the cell by a board direction, as a finger would.
    void Swipe(const Position& cell, Direction boardDirection);
    Soap* SoapAt(const Position& cell) const;
    double Now() const { return scene.Time().time; }

    platform::Services services;
    platform::Scene scene;
    FakeGame* game = nullptr;
    shell::PlayerProfile* profile = nullptr;
    FakeMenu* menu = nullptr;
    FakeFinish* finish = nullptr;
    PlayBoard board;
    Playfield* playfield = nullptr;
};

}  // namespace puzzle::test
