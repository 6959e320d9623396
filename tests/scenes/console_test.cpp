#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "console/campaign/switch_level_select.h"
#include "console/controller/switch_kelvarin.h"
#include "console/menus/switch_main_menu.h"
#include "host/headless/headless_host.h"
#include "menus/finish/campaign_finish_screen.h"
#include "menus/ingame/tutorial_popup.h"
#include "puzzle/board/direction.h"
#include "puzzle/board/position.h"
#include "puzzle/level/level_document.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/doors.h"
#include "puzzle/play/playfield.h"
#include "scenes/console/console_scene.h"
#include "shell/profile/player_profile.h"
#include "shell/save/save_data.h"

namespace {

using Key = platform::Key;
using Status = shell::PlayerProfile::LevelStatus;

// The console edition's whole scene from the built content on the headless host, stepped at 60
// frames a second, played with the keyboard emulation only.
struct Console {
    explicit Console(const std::map<std::string, std::vector<uint8_t>>* files = nullptr) : host(Options()) {
        host.device.systemLanguage = "English";
        if (files != nullptr) {
            host.files.Contents() = *files;
        }
        error = scenes::BuildConsole(host.GetScene(), host.Launch());
        host.GetScene().Wire();
        game = host.GetScene().FindObject("Kelvarin")->Get<console::SwitchKelvarin>();
    }
    ~Console() { puzzle::Position::SetTurned(false); }
    static host::HeadlessOptions Options() {
        host::HeadlessOptions options;
        options.launch.console = true;
        options.launch.screenWidth = 1280;
        options.launch.screenHeight = 720;
        return options;
    }
    void Run(float seconds) { host.Step(static_cast<int>(seconds * 60 + 0.5f), 1.0f / 60); }
    void Press(Key key, float after = 0.3f) {
        host.input.Key(host.NextFrame(), key);
        Run(after);
    }
    void Save(const std::string& name) {
        if (const char* folder = std::getenv("KEL_PICTURES")) {
            EXPECT_TRUE(host.SavePng(std::string(folder) + "/" + name + ".png")) << host.RendererError();
        }
    }
    bool Shows(const platform::Handle<platform::SceneObject>& root) const {
        return root && root->ActiveSelf();
    }
    puzzle::Playfield* Board() const { return game->playfield->GetInChildrenFirst<puzzle::Playfield>(true); }
    console::SwitchLevelSelect* Select() const {
        return game->campaignLevels->Get<console::SwitchLevelSelect>();
    }
    shell::PlayerProfile* Profile() const { return game->GetProfile(); }
    menus::CampaignFinishScreen* Result() const {
        return game->playfield->GetInChildrenFirst<menus::CampaignFinishScreen>(true);
    }

