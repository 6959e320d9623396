/*
 * Drives the game controller's level flow and compares the result with the profile's level
 * statuses, the analytics events and the log the fixture keeps. A case first records the current
 * level through loadedLevelData, because LevelFinished, NextCampaignLevel and the help purchases
 * take no level argument and act on the one recorded there. Each test builds its own AppGame, so
 * statuses, stars and counts start fresh. Chapters and levels count from zero, which makes level
 * 19 the last of its chapter.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace app::test {
namespace {

using Status = shell::PlayerProfile::LevelStatus;

/// The console edition's controller, as far as the level flow tells the two apart.
class ConsoleKelvarin final : public Kelvarin {
    KEL_COMPONENT(ConsoleKelvarin)
public:
    // This flag is the one difference from the base controller, so a result that differs under
    // this class comes from the flag alone.
    bool IsSwitchVersion() const override { return true; }
};

// A table row: before is written into the profile, the two facts go to LevelFinished, and after is
// compared. A level missing from before keeps what a started new profile gives it; a level missing
// from after is not checked.
struct Finish {
    const char* what;
    int chapter, level;
    std::vector<std::tuple<int, int, Status>> before;
    // True for dust means that all of it was cleared, true for secret that the bubble was found,
    // so true with false on a first finish gives plain Done.
    bool dust, secret;
    std::vector<std::tuple<int, int, Status>> after;
};

// The new result is merged with the old status fact by fact. In the second row 0_5 starts as
// DoneDustLeft and finishes with dust left but the bubble found, which gives
// DoneFoundBubbleDustLeft. There 0_6 is already Done, so it is not put back to NextPlayable and
// 0_7 stays Locked.
TEST(LevelFinished, WritesTheStatusAndOpensWhatFollows) {
    const std::vector<Finish> rows = {
        {"a first finish opens the next level and offers the one after",
         0,
         5,
         {{0, 5, Status::NextPlayable}},
         true,
         false,
         {{0, 5, Status::Done}, {0, 6, Status::NextPlayable}, {0, 7, Status::NextUnlockable}}},
        {"each fact keeps its best earlier result",
         0,
         5,
         {{0, 5, Status::DoneDustLeft}, {0, 6, Status::Done}},
         false,
         true,
         {{0, 5, Status::DoneFoundBubbleDustLeft}, {0, 6, Status::Done}, {0, 7, Status::Locked}}},
        {"a done level finished again with dust left stays done",
         0,
         5,
         {{0, 5, Status::Done}, {0, 6, Status::Done}},
         false,
         false,
         {{0, 5, Status::Done}, {0, 6, Status::Done}}},
        {"level 18 opens the last level and nothing beyond",
         0,
         18,
         {{0, 18, Status::NextPlayable}},
         true,
         true,
         {{0, 18, Status::DoneFoundBubble}, {0, 19, Status::NextPlayable}, {1, 0, Status::Locked}}},
        {"a chapter's end opens the next chapter",
         1,
         19,
         {{1, 19, Status::NextPlayable}},
         true,
         false,
         {{1, 19, Status::Done}, {2, 0, Status::NextPlayable}, {2, 1, Status::NextUnlockable}}},
        {"the level offered next keeps a status it already has",
         0,
         5,
         {{0, 5, Status::NextPlayable}, {0, 6, Status::NextUnlockable}, {0, 7, Status::Done}},
         true,
         false,
         {{0, 6, Status::NextPlayable}, {0, 7, Status::Done}}},
    };
    for (const Finish& row : rows) {
        AppGame app;
        app.Build();
        app.Start();
        for (const auto& [chapter, level, status] : row.before) {
            app.profile->SetLevelStatus(chapter, level, status);
        }
        app.game->loadedLevelData.CampaignLoaded(row.chapter, row.level);
        app.game->LevelFinished(row.dust, row.secret);
        for (const auto& [chapter, level, status] : row.after) {
            EXPECT_EQ(app.profile->GetLevelStatus(chapter, level), status)
                << row.what << ": " << chapter << "_" << level;
        }
    }
}

// Start and finish match the first row of the table above, where 0_7 became NextUnlockable; here
// it has to stay Locked.
TEST(LevelFinished, TheConsoleOpensOnlyTheNextLevel) {
    AppGame app;
    app.Build<ConsoleKelvarin>();
    app.Start();
    app.profile->SetLevelStatus(0, 5, Status::NextPlayable);
    app.game->loadedLevelData.CampaignLoaded(0, 5);
    app.game->LevelFinished(true, false);
    EXPECT_EQ(app.profile->GetLevelStatus(0, 6), Status::NextPlayable);
    EXPECT_EQ(app.profile->GetLevelStatus(0, 7), Status::Locked);
}

TEST(LevelFinished, ReportsTheCampaignResultAndLeavesOnlineLevelsUnrecorded) {
    AppGame app;
    app.Build();
    app.Start();
    // The earlier status already holds the bubble. This finish passes false for the secret, yet
    // the event reports secretfound as true, since it carries the merged result. Level 3 is
    // reported as index 4, counted from one.
    app.profile->SetLevelStatus(0, 3, Status::DoneFoundBubbleDustLeft);
    // The retry has to be counted before the finish, or the event would not report it.
    app.profile->LevelRetried(0, 3);
    app.game->loadedLevelData.CampaignLoaded(0, 3);
    app.game->LevelFinished(true, false);
    ASSERT_EQ(app.host.analytics.events.back().name, "LevelComplete");
    EXPECT_EQ(
        app.host.analytics.events.back().fields,
        (platform::Analytics::Fields{
            {"level_index", "4"}, {"alldustCleared", "true"}, {"secretfound", "true"}, {"retries", "1"}}));
    EXPECT_EQ(app.profile->GetLevelStatus(0, 3), Status::DoneFoundBubble);

    // Loading an online level replaces 0_3 as the current one. The next finish then sends its own
    // event, and 0_3 must still hold the status from the first half.
    app.game->loadedLevelData.CloudLoaded("abc", "online");
    app.game->LevelFinished(true, true);
    EXPECT_EQ(app.host.analytics.events.back().name, "CloudRandomLevelFinished");
    EXPECT_EQ(app.profile->GetLevelStatus(0, 3), Status::DoneFoundBubble);
}

TEST(CampaignLevel, StartsAnOpenLevelAndOffersTheClosedOnes) {
    AppGame app;
    app.Build();
    app.Start();
    // A level with a single soap makes the loaded board predictable: one tile, in cell 3,4.
    app.campaign->levels[0][0] = R"(<tiles><tile x="3" y="4" type="Soap" color="1" /></tiles>)";

    EXPECT_TRUE(app.game->ShowCampaignLevel(0, 0));
    EXPECT_EQ(app.log, (Log{"play campaign '' 0_0", "play play", "play ingame not bought"}));
    EXPECT_TRUE(app.Active(app.game->playfield));
    ASSERT_EQ(app.play->loaded->tiles.size(), 1u);
    EXPECT_EQ(app.play->loaded->tiles[0].Cell(), puzzle::Position(3, 4));
    EXPECT_EQ(app.game->loadedLevelData.mapType, shell::LoadedLevelData::MapType::Campaign);
    EXPECT_EQ(app.profile->LastPlayedCampaignLevel(), 0);
    EXPECT_EQ(app.host.analytics.Count("LevelStart"), 1);

    app.log.clear();
    // A refusal returns false whether or not a popup opens. Level 0_1 logs the advert popup, 0_2
    // logs nothing, and 2_0 logs chapter 3, its chapter counted from one.
    EXPECT_FALSE(app.game->ShowCampaignLevel(0, 1)) << "a new profile offers level 1 for an advert";
    EXPECT_FALSE(app.game->ShowCampaignLevel(0, 2));
    EXPECT_FALSE(app.game->ShowCampaignLevel(2, 0));
    EXPECT_EQ(app.log, (Log{"popup advert 0_1", "popup chapter 3"}));

    app.log.clear();
    // Level 0_0 is still open, so only the broken text can make the call fail. The empty log shows
    // that reading comes before any screen is touched.
    app.campaign->levels[0][0] = "<tiles><tile";
    EXPECT_FALSE(app.game->ShowCampaignLevel(0, 0)) << "a level that does not read starts nothing";
    EXPECT_TRUE(app.log.empty());
}

TEST(CampaignLevel, NextLevelGoesOnOrBackToTheLevelSelect) {
    AppGame app;
    app.Build();
    app.Start();
    // Without this flag the campaign screen would give way to the intro, and the second half could
    // not reach the level select.
    app.profile->SetIntroPlayed();
    app.profile->SetLevelStatus(0, 4, Status::Done);
    app.profile->SetLevelStatus(0, 5, Status::NextPlayable);
    app.game->loadedLevelData.CampaignLoaded(0, 4);
    app.game->NextCampaignLevel();
    EXPECT_EQ(app.game->loadedLevelData.selectedLevel, 5);
    EXPECT_TRUE(app.Active(app.game->playfield));

    app.log.clear();
    app.game->loadedLevelData.CampaignLoaded(4, 19);
    app.game->NextCampaignLevel();
    EXPECT_EQ(app.log, (Log{"select activate", "select show", "select unlock anim 6"}))
        << "after the last chapter";
}

TEST(Prompts, TheFirstPromptComesAfterTheFifthFinishedLevelAndNeverOnTheConsole) {
    AppGame app;
    app.Build();
    app.Start();
    // AskForRate does the counting itself: no level is finished here, four calls return false, and
    // the fifth prompts and sets NFinishedLevels back to 0.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(app.game->AskForRate()) << i;
    }
    EXPECT_TRUE(app.game->AskForRate());
    EXPECT_EQ(app.log, (Log{"prompt rate"}));
    EXPECT_EQ(app.game->NFinishedLevels, 0);

    AppGame console;
    console.Build<ConsoleKelvarin>();
    console.Start();
    // Eight calls go past the fifth, so the silence is not just a count that has yet to be
    // reached.
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(console.game->AskForRate());
    }
    EXPECT_TRUE(console.log.empty());
}

TEST(Help, BuyingWithSecretsNeedsFiveAndMarksTheLevel) {
    AppGame app;
    app.Build();
    app.Start();
    app.game->loadedLevelData.CampaignLoaded(0, 2);
    // Four is one short of the price, and the refused purchase must leave all four in place. With
    // five the purchase succeeds and the count drops to 0.
    app.profile->SetPurchasedStars(4);
    EXPECT_FALSE(app.game->BuyHelpWithSecrets());
    EXPECT_FALSE(app.game->IsHelpBought());
    EXPECT_EQ(app.profile->GetNumberOfStars(), 4);

    app.profile->SetPurchasedStars(5);
    EXPECT_TRUE(app.game->BuyHelpWithSecrets());
    EXPECT_TRUE(app.game->IsHelpBought());
    EXPECT_EQ(app.profile->GetNumberOfStars(), 0);

    app.game->loadedLevelData.EditorLoaded("EditorLevels000000.xml", "mine");
    EXPECT_FALSE(app.game->BuyHelpWithAd()) << "own levels have no help to take";
}

}  // namespace
}  // namespace app::test
