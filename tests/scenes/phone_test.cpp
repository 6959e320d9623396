#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "online/requests/request_manager.h"
#include "phone_fixture.h"

namespace scenes::test {
namespace {

TEST(PhoneScene, StartsOnTheMainMenu) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    phone.Run(2);
    EXPECT_TRUE(phone.Shows(phone.Game().mainMenu));
    phone.Picture("phone-main-menu");
}

TEST(PhoneScene, TakesANewPlayerFromTheTitleThroughTheIntroToASolvedLevel) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    phone.Run(2);
    ASSERT_TRUE(phone.Tap("button_play"));
    phone.Run(2);
    ASSERT_TRUE(phone.Shows(phone.Game().intro)) << "the intro comes first";
    phone.Picture("phone-intro");
    int continues = 0;
    for (int tries = 0; tries < 10 && !phone.Shows(phone.Game().playfield); ++tries) {
        phone.Run(2.5f);
        continues += phone.Tap("button_continue.xml") ? 1 : 0;
    }
    EXPECT_GE(continues, 4) << "each panel waits for its button";
    phone.Run(3);
    ASSERT_TRUE(phone.Shows(phone.Game().playfield)) << "the first level follows the intro";
    phone.Picture("phone-level-1-1");
    phone.TapWorld({36, 56.8f, 0});  // the tutorial card goes
    phone.Run(1.5f);
    ASSERT_TRUE(phone.Swipe(2, 3, puzzle::East));
    ASSERT_TRUE(phone.Swipe(4, 3, puzzle::South));
    phone.Run(6);
    phone.Picture("phone-result");
    EXPECT_EQ(phone.Game().GetProfile()->GetLevelStatus(0, 0),
              shell::PlayerProfile::LevelStatus::DoneFoundBubble);
    ASSERT_TRUE(phone.Tap("button_next.xml")) << "the result offers the next level";
    phone.Run(4);
    phone.Picture("phone-level-1-2");
    EXPECT_EQ(phone.Game().GetLoadedLevelData().SelectedLevel(), 1);
}

// The options, the language page and the reset question each lie over buttons that a tap must
// not reach: Play under the options' card, the options' close button beside the other two.
TEST(PhoneScene, MenuPopupsKeepTheirTapsFromWhatLiesBeneath) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    phone.Run(2);
    // Play's lower half, which shows between the options' intro and mail buttons.
    const glm::vec3 play{36, 58.6f, 0};
    glm::vec3 close;
    ASSERT_TRUE(phone.Tap("button_options"));
    phone.Run(1);
    ASSERT_TRUE(driver::GameDriver::Middle(*phone.Find("button_close.xml"), close));

    phone.TapWorld(play);
    phone.Run(1);
    EXPECT_TRUE(phone.Shows(phone.Game().mainMenu)) << "Play under the options' card started the game";
    ASSERT_NE(phone.Find("options"), nullptr);

    for (const char* popup : {"button_reset.xml", "options_language_button.xml"}) {
        SCOPED_TRACE(popup);
        ASSERT_TRUE(phone.Tap(popup));
        phone.Run(1);
        phone.TapWorld(close);
        phone.Run(1);
        EXPECT_NE(phone.Find("options"), nullptr) << "the options closed under the popup";
        EXPECT_TRUE(phone.Find("reset") != nullptr || phone.Find("language") != nullptr);
        // The back key closes the popup alone, and then the options.
        phone.Host().input.Key(phone.Host().NextFrame(), platform::Key::Escape);
        phone.Run(1);
        EXPECT_EQ(phone.Find("reset"), nullptr);
        EXPECT_EQ(phone.Find("language"), nullptr);
        EXPECT_NE(phone.Find("options"), nullptr);
    }
    phone.Host().input.Key(phone.Host().NextFrame(), platform::Key::Escape);
    phone.Run(1);
    EXPECT_EQ(phone.Find("options"), nullptr);
    EXPECT_TRUE(phone.Shows(phone.Game().mainMenu));
}