    bool TutorialShows() const {
        auto* card = game->playfield->GetInChildrenFirst<menus::TutorialPopup>(true);
        return card != nullptr && card->Object().ActiveInHierarchy();
    }
    /// Waits for the board to rest, closing with A the tutorial cards that open meanwhile.
    bool Ready() {
        for (int i = 0; i < 8; ++i) {
            for (int press = 0; press < 4 && TutorialShows(); ++press) {
                Press(Key::A, 1);
            }
            if (!Settle()) {
                return false;
            }
            if (!TutorialShows()) {
                return true;
            }
        }
        return false;
    }
    /// Waits until nothing has moved on the board for half a second (a teleport's soap rests
    /// for a moment between its ends), no restart runs and the game takes input again (a move
    /// onto a tutorial's secret holds it until the secret's card shows).
    bool Settle() {
        int still = 0;
        return host.StepUntil(
            [&] {
                puzzle::Playfield* b = Board();
                const bool rest =
                    b->CanMove() && !b->GetRestart().Running() && !b->IsOpening() && game->IsInputEnabled();
                still = rest ? still + 1 : 0;
                return still > kRestFrames;
            },
            60 * 60, 1.0f / 60);
    }
    static constexpr int kRestFrames = 30;
    /// Plays the loaded level's stored solution by the keys alone: A chooses the soap, an arrow
    /// slides it the way the turned board shows it.
    void PlaySolution(const puzzle::ValidationData& solution) {
        for (const auto& step : solution.steps) {
            ASSERT_TRUE(Ready());
            puzzle::Playfield* board = Board();
            puzzle::Soap* wanted = nullptr;
            for (puzzle::Soap* soap : board->Soaps()) {
                if (soap->actor && soap->actor->position == step.position && soap->GetColor() == step.color) {
                    wanted = soap;
                }
            }
            std::string seen;
            for (puzzle::Soap* soap : board->Soaps()) {
                seen += " " + std::to_string(soap->GetColor()) + "@" +
                        (soap->actor ? std::to_string(soap->actor->position.x) + "," +
                                           std::to_string(soap->actor->position.y)
                                     : "-");
            }
            ASSERT_NE(wanted, nullptr) << "no soap of colour " << step.color << " on " << step.position.x
                                       << "," << step.position.y << "; soaps:" << seen;
            for (size_t i = 0;
                 i <= board->Soaps().size() && board->switchSoapSelector->SelectedSoap() != wanted; ++i) {
                Press(Key::A, 0.05f);
                Ready();
            }
            ASSERT_EQ(board->switchSoapSelector->SelectedSoap(), wanted);
            static const Key kArrow[] = {Key::Right, Key::Up, Key::Left, Key::Down};
            Press(kArrow[puzzle::TurnForConsole(step.direction)], 0.1f);
            if (board->GetLevelEnd().Running()) {
                return;
            }
        }
    }

