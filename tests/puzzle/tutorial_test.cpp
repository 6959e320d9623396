#include <gtest/gtest.h>

#include "play_fixture.h"

namespace puzzle::test {
namespace {

struct TutorialLevel : PlayFixture {
    /// Chapter 0 level 1, drawn small or as the campaign's document.
    explicit TutorialLevel(const LevelDocument* level = nullptr) {
        popup = &FakePopup::On(*playfield);
        game->loaded.selectedChapter = 0;
        game->loaded.selectedLevel = 1;
        if (level != nullptr) {
            Load(*level, shell::LoadedLevelData::MapType::Campaign);
        } else {
            Load("r . . . b / . / d / . / * / . / R . . . B / #", shell::LoadedLevelData::MapType::Campaign);
        }
        playfield->FadeoutFinished();
        Run(2);
    }
    FakePopup* popup = nullptr;
};

TEST(TutorialTest, TheScriptOfTheSecondLevelLeadsFromTheDustToTheSecret) {
    TutorialLevel play;
    EXPECT_EQ(play.popup->shown, "1-2 A");
    EXPECT_TRUE(play.playfield->IsTutorialPlaying());
    EXPECT_EQ(play.playfield->GetOpening().Timer(), 0.0f) << "the opening waits for the popup";
    play.popup->Close();
    play.Settle();
    play.Swipe(Position(0, 0), South);
    play.Settle();
    EXPECT_EQ(play.popup->shown, "1-2 B") << "once the dust has been cleaned up";
    play.popup->Close();
    play.Run(2);
    EXPECT_TRUE(play.board.helpArrow->Object().ActiveSelf()) << "pointing at the red soap";

    play.Swipe(Position(0, 2), West);
    play.Settle();
    EXPECT_NE(play.SoapAt(Position(0, 2)), nullptr) << "only a move South goes through";
    EXPECT_TRUE(play.game->inputEnabled);
    play.Swipe(Position(0, 2), South);
    play.Run(2);
    EXPECT_FALSE(play.game->inputEnabled);
    play.Settle();
    EXPECT_TRUE(play.game->inputEnabled) << "back once the secret is stored";
    EXPECT_EQ(play.popup->shown, "1-2 C");
    // The red soap, resting on its target against the wall, swiped South again under the last
    // card: the blue one keeps the level going, and nothing would turn input on again.
    play.Swipe(Position(0, 6), South);
    play.Settle();
    EXPECT_TRUE(play.game->inputEnabled);
    play.popup->Close();
    play.Run(2);
    EXPECT_EQ(LevelTutorial::Active(), nullptr);
}

TEST(TutorialTest, ARestartEndsTheTutorial) {
    TutorialLevel play;
    ASSERT_NE(LevelTutorial::Active(), nullptr);
    play.popup->Close();
    play.Settle();
    play.playfield->Retry(true);
    play.Settle();
    EXPECT_EQ(LevelTutorial::Active(), nullptr);
    EXPECT_FALSE(play.playfield->IsOpening()) << "the restarted level opens without waiting";
    play.Swipe(Position(0, 0), West);
    play.Settle();
    EXPECT_EQ(play.playfield->GetRestart().Restarts(), 2) << "any move goes: off the board it fails";
}

// The campaign's own 1-2 under its script: the stored solution reaches the dust, the move South
// the script allows finds the secret without solving the level, and the last move solves it.
TEST(TutorialTest, TheCampaignsSecondLevelPlaysThroughItsScript) {
    const LevelDocument level = CampaignLevel("1/02.xml");
    ASSERT_TRUE(level.solution);
    const auto& steps = level.solution->steps;
    TutorialLevel play(&level);
    play.popup->Close();
    play.Settle();
    size_t next = 0;
    for (; next < steps.size() && play.popup->shown.empty(); ++next) {
        play.Swipe(steps[next].position, steps[next].direction);
        play.Settle();
    }
    ASSERT_EQ(play.popup->shown, "1-2 B") << "the dust is cleaned on the way";
    play.popup->Close();
    play.Run(2);
    ASSERT_LT(next, steps.size());
    EXPECT_EQ(steps[next].direction, South) << "the script allows only a move South now";
    play.Swipe(steps[next].position, steps[next].direction);
    ++next;
    play.Settle();
    EXPECT_EQ(play.popup->shown, "1-2 C") << "that move found the secret";
    EXPECT_TRUE(play.game->finished.empty()) << "and did not solve the level";
    play.popup->Close();
    play.Run(2);
    for (; next < steps.size(); ++next) {
        play.Swipe(steps[next].position, steps[next].direction);
        play.Settle();
    }
    ASSERT_EQ(play.game->finished.size(), 1u);
    EXPECT_TRUE(play.game->finished[0].dust);
    EXPECT_TRUE(play.game->finished[0].secret);
}

}  // namespace
}  // namespace puzzle::test
