#include <gtest/gtest.h>

#include <string>

#include "phone_fixture.h"
#include "puzzle/play/playfield.h"
#include "puzzle/play/robo_play.h"

namespace scenes::test {
namespace {

// What stands between one level and the next on the screen now: the tutorial card, the result,
// the rating prompt, a chapter's end. Closes or passes it as a player would; false when there
// was nothing to pass.
bool PassWhatShows(Phone& phone) {
    for (const char* close : {"tutorial"}) {
        if (phone.Find(close) != nullptr) {
            phone.TapWorld(phone.Game().gameCamera->Object().Position() * glm::vec3(1, 1, 0));
            phone.Run(1.5f);
            return true;
        }
    }
    if (phone.Find("rate") != nullptr) {
        return phone.Tap("button_close.xml") && (phone.Run(1), true);
    }
    if (phone.Find("chapterFinish") != nullptr || phone.Find("result") != nullptr) {
        return phone.Tap("button_next.xml") && (phone.Run(3), true);
    }
    return false;
}

// A new player's whole campaign by touches alone: the title, the intro, then each level by its
// stored solution, through every tutorial card, result, prompt and chapter end, to the end of
// the campaign.
TEST(Campaign, IsPlayedFromAFreshProfileToItsEndByTouchesAlone) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    phone.Run(2);
    ASSERT_TRUE(phone.Tap("button_play"));
    for (int tries = 0; tries < 10 && !phone.Shows(phone.Game().playfield); ++tries) {
        phone.Run(2.5f);
        phone.Tap("button_continue.xml");
    }
    phone.Run(3);
    shell::PlayerProfile& profile = *phone.Game().GetProfile();
    for (int chapter = 0; chapter < 5; ++chapter) {
        for (int level = 0; level < 20; ++level) {
            const std::string where = std::to_string(chapter + 1) + "-" + std::to_string(level + 1);
            if (phone.Game().GetLoadedLevelData().SelectedLevel() != level) {
                phone.Picture("campaign-stuck-before-" + where);
            }
            ASSERT_TRUE(phone.Shows(phone.Game().playfield)) << where << " is not on screen";
            ASSERT_EQ(phone.Game().GetLoadedLevelData().SelectedChapter(), chapter) << where;
            ASSERT_EQ(phone.Game().GetLoadedLevelData().SelectedLevel(), level) << where;
            for (int passes = 0; passes < 4 && phone.Find("result") == nullptr && PassWhatShows(phone);
                 ++passes) {
            }
            for (const auto& step : phone.StoredSolution(chapter, level)) {
                // A move may hold input back until a tutorial card shows, a moment after input
                // comes back.
                phone.WaitForInput(5);
                phone.Run(0.5f);
                for (int passes = 0; passes < 4 && phone.Find("tutorial") != nullptr; ++passes) {
                    PassWhatShows(phone);
                }
                ASSERT_TRUE(phone.Swipe(step.position.x, step.position.y, step.direction)) << where;
                for (int passes = 0; passes < 4 && phone.Find("tutorial") != nullptr; ++passes) {
                    PassWhatShows(phone);
                }
            }
            phone.Run(6);
            ASSERT_NE(phone.Find("result"), nullptr) << where << " is not solved by its stored solution";
            const auto status = profile.GetLevelStatus(chapter, level);
            EXPECT_TRUE(status == shell::PlayerProfile::LevelStatus::Done ||
                        status == shell::PlayerProfile::LevelStatus::DoneFoundBubble)
                << where << " is left with dust";
            if (chapter == 4 && level == 19) {
                break;
            }
            // The result, then perhaps a prompt or the chapter's end, until the next level is on.
            for (int passes = 0;
                 passes < 8 &&
                 (phone.Find("result") != nullptr || phone.Find("rate") != nullptr ||
                  phone.Find("chapterFinish") != nullptr || !phone.Shows(phone.Game().playfield));
                 ++passes) {
                PassWhatShows(phone);
                phone.Run(1);
            }
            phone.Run(2);
        }
    }
    // After the last level: its result, the chapter's end, then the campaign's.
    for (int passes = 0; passes < 6 && phone.Find("gameDone") == nullptr; ++passes) {
        PassWhatShows(phone);
        phone.Run(2);
    }
    EXPECT_NE(phone.Find("gameDone"), nullptr) << "the campaign-completed screen shows";
    phone.Picture("phone-campaign-done");
    EXPECT_EQ(profile.GetNumberOfStars(), 99);
}

// The automatic player, started by its flag on a fresh profile before the first level, plays the
// whole campaign by itself: every tutorial card, result, prompt and chapter end on its way, to the
// campaign-completed screen.
TEST(Campaign, IsPlayedToItsEndByTheAutomaticPlayer) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    auto* robo = phone.Game().gameCamera->Object().Get<puzzle::RoboPlay>();
    ASSERT_NE(robo, nullptr) << "the scene carries the automatic player";
    robo->isPlaying = true;
    phone.Run(2);
    ASSERT_TRUE(phone.Tap("button_play"));
    for (int tries = 0; tries < 10 && !phone.Shows(phone.Game().playfield); ++tries) {
        phone.Run(2.5f);
        phone.Tap("button_continue.xml");
    }
    // A hundred levels at a second or so a move, with their results and cards: well under an
    // hour of game time.
    constexpr float kStep = 10;
    constexpr float kLongest = 60 * 60;
    for (float t = 0; t < kLongest && phone.Find("gameDone") == nullptr; t += kStep) {
        phone.Run(kStep);
    }
    const auto& loaded = phone.Game().GetLoadedLevelData();
    phone.Picture("phone-robo-done");
    ASSERT_NE(phone.Find("gameDone"), nullptr)
        << "stopped at " << loaded.SelectedChapter() + 1 << "-" << loaded.SelectedLevel() + 1;
    EXPECT_EQ(phone.Game().GetProfile()->GetNumberOfStars(), 99);
}

}  // namespace
}  // namespace scenes::test