    host::HeadlessHost host;
    std::string error;
    console::SwitchKelvarin* game = nullptr;
};

TEST(ConsoleScene, StartsOnTheMainMenuWithPlayFocused) {
    Console console;
    ASSERT_EQ(console.error, "");
    console.Run(2);
    EXPECT_TRUE(console.Shows(console.game->mainMenu));
    auto* menu = console.game->mainMenu->Get<console::SwitchMainMenu>();
    EXPECT_EQ(console.game->buttonInFocus.Get(), menu->playButton.Get());
    console.Save("console-main-menu");
    console.Press(Key::Up);
    console.Press(Key::Up);
    console.Press(Key::A, 1);
    console.Save("console-options");
    EXPECT_EQ(console.game->buttonInFocus.Get(),
              menu->optionsMenu->Get<console::SwitchOptionsMenu>()->rewatchIntroButton.Get());
    console.Press(Key::B, 1);
    EXPECT_FALSE(menu->optionsMenu->Object().ActiveSelf()) << "B closes the options";
}

TEST(ConsoleScene, TheKeysPlayTheWholeCampaignAndTheLevelSelectThenShowsTheLastChapter) {
    std::map<std::string, std::vector<uint8_t>> saved;
    {
        Console console;
        ASSERT_EQ(console.error, "");
        console.Run(1);
        console.Profile()->SetIntroPlayed();
        console.Press(Key::Return, 3);  // play: the level select
        ASSERT_TRUE(console.Shows(console.game->campaignLevels));
        console.Save("console-level-select");
        console::SwitchLevelSelect* select = console.Select();
        console.Press(Key::Left);
        ASSERT_EQ(select->currentLevel, 0);
        console.Press(Key::A, 3);
        ASSERT_TRUE(console.Shows(console.game->playfield));
        console.Save("console-level-1-1");
        for (int chapter = 0; chapter < 5; ++chapter) {
            for (int level = 0; level < 20; ++level) {
                SCOPED_TRACE(std::to_string(chapter + 1) + "-" + std::to_string(level + 1));
                const auto& data = console.game->GetLoadedLevelData();
                ASSERT_EQ(data.SelectedChapter() * 20 + data.SelectedLevel(), chapter * 20 + level);
                auto parsed = puzzle::LevelDocument::Parse(select->levels[chapter][level]);
                ASSERT_TRUE(parsed.document && parsed.document->solution);
                console.PlaySolution(*parsed.document->solution);
                ASSERT_TRUE(console.host.StepUntil(
                    [&] {
                        return shell::PlayerProfile::IsFinished(
                            console.Profile()->GetLevelStatus(chapter, level));
                    },
                    600, 1.0f / 60));
                // The soaps fly off and the result tallies; A skips the tally, then A goes on.
                auto* result = console.Result();
                ASSERT_TRUE(console.host.StepUntil(
                    [&] { return console.game->buttonInFocus.Get() == result->skipButton.Get(); }, 600,
                    1.0f / 60));
                console.Press(Key::A, 1);
                ASSERT_EQ(console.game->buttonInFocus.Get(), result->nextButton.Get());
                if (chapter == 0 && level == 0) {
                    console.Save("console-result");
                }
                console.Press(Key::A, 3);
                if (level == 19 && chapter < 4) {
                    console.Save("console-chapter-" + std::to_string(chapter + 1) + "-done");
                    ASSERT_TRUE(console.Shows(console.game->playfield)) << "the chapter-completed card";
                    // The chapter card's next: the level select opens the next chapter.
                    console.Press(Key::A, 2);
                    ASSERT_TRUE(console.Shows(console.game->campaignLevels));
                    ASSERT_EQ(select->currentChapter, chapter + 2);
                    for (int back = 0; back < 20 && select->currentLevel > 0; ++back) {
                        console.Press(Key::Left);
                    }
                    ASSERT_EQ(select->currentLevel, 0);
                    console.Press(Key::A, 3);
                }
            }
        }
        // The campaign-completed card: back to the level select.
        console.Save("console-game-done");
        console.Press(Key::A, 4);
        ASSERT_TRUE(console.Shows(console.game->campaignLevels));
        EXPECT_EQ(select->currentChapter, 5);
        // The save store writes on a thread of its own: everything is written before the copy.
        console.game->GetSaveData()->Flush();
        saved = console.host.files.Contents();
    }
    Console again(&saved);
    ASSERT_EQ(again.error, "");
    again.Run(1);
    ASSERT_TRUE(shell::PlayerProfile::IsFinished(again.Profile()->GetLevelStatus(4, 19)))
        << "the progress was kept";
    again.Press(Key::A, 3);
    ASSERT_TRUE(again.Shows(again.game->campaignLevels));
    EXPECT_EQ(again.Select()->currentChapter, 5) << "the finished campaign shows its last chapter";
    again.Save("console-level-select-finished");
}

}  // namespace

namespace {

TEST(ConsoleScene, XOffersTheHelpForFreeAndItsYesShowsTheNextMove) {
    Console console;
    ASSERT_EQ(console.error, "");
    console.Run(1);
    console.Profile()->SetIntroPlayed();
    const int secrets = console.Profile()->GetNumberOfStars();
    console.Profile()->SetLevelStatus(0, 2, Status::NextPlayable);
    ASSERT_TRUE(console.game->ShowCampaignLevel(0, 2));
    console.Run(3);
    ASSERT_TRUE(console.Ready());
    console.Press(Key::X, 1);
    console.Save("console-help");
    auto* finish = console.Board()->gameFinishScreen.Get();
    ASSERT_TRUE(finish->Object().ActiveSelf()) << "the help card opens";
    console.Press(Key::A, 2);
    EXPECT_FALSE(finish->Object().ActiveSelf());
    EXPECT_TRUE(console.Board()->IsHelpActive());
    EXPECT_TRUE(console.Board()->helpArrow->Object().ActiveInHierarchy()) << "the arrow shows the next move";
    EXPECT_EQ(console.Profile()->GetNumberOfStars(), secrets) << "nothing is spent";
    console.Save("console-help-shown");
}

}  // namespace