// The level select's open-a-chapter popup keeps taps from the back button beneath it, and the back
// key closes the popup before it leaves the level select.
TEST(PhoneScene, TheOpenAChapterPopupKeepsItsTapsAndTheBackKey) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    phone.Game().GetProfile()->SetIntroPlayed();
    phone.Run(2);
    ASSERT_TRUE(phone.Tap("button_play"));
    phone.Run(3);
    ASSERT_TRUE(phone.Shows(phone.Game().campaignLevels));
    glm::vec3 back, middle{36, 56.8f, 0};
    ASSERT_TRUE(driver::GameDriver::Middle(*phone.Find("button_back"), back));
    phone.Drag(middle + glm::vec3(20, 0, 0), middle - glm::vec3(20, 0, 0));
    phone.Run(1);
    ASSERT_TRUE(phone.Tap("chapterLock2"));
    phone.Run(1);
    ASSERT_NE(phone.Find("unlockChapter"), nullptr);

    phone.TapWorld(back);
    phone.Run(2);
    EXPECT_TRUE(phone.Shows(phone.Game().campaignLevels)) << "the back button under the popup was pressed";
    EXPECT_NE(phone.Find("unlockChapter"), nullptr);
    phone.Host().input.Key(phone.Host().NextFrame(), platform::Key::Escape);
    phone.Run(1);
    EXPECT_EQ(phone.Find("unlockChapter"), nullptr);
    EXPECT_TRUE(phone.Shows(phone.Game().campaignLevels));
    phone.Host().input.Key(phone.Host().NextFrame(), platform::Key::Escape);
    phone.Run(3);
    EXPECT_TRUE(phone.Shows(phone.Game().mainMenu));
}

TEST(PhoneScene, CentresTheChapterPageOnEveryScreenShape) {
    for (auto [width, height] : {std::pair{750, 1334}, {768, 1024}, {1080, 2340}}) {
        Phone phone(width, height);
        ASSERT_EQ(phone.Error(), "");
        phone.Run(1);
        phone.Game().GetProfile()->SetIntroPlayed();
        phone.Game().ShowCampaignLevels();
        phone.Run(1);
        // The first chapter's page origin lies on the screen root's origin, its middle under the
        // camera.
        EXPECT_NEAR(phone.Host().GetScene().FindObject("page1")->Position().x, 0, 0.01)
            << width << "x" << height;
    }
}

}  // namespace
}  // namespace scenes::test

namespace scenes::test {
namespace {

// Every level state, side by side, as a player sees them on the first page.
TEST(PhoneScene, DrawsEveryLevelState) {
    using Status = shell::PlayerProfile::LevelStatus;
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    phone.Run(1);
    shell::PlayerProfile& profile = *phone.Game().GetProfile();
    profile.SetIntroPlayed();
    const Status shown[] = {Status::Done,         Status::DoneFoundBubble,
                            Status::DoneDustLeft, Status::DoneFoundBubbleDustLeft,
                            Status::NextPlayable, Status::NextUnlockable};
    for (int level = 0; level < 6; ++level) {
        profile.SetLevelStatus(0, level, shown[level]);
    }
    phone.Game().ShowCampaignLevels();
    phone.Run(2);
    phone.Picture("phone-level-states");
    EXPECT_TRUE(phone.Shows(phone.Game().campaignLevels));
}

}  // namespace
}  // namespace scenes::test

namespace scenes::test {
namespace {

// A device language the game does not have: the first start asks, and the chosen language
// holds once the page closes with its button.
TEST(PhoneScene, AsksAFirstStartInAnUnknownLanguageForOneAndCloses) {
    Phone phone(750, 1334, "Klingon");
    ASSERT_EQ(phone.Error(), "");
    phone.Run(3);
    ASSERT_NE(phone.Find("language"), nullptr) << "the language page opens";
    ASSERT_TRUE(phone.Tap("options_language_button.xml_1"));  // the third: Deutsch
    ASSERT_TRUE(phone.Tap("button_next.xml"));
    phone.Run(1);
    EXPECT_EQ(phone.Find("language"), nullptr) << "the page closes with the options";
    EXPECT_EQ(phone.Find("options"), nullptr);
    EXPECT_EQ(phone.Game().GetProfile()->GetLanguage(), animation::FLALoader::Language::German);
}

}  // namespace
}  // namespace scenes::test

namespace scenes::test {
namespace {

TEST(PhoneScene, TheMainMenuComesBackWithoutTheOptionsALinkLeftOpen) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    const std::string level =
        R"(<tiles><tile x="1" y="1" type="Soap" color="3"/><tile x="5" y="7" type="Target" color="3"/></tiles>)";
    phone.ServeSharedLevel(level, "Bath");
    phone.Run(3);
    ASSERT_TRUE(phone.Tap("button_options"));
    phone.Run(1);
    phone.Host().phone.startUrl = "kelvarin://level.kelvarin.example/?KNOWN12345";
    phone.Run(3);
    ASSERT_TRUE(phone.Shows(phone.Game().playfield));
    for (int screen = 0; screen < 2; ++screen) {  // the online browser, then the main menu
        ASSERT_TRUE(phone.Tap("button_back"));
        phone.Run(3);
    }
    ASSERT_TRUE(phone.Shows(phone.Game().mainMenu));
    EXPECT_EQ(phone.Find("options"), nullptr) << "the options the player left are closed";
    EXPECT_TRUE(phone.Tap("button_options")) << "and open again";
    phone.Run(1);
    EXPECT_NE(phone.Game().GetBackButton(), nullptr);
}

}  // namespace
}  // namespace scenes::test
