#include <gtest/gtest.h>

#include "console_fixture.h"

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
#include "menus/intro/intro_popup.h"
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

using scenes::test::Console;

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

TEST(ConsoleScene, TheIntroKeepsItsFocusWhenTheCursorOrAStickIsPushed) {
    Console console;
    ASSERT_EQ(console.error, "");
    console.Run(2);
    console.Press(Key::Return, 3);  // the first play runs the intro
    ASSERT_TRUE(console.Shows(console.game->intro));
    auto* intro = console.game->intro->Get<menus::IntroPopup>();
    ASSERT_EQ(intro->phase, 1);
    ASSERT_EQ(console.game->buttonInFocus.Get(), intro->frameButtons[0].Get());
    // The continue button has no neighbours to move to.
    console.Press(Key::Up);
    console.Press(Key::Down);
    console.host.input.KeyDownAt(console.host.NextFrame(), Key::LeftAlt);
    console.Press(Key::Up);
    console.host.input.KeyUpAt(console.host.NextFrame(), Key::LeftAlt);
    console.Run(0.1f);
    EXPECT_EQ(console.game->buttonInFocus.Get(), intro->frameButtons[0].Get());
    console.Press(Key::A, 1);
    EXPECT_EQ(intro->phase, 2) << "A still steps the story on";
}

TEST(ConsoleScene, TheLevelSelectLeftFromAClosedChapterFocusesItsLockAgain) {
    Console console;
    ASSERT_EQ(console.error, "");
    console.Run(1);
    console.Profile()->SetIntroPlayed();
    console.Press(Key::Return, 3);
    ASSERT_TRUE(console.Shows(console.game->campaignLevels));
    console.Press(Key::RightShift, 2);  // chapter 2, still closed
    const shell::ButtonScript* lock = console.game->buttonInFocus.Get();
    ASSERT_NE(lock, nullptr);
    ASSERT_NE(lock->Get<console::SwitchLevelSelectLockButton>(), nullptr);
    console.Press(Key::B, 2);
    ASSERT_TRUE(console.Shows(console.game->mainMenu));
    console.Press(Key::Return, 3);
    ASSERT_TRUE(console.Shows(console.game->campaignLevels));
    EXPECT_EQ(console.game->buttonInFocus.Get(), lock);
    console.Press(Key::LeftShift, 2);
    EXPECT_EQ(console.Select()->currentChapter, 1) << "the keys reach the level select again";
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
