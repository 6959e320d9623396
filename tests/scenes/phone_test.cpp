#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "phone_fixture.h"

namespace scenes::test {
namespace {

TEST(PhoneScene, StartsOnTheMainMenu) {
    Phone phone;
    ASSERT_EQ(phone.error, "");
    phone.Run(2);
    EXPECT_TRUE(phone.Shows(phone.game->mainMenu));
    phone.Save("phone-main-menu");
}

TEST(PhoneScene, TakesANewPlayerFromTheTitleThroughTheIntroToASolvedLevel) {
    Phone phone;
    ASSERT_EQ(phone.error, "");
    phone.Run(2);
    ASSERT_TRUE(phone.Tap("button_play"));
    phone.Run(2);
    ASSERT_TRUE(phone.Shows(phone.game->intro)) << "the intro comes first";
    phone.Save("phone-intro");
    int continues = 0;
    for (int tries = 0; tries < 10 && !phone.Shows(phone.game->playfield); ++tries) {
        phone.Run(2.5f);
        continues += phone.Tap("button_continue.xml") ? 1 : 0;
    }
    EXPECT_GE(continues, 4) << "each panel waits for its button";
    phone.Run(3);
    ASSERT_TRUE(phone.Shows(phone.game->playfield)) << "the first level follows the intro";
    phone.Save("phone-level-1-1");
    phone.TapWorld({36, 56.8f, 0});  // the tutorial card goes
    phone.Run(1.5f);
    phone.Swipe(2, 3, puzzle::East);
    phone.Swipe(4, 3, puzzle::South);
    phone.Run(6);
    phone.Save("phone-result");
    EXPECT_EQ(phone.game->GetProfile()->GetLevelStatus(0, 0), shell::PlayerProfile::LevelStatus::Done);
    ASSERT_TRUE(phone.Tap("button_next.xml")) << "the result offers the next level";
    phone.Run(4);
    phone.Save("phone-level-1-2");
    EXPECT_EQ(phone.game->GetLoadedLevelData().SelectedLevel(), 1);
}

TEST(PhoneScene, CentresTheChapterPageOnEveryScreenShape) {
    for (auto [width, height] : {std::pair{750, 1334}, {768, 1024}, {1080, 2340}}) {
        Phone phone(width, height);
        ASSERT_EQ(phone.error, "");
        phone.Run(1);
        phone.game->GetProfile()->SetIntroPlayed();
        phone.game->ShowCampaignLevels();
        phone.Run(1);
        // The first chapter's page origin lies on the screen root's origin, its middle under the
        // camera.
        EXPECT_NEAR(phone.host.GetScene().FindObject("page1")->Position().x, 0, 0.01)
            << width << "x" << height;
    }
}

}  // namespace
}  // namespace scenes::test
