#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../shell/quiet_game.h"
#include "board_drawing.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/level/level_document.h"
#include "puzzle/play/doors.h"
#include "puzzle/play/level_tutorial.h"
#include "puzzle/play/play_board.h"
#include "puzzle/play/playfield.h"
#include "shell/buttons/button_script.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace puzzle::test {

// The main controller as the board sees it: the loaded level, a profile, and a record of the
// level results it was told.
class FakeGame final : public shell::test::QuietGame {
    KEL_COMPONENT(FakeGame)
public:
    struct Finish {
        bool dust, secret;
        double time;
    };
    std::vector<Finish> finished;
    /// Asked after each campaign level whether to show a prompt; none: never.
    std::function<bool()> askForRate;
    int nextLevelCalls = 0;

    shell::PlayerProfile* GetProfile() override { return Get<shell::PlayerProfile>(); }
    void LevelFinished(bool dust, bool secret) override {
        finished.push_back({dust, secret, platform::Scene::Current().Time().time});
    }
    bool AskForRate() override { return askForRate && askForRate(); }
    void NextCampaignLevel() override { ++nextLevelCalls; }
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
    void SetCampaignLevel(const std::string&) override { shownAt = -1; }
    void ShowAdLoading() override {}
    void HideAdLoading() override {}
    void SetStars(bool, bool s, std::span<Dust* const> d) override { Shown(s, d); }
    void ShowCloudFinished(bool, bool s, std::span<Dust* const> d) override { Shown(s, d); }
    void ShowHelpShop() override {}
    bool CampaignFinishShown(int) const override { return shownAt >= 0; }
    /// A prompt shows until `ClosePrompt` closes it, which counts and runs `onClose`.
    bool prompt = false;
    int promptsClosed = 0;
    std::function<void()> onClose;
    bool ShowCompleted() override { return false; }
    bool ClosePrompt() override {
        if (!prompt) {
            return false;
        }
        prompt = false;
        ++promptsClosed;
        if (onClose) {
            onClose();
        }
        return true;
    }

private:
    void Shown(bool s, std::span<Dust* const> d) {
        shownAt = platform::Scene::Current().Time().time;
        secret = s;
        dusts = static_cast<int>(d.size());
    }
};

// The tutorial popup: which picture shows, its object active meanwhile; closing it starts a held
// opening and tells the tutorial.
class FakePopup final : public TutorialPopup {
    KEL_COMPONENT(FakePopup)
public:
    std::string shown;
    platform::Handle<Playfield> board;

    /// A popup, hidden, that the board shows its pictures on.
    static FakePopup& On(Playfield& playfield) {
        auto& popup = platform::SceneObject::Create("popup")->Add<FakePopup>();
        popup.board = &playfield;
        playfield.tutorialPopup = &popup;
        popup.Object().SetActive(false);
        return popup;
    }
    void Close() {
        Hide();
        board->PlayStartAnim();
        if (LevelTutorial* tutorial = LevelTutorial::Active()) {
            tutorial->TutorialPopupClosed();
        }
    }
    void Hide() override {
        shown.clear();
        Object().SetActive(false);
    }
    void Input() override { Close(); }
    void ShowChapter1Level1() override { Show("1-1"); }
    void ShowChapter1Level2A() override { Show("1-2 A"); }
    void ShowChapter1Level2B() override { Show("1-2 B"); }
    void ShowChapter1Level2C() override { Show("1-2 C"); }
    void ShowChapter1Level4() override { Show("1-4"); }
    void ShowChapter1Level5() override { Show("1-5"); }
    void ShowChapter2Level1() override { Show("2-1"); }
    void ShowChapter2Level2() override { Show("2-2"); }
    void ShowChapter3() override { Show("3"); }
    void ShowChapter4() override { Show("4"); }
    void ShowChapter5() override { Show("5"); }

private:
    void Show(const std::string& picture) {
        shown = picture;
        Object().SetActive(true);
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

/// The text of a campaign level as stored, by its path under the levels folder ("1/02.xml").
std::string CampaignLevelText(const std::string& name);
/// That level parsed with its solution; an empty level, and a failed test, when it does not parse.
LevelDocument CampaignLevel(const std::string& name);

}  // namespace puzzle::test
