/*
 * Drives the console scene through key presses in a headless host, then checks the focused button,
 * the screen shown and the player profile. Each test starts a Console of its own and stops at once
 * if it reports an error. Most presses name a running time, because the next key has to meet the
 * screen and focus that the last one left behind. Chapter numbers come in two kinds: the profile's
 * level status and the loaded level data count from 0, while currentChapter and IsChapterUnlocked
 * count from 1. The last test presses no keys and instead gathers the words a popup draws, through
 * two helpers.
 */
#include <gtest/gtest.h>

#include "console_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "animation/library/fla_loader.h"
#include "animation/text/text_instance.h"
#include "animation/tree/layer.h"
#include "console/campaign/campaign_popups.h"
#include "console/campaign/switch_level_select.h"
#include "console/controller/switch_kelvarin.h"
#include "console/menus/switch_main_menu.h"
#include "host/headless/headless_host.h"
#include "menus/finish/campaign_finish_screen.h"
#include "menus/ingame/tutorial_popup.h"
#include "menus/intro/intro_popup.h"
#include "menus/level_select/level_select_popup.h"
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
    // Two steps up from the play button reach the entry that opens the options, so this depends on
    // the order of the menu's buttons.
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
    // Pinning phase 1 here is what lets phase 2 at the end prove that a single A moved the story
    // by exactly one step.
    ASSERT_EQ(intro->phase, 1);
    ASSERT_EQ(console.game->buttonInFocus.Get(), intro->frameButtons[0].Get());
    // The continue button has no neighbours to move to.
    console.Press(Key::Up);
    console.Press(Key::Down);
    // LeftAlt goes down before the Up press and is released after it, so the scene meets the two
    // together and not just another plain Up.
    console.host.input.KeyDownAt(console.host.NextFrame(), Key::LeftAlt);
    console.Press(Key::Up);
    console.host.input.KeyUpAt(console.host.NextFrame(), Key::LeftAlt);
    // The release is only scheduled for the next frame; this run lets it arrive, so that the A
    // below is not pressed with LeftAlt still held.
    console.Run(0.1f);
    EXPECT_EQ(console.game->buttonInFocus.Get(), intro->frameButtons[0].Get());
    console.Press(Key::A, 1);
    EXPECT_EQ(intro->phase, 2) << "A still steps the story on";
}

