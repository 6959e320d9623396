#include "puzzle/play/robo_play.h"

#include <gtest/gtest.h>

#include "play_fixture.h"

namespace puzzle::test {
namespace {

using Type = shell::LoadedLevelData::MapType;

struct RoboRun {
    std::vector<std::pair<int, int>> played;
    int promptsClosed = 0;
    int nextLevelCalls = 0;
    bool allPerfect = true;
    bool cardShowing = false;
};

// The campaign as the automatic player sees it: every level is the first one, whose stored
// solution it plays; the next level loads when the controller is told to go on, and a prompt
// shows after the second level, which goes on to the next level once closed.
RoboRun PlayFrom(int chapter, int level, bool console) {
    PlayFixture play(console);
    const LevelDocument doc = CampaignLevel("1/01.xml");
    int asked = 0;
    play.game->askForRate = [&] {
        if (++asked != 2) {
            return false;
        }
        play.finish->prompt = true;
        return true;
    };
    int wanted = 0;
    play.finish->onClose = [&] { ++wanted; };
    // The first level of a chapter holds its opening until its tutorial card is closed.
    FakePopup& popup = FakePopup::On(*play.playfield);
    auto load = [&](int c, int l) {
        play.game->loaded.CampaignLoaded(c, l);
        play.Load(doc, Type::Campaign);
        play.playfield->FadeoutFinished();
    };
    load(chapter, level);
    auto& robo = platform::SceneObject::Create("robo")->Add<RoboPlay>();
    robo.playfield = play.playfield;
    robo.isPlaying = true;

    RoboRun run;
    int seen = 0;
    for (int frame = 0; frame < 60 * 60 * 30 && play.game->loaded.selectedChapter < 5; ++frame) {
        play.Run(1);
        if (static_cast<int>(play.game->finished.size()) > seen) {
            seen = static_cast<int>(play.game->finished.size());
            run.played.emplace_back(play.game->loaded.selectedChapter, play.game->loaded.selectedLevel);
            run.allPerfect =
                run.allPerfect && play.game->finished.back().dust && play.game->finished.back().secret;
        }
        if (play.game->nextLevelCalls + wanted > run.nextLevelCalls) {
            run.nextLevelCalls = play.game->nextLevelCalls + wanted;
            int c = play.game->loaded.selectedChapter;
            int l = play.game->loaded.selectedLevel + 1;
            if (l == 20) {
                ++c;
                l = 0;
            }
            if (c < 5) {
                load(c, l);
            } else {
                break;
            }
        }
    }
    run.promptsClosed = play.finish->promptsClosed;
    run.cardShowing = popup.Object().ActiveSelf();
    return run;
}

TEST(RoboPlayTest, PlaysOnThroughEveryLaterChapterClosingThePromptsItMeets) {
    const RoboRun run = PlayFrom(3, 17, false);
    std::vector<std::pair<int, int>> expected = {{3, 17}, {3, 18}, {3, 19}};
    for (int l = 0; l < 20; ++l) {
        expected.emplace_back(4, l);
    }
    EXPECT_EQ(run.played, expected) << "on past the chapter's end to the campaign's last level";
    EXPECT_TRUE(run.allPerfect) << "every level by its stored solution, dust and secret included";
    EXPECT_EQ(run.promptsClosed, 1);
    EXPECT_FALSE(run.cardShowing) << "the last chapter's tutorial card was closed";
    EXPECT_EQ(run.nextLevelCalls, static_cast<int>(expected.size())) << "the prompt went on in its place";
}

TEST(RoboPlayTest, TurnsItsDirectionsOnTheConsole) {
    const RoboRun run = PlayFrom(4, 18, true);
    EXPECT_EQ(run.played, (std::vector<std::pair<int, int>>{{4, 18}, {4, 19}}));
    EXPECT_TRUE(run.allPerfect);
}

}  // namespace
}  // namespace puzzle::test