TEST(ConsoleScene, TheLevelSelectLeftFromAClosedChapterFocusesItsLockAgain) {
    Console console;
    ASSERT_EQ(console.error, "");
    console.Run(1);
    // Without this mark the first play would run the intro and the level select would not open.
    console.Profile()->SetIntroPlayed();
    console.Press(Key::Return, 3);
    ASSERT_TRUE(console.Shows(console.game->campaignLevels));
    console.Press(Key::RightShift, 2);  // chapter 2, still closed
    // The pointer is kept to compare identity later: after the trip to the main menu the focus
    // must be on this very button, not merely on some lock.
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
    // Declared outside the block so that the files outlive the first console, which is gone before
    // the second one starts from them.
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
        // The loops below count from the first level, so the selection has to stand on index 0
        // before A opens it.
        ASSERT_EQ(select->currentLevel, 0);
        console.Press(Key::A, 3);
        ASSERT_TRUE(console.Shows(console.game->playfield));
        console.Save("console-level-1-1");
        for (int chapter = 0; chapter < 5; ++chapter) {
            for (int level = 0; level < 20; ++level) {
                SCOPED_TRACE(std::to_string(chapter + 1) + "-" + std::to_string(level + 1));
                const auto& data = console.game->GetLoadedLevelData();
                // Compares chapter and level as one running number: for 3-6 the indexes are 2 and
                // 5, giving 2 * 20 + 5 = 45. A next button that led to the wrong level is caught
                // here, before a solution is played on the wrong board.
                ASSERT_EQ(data.SelectedChapter() * 20 + data.SelectedLevel(), chapter * 20 + level);
                // The moves come from the level's own document, so a campaign level that carries
                // no solution fails the test.
                auto parsed = puzzle::LevelDocument::Parse(select->levels[chapter][level]);
                ASSERT_TRUE(parsed.document && parsed.document->solution);
                console.PlaySolution(*parsed.document->solution);
                // The profile tells when the level counts as solved. The wait is bounded, so a
                // solution that does not finish fails here and does not hang the run.
                ASSERT_TRUE(console.host.StepUntil(
                    [&] {
                        return shell::PlayerProfile::IsFinished(
                            console.Profile()->GetLevelStatus(chapter, level));
                    },
                    600, 1.0f / 60));
                // The soaps fly off and the result tallies; A skips the tally, then A goes on.
                auto* result = console.Result();
                // The A that follows is meant for the skip button, so it has to wait until that
                // button holds the focus.
                ASSERT_TRUE(console.host.StepUntil(
                    [&] { return console.game->buttonInFocus.Get() == result->skipButton.Get(); }, 600,
                    1.0f / 60));
                console.Press(Key::A, 1);
                ASSERT_EQ(console.game->buttonInFocus.Get(), result->nextButton.Get());
                if (chapter == 0 && level == 0) {
                    console.Save("console-result");
                }
                console.Press(Key::A, 3);
                // After the twentieth level the next button leads to a card, not to a level. The
                // last chapter is left out because its card closes the whole campaign and is
                // handled after the loops.
                if (level == 19 && chapter < 4) {
                    console.Save("console-chapter-" + std::to_string(chapter + 1) + "-done");
                    ASSERT_TRUE(console.Shows(console.game->playfield)) << "the chapter-completed card";
                    // The chapter card's next: the level select opens the next chapter.
                    console.Press(Key::A, 2);
                    ASSERT_TRUE(console.Shows(console.game->campaignLevels));
                    // The loop index counts from 0 and currentChapter from 1: with chapter 0 just
                    // finished, the page must be 0 + 2, the second chapter.
                    ASSERT_EQ(select->currentChapter, chapter + 2);
                    // The page need not open on its first level, so Left is pressed until index 0
                    // is reached. The limit of 20, one press for each level of a chapter, ends the
                    // loop if the selection is stuck, and the check after it then fails.
                    for (int back = 0; back < 20 && select->currentLevel > 0; ++back) {
                        console.Press(Key::Left);
                    }
                    ASSERT_EQ(select->currentLevel, 0);
                    // Opens the new chapter's first level, which the check at the top of the next
                    // pass expects: 20 after the first chapter, 40 after the second.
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
    // Indexes 4 and 19 are level 5-20, the last one played. Checking the profile first separates
    // lost progress from a level select that opens on the wrong page.
    ASSERT_TRUE(shell::PlayerProfile::IsFinished(again.Profile()->GetLevelStatus(4, 19)))
        << "the progress was kept";
    // The intro is not marked as played again here, so going straight to the level select also
    // relies on the kept files.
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
    // The count that the screens call secrets is the profile's number of stars; it is read before
    // the help so that the end can show it unchanged.
    const int secrets = console.Profile()->GetNumberOfStars();
    // Later levels are locked in a fresh profile, so 1-3 is given its status by hand and then
    // shown directly, without the level select.
    console.Profile()->SetLevelStatus(0, 2, Status::NextPlayable);
    ASSERT_TRUE(console.game->ShowCampaignLevel(0, 2));
    console.Run(3);
    ASSERT_TRUE(console.Ready());
    console.Press(Key::X, 1);
    console.Save("console-help");
    // The help offer appears on the board's finish screen, so that object's active flag tells
    // whether the card is open. A accepts the offer and closes it.
    auto* finish = console.Board()->gameFinishScreen.Get();
    ASSERT_TRUE(finish->Object().ActiveSelf()) << "the help card opens";
    console.Press(Key::A, 2);
    EXPECT_FALSE(finish->Object().ActiveSelf());
    EXPECT_TRUE(console.Board()->IsHelpActive());
    // ActiveInHierarchy also requires the arrow's parents to be active, so an arrow switched on
    // under a hidden object would not pass.
    EXPECT_TRUE(console.Board()->helpArrow->Object().ActiveInHierarchy()) << "the arrow shows the next move";
    EXPECT_EQ(console.Profile()->GetNumberOfStars(), secrets) << "nothing is spent";
    console.Save("console-help-shown");
}

}  // namespace

namespace {

// The result card's two buttons sit side by side: left and right walk between them once the
// tally is over, and A on the menu button leads to the level select, not to the next level.
TEST(ConsoleScene, LeftAndRightWalkTheResultCardsButtons) {
    Console console;
    ASSERT_EQ(console.error, "");
    console.OpenLevelSelect();
    console::SwitchLevelSelect* select = console.Select();
    console.Press(Key::Left);
    console.Press(Key::A, 3);
    auto parsed = puzzle::LevelDocument::Parse(select->levels[0][0]);
    ASSERT_TRUE(parsed.document && parsed.document->solution);
    console.PlaySolution(*parsed.document->solution);
    auto* result = console.Result();
    ASSERT_TRUE(console.host.StepUntil(
        [&] { return console.game->buttonInFocus.Get() == result->skipButton.Get(); }, 600, 1.0f / 60));
    console.Press(Key::A, 1);  // hurries the tally
    ASSERT_EQ(console.game->buttonInFocus.Get(), result->nextButton.Get());
    console.Press(Key::Left);
    EXPECT_EQ(console.game->buttonInFocus.Get(), result->backButton.Get());
    console.Press(Key::Right);
    EXPECT_EQ(console.game->buttonInFocus.Get(), result->nextButton.Get());
    // Right has put the focus back on the next button, so Left is needed again before A can choose
    // the menu button.
    console.Press(Key::Left);
    console.Press(Key::A, 3);
    EXPECT_TRUE(console.Shows(console.game->campaignLevels)) << "the level select, not 1-2";
}

// The hidden sequence keyed on the level select, whatever its keys do there: the counter shows
// the granted secrets, and ten of them open the second chapter, whose page then takes the focus
// on its first level, the only one open.
TEST(ConsoleScene, TheHiddenSequencesSecretsOpenTheSecondChapter) {
    Console console;
    ASSERT_EQ(console.error, "");
    console.OpenLevelSelect();
    ASSERT_TRUE(console.Shows(console.game->campaignLevels));
    EXPECT_EQ(console.Profile()->GetLevelStatus(0, 1), Status::Locked) << "no level opens early here";
    // The shift keys turn the pages here as well: the last RightShift leaves the second chapter
    // showing with its lock in focus, which the presses after the loop build on.
    for (Key key :
         {Key::Up, Key::Down, Key::Up, Key::Down, Key::Left, Key::Left, Key::Right, Key::Right,
          Key::LeftShift, Key::RightShift, Key::A, Key::B, Key::LeftShift, Key::RightShift, Key::X, Key::Y}) {
        console.Press(key, 0.8f);
    }
    console::SwitchLevelSelect* select = console.Select();
    ASSERT_EQ(console.Profile()->GetNumberOfStars(), 100);
    // The counter on the screen is checked apart from the profile, since it has to follow both the
    // grant and the later spending.
    EXPECT_EQ(select->secretsCount->value, 100);
    ASSERT_EQ(select->currentChapter, 2) << "on the closed chapter's lock";
    // The first A, on the lock, brings up the offer and the second accepts it. Ten of the 100
    // secrets are spent, which leaves 90.
    console.Press(Key::A, 1);
    console.Press(Key::A, 2);
    EXPECT_TRUE(console.Profile()->IsChapterUnlocked(2));
    EXPECT_EQ(console.Profile()->GetNumberOfStars(), 90);
    EXPECT_EQ(select->secretsCount->value, 90);
    // Indexes 1 and 1 are level 2-2: opening the chapter must not open more than its first level.
    EXPECT_EQ(console.Profile()->GetLevelStatus(1, 1), Status::Locked);
    EXPECT_EQ(select->currentLevel, 0);
    console.Press(Key::A, 3);
    EXPECT_TRUE(console.Shows(console.game->playfield));
    EXPECT_EQ(console.game->GetLoadedLevelData().SelectedChapter(), 1);
}

/// The words that the players under `root` draw, shown or not: an expanded player's texts are
/// objects of their own, a plain player draws those of its symbol.
void CollectDrawnTexts(const animation::InternalSymbol& symbol, std::vector<std::string>& out) {
    // Goes through all layers and all their frames, not just the frame being shown, so a text that
    // stands in several frames is listed several times. That does no harm to a search for a word.
    for (const auto& layer : symbol.layers) {
        for (const auto& frame : layer.frames) {
            for (const auto& o : frame.objects) {
                if (!o.IsSymbol()) {
                    out.push_back(animation::FLALoader::DrawnText(o));
                } else if (o.symbol) {
                    // Nested symbols are followed to any depth, which ends only if no symbol
                    // contains itself. A reference without a symbol is skipped.
                    CollectDrawnTexts(*o.symbol, out);
                }
            }
        }
    }
}

std::vector<std::string> DrawnTexts(platform::SceneObject& root) {
    std::vector<std::string> out;
    // The search returns nested players too, so the objects made by an expanded player get their
    // own turn in this loop.
    for (auto* player : root.GetInChildren<animation::Fla::SymbolInstance>(true)) {
        // A player counts as expanded once any direct child carries a Layer.
        bool expanded = false;
        for (platform::SceneObject* child : player->Object().Children()) {
            expanded = expanded || child->Get<animation::Layer>() != nullptr;
        }
        // A text player is asked for its current words first, because they may have been changed
        // since the symbol was authored.
        if (auto* text = dynamic_cast<animation::Fla::TextInstance*>(player)) {
            out.push_back(text->Text());
        } else if (!expanded && player->symbol) {
            // Only for players that are not expanded: reading the symbol of an expanded one would
            // add its authored words beside the current ones, and a check that an old name is gone
            // would fail.
            CollectDrawnTexts(*player->symbol, out);
        }
    }
    return out;
}

TEST(ConsoleScene, TheChapterOfferNamesTheChapterItOffers) {
    Console console;
    ASSERT_EQ(console.error, "");
    console.Run(1);
    // The level select's field has a more general type, so the cast also checks that the console's
    // own popup is in place.
    auto* popups = dynamic_cast<console::SwitchLevelSelectPopup*>(console.Select()->levelSelectPopup.Get());
    ASSERT_NE(popups, nullptr);
    popups->ShowUnlock(3);
    // The words are read only after the scene has run, so that the offer has had time to take its
    // chapter's name.
    console.Run(1);
    auto* offer = popups->unlockChapter.Get();
    ASSERT_NE(offer, nullptr);
    const std::vector<std::string> drawn = DrawnTexts(offer->Object());
    // Matches whole texts, not parts: a name drawn inside a longer line would not be found.
    const auto shows = [&](const std::string& words) {
        return std::find(drawn.begin(), drawn.end(), words) != drawn.end();
    };
    EXPECT_TRUE(shows("BREEZY AFTERNOON"));
    EXPECT_FALSE(shows("SPLASH HOUR")) << "the authored name stays";
}

}  // namespace
