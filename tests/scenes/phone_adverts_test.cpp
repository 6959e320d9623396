/*
 * Plays the phone scene on a headless host with adverts that the test controls, and checks what
 * they pay for and when they hold input. PhoneWithAdverts builds the scene and keeps pointers into
 * it; a test then prepares the profile, opens a level or the level select, presses buttons and
 * reads back secrets, level states and input. The fill of engineAdverts decides how an advert
 * behaves: the fixture starts with Ready, and the last two tests change it to Late before the
 * advert is asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../support/pictures.h"
#include "adverts/ad_object.h"
#include "adverts/help_shop.h"
#include "adverts/secrets_shop.h"
#include "app/kelvarin.h"
#include "host/headless/headless_host.h"
#include "menus/common/find.h"
#include "menus/finish/game_finish_screen.h"
#include "menus/level_select/level_buttons.h"
#include "menus/level_select/level_select_popup.h"
#include "menus/level_select/new_level_select.h"
#include "phone_fixture.h"
#include "platform/render/camera.h"
#include "puzzle/play/play_screen_link.h"
#include "scenes/phone/phone_scene.h"
#include "shell/profile/player_profile.h"

namespace {

using host::AdFill;
using Status = shell::PlayerProfile::LevelStatus;

/// The phone scene with adverts on every network, played by taps on the shops' buttons as a new
/// player would.
struct PhoneWithAdverts {
    // The order matters: language and advert fills are set before BuildPhone, the gate joins the
    // scene before Wire, and the game's objects are looked up only after that.
    PhoneWithAdverts() {
        host.device.systemLanguage = "English";
        host.engineAdverts.fill = AdFill::Ready;
        host.bannerNetwork.fill = AdFill::Ready;
        error = scenes::BuildPhone(host.GetScene(), host.Launch());
        platform::SceneObject::Create("gate")->Add<scenes::test::OpenTutorialGate>();
        host.GetScene().Wire();
        game = host.GetScene().FindObject("Kelvarin")->Get<app::Kelvarin>();
        Run(1);
        profile = game->GetProfile();
        profile->SetIntroPlayed();
        auto* play = game->playfield.Get();
        finish = menus::FindNamed(play, "finish")->Get<menus::GameFinishScreen>();
        playfield = play->Get<puzzle::PlayScreenLink>()->playfield.Get();
        popups = dynamic_cast<menus::LevelSelectPopup*>(game->levelSelectPopup.Get());
    }

    void Run(float seconds) { host.StepFor(seconds); }
    /// Taps the middle of a part of a view, as the player's finger would.
    void Tap(platform::Component* view, const std::string& part) {
        // The active check covers the parents too, so a button in a closed shop fails here instead
        // of sending a tap to whatever lies at that point. A failed assertion ends only this
        // helper; the calling test goes on with the failure recorded.
        platform::SceneObject* button = menus::FindNamed(&view->Object(), part);
        ASSERT_NE(button, nullptr) << part;
        ASSERT_TRUE(button->ActiveInHierarchy()) << part;
        const glm::vec3 screen = game->gameCamera->WorldToScreenPoint(button->Position());
        host.input.Tap(host.NextFrame(), glm::vec2(screen));
        Run(1);
    }
    void Play(int chapter, int level) {
        ASSERT_TRUE(game->ShowCampaignLevel(chapter, level));
        Run(4);
    }
    // The secrets a player can spend are the profile's star count.
    int Secrets() { return profile->GetNumberOfStars(); }
    void Save(const std::string& name) { host::test::SavePicture(host, name); }
    adverts::IngameHelpShop* HelpShop() const {
        return dynamic_cast<adverts::IngameHelpShop*>(finish->ingameHelpShop.Get());
    }

    // Holds the scene that the pointers below lead into, so they must not be used after the
    // fixture is gone.
    host::HeadlessHost host;
    std::string error;
    app::Kelvarin* game = nullptr;
    shell::PlayerProfile* profile = nullptr;
    menus::GameFinishScreen* finish = nullptr;
    puzzle::Playfield* playfield = nullptr;
    menus::LevelSelectPopup* popups = nullptr;
};

// The secret count traces the prices. From 7, help costs 5 and leaves 2; the advert buys help and
// leaves the 2 alone; 2 cannot pay 5, so the secrets shop opens, its video adds 5 to make 7, and
// buying help leaves 2 again.
TEST(PhoneAdverts, HelpIsBoughtWithSecretsOrAnAdvertAndTheSecretsShopPaysForIt) {
    PhoneWithAdverts phone;
    ASSERT_EQ(phone.error, "");
    // Levels without a tutorial card over them.
    for (int level = 0; level < 8; ++level) {
        phone.profile->SetLevelStatus(0, level, Status::Done);
    }
    phone.profile->SecretPurchased(7);

    phone.Play(0, 5);
    phone.playfield->BuyHelp();
    phone.Run(1);
    ASSERT_TRUE(phone.HelpShop()->Object().ActiveInHierarchy());
    phone.Save("phone-help-shop");
    phone.Tap(phone.HelpShop(), "button_help_secrets.xml");
    EXPECT_TRUE(phone.game->IsHelpBought());
    EXPECT_EQ(phone.Secrets(), 2);
    EXPECT_FALSE(phone.HelpShop()->Object().ActiveInHierarchy());

    phone.Play(0, 6);
    phone.playfield->BuyHelp();
    phone.Run(1);
    phone.Tap(phone.HelpShop(), "button_help_watch.xml");
    phone.Run(1);
    EXPECT_TRUE(phone.game->IsHelpBought()) << "bought with the advert";
    EXPECT_EQ(phone.Secrets(), 2);
    EXPECT_TRUE(phone.game->IsInputEnabled());

    // Too few secrets: the secrets shop opens over the help shop, and its video pays for it.
    phone.Play(0, 7);
    phone.playfield->BuyHelp();
    phone.Run(1);
    phone.Tap(phone.HelpShop(), "button_help_secrets.xml");
    auto* inapp = dynamic_cast<adverts::LevelSelectInappPopup*>(phone.finish->inapp.Get());
    ASSERT_TRUE(inapp->Object().ActiveInHierarchy());
    phone.Save("phone-secrets-shop-over-help");
    phone.Tap(inapp, "button_secrets_watch.xml");
    phone.Run(1);
    EXPECT_EQ(phone.Secrets(), 7);
    EXPECT_EQ(phone.HelpShop()->bubbleCounter->value, 7) << "the help shop behind shows the new count";
    // The secrets shop lies over the help shop, so it is closed before the button behind it is
    // tapped. The video only added secrets; the help still has to be bought with them.
    phone.Tap(inapp, "button_close.xml");
    phone.Tap(phone.HelpShop(), "button_help_secrets.xml");
    EXPECT_TRUE(phone.game->IsHelpBought());
    EXPECT_EQ(phone.Secrets(), 2);
    EXPECT_TRUE(phone.game->IsInputEnabled());
}

TEST(PhoneAdverts, ALevelIsSkippedTwiceInARowAndAChapterOpensForTenSecrets) {
    PhoneWithAdverts phone;
    ASSERT_EQ(phone.error, "");
    phone.profile->SetLevelStatus(0, 0, Status::Done);
    phone.profile->SetLevelStatus(0, 1, Status::NextUnlockable);
    // The passes build on each other: skipping level 1 makes level 2 the next unlockable one,
    // which the second pass skips in turn, leaving level 3 next.
    for (int skip = 1; skip <= 2; ++skip) {
        SCOPED_TRACE(skip);
        phone.game->ShowCampaignLevels();
        phone.Run(2);
        phone.game->UnlockCampaignLevel(0, skip);
        phone.Run(1);
        ASSERT_TRUE(phone.popups->levelSkip->Object().ActiveInHierarchy());
        if (skip == 1) {
            phone.Save("phone-skip-level");
        }
        phone.Tap(phone.popups->levelSkip.Get(), "button_watch_ad.xml");
        phone.Run(4);
        EXPECT_TRUE(phone.game->playfield->ActiveSelf()) << "the level starts";
        EXPECT_EQ(phone.game->GetLoadedLevelData().selectedLevel, skip);
        EXPECT_EQ(phone.profile->GetLevelStatus(0, skip + 1), Status::NextUnlockable);
        EXPECT_TRUE(phone.game->IsInputEnabled());
    }

    // Ten secrets are exactly the price, so the count must end at 0.
    phone.profile->SecretPurchased(10);
    phone.game->ShowCampaignLevels();
    phone.Run(2);
    phone.popups->ShowUnlock(2);
    phone.Run(1);
    phone.Tap(phone.popups->unlockChapter.Get(), "button_unlock_spend.xml");
    EXPECT_EQ(phone.Secrets(), 0);
    EXPECT_TRUE(phone.profile->IsChapterUnlocked(2));
}

TEST(PhoneAdverts, TheEighthLevelStartShowsAnInterstitialAndTheLevelGoesOn) {
    PhoneWithAdverts phone;
    ASSERT_EQ(phone.error, "");
    // Counts the log lines equal to this whole text, so a change in the log's wording would leave
    // the count at 0.
    auto tries = [&] {
        return std::count(phone.host.log.lines.begin(), phone.host.log.lines.end(),
                          "[ADDEBUG]ShowInterstitial EngineNet");
    };
    for (int start = 1; start <= 8; ++start) {
        phone.Play(0, 0);
        // Starts 1 to 7 must make no attempt and the eighth exactly one. Checking after each start
        // pins down when the interstitial comes, not just how many there are.
        EXPECT_EQ(tries(), start == 8 ? 1 : 0) << start;
    }
    EXPECT_EQ(phone.host.engineAdverts.shown.size(), 1u);
    EXPECT_TRUE(phone.game->IsInputEnabled());
    EXPECT_TRUE(phone.game->playfield->ActiveSelf());
    EXPECT_FALSE(phone.finish->fullscreenLoadingPopup->Object().ActiveInHierarchy());
}

// An advert started by the back button may end after the player has left the level some other
// way: its late leave must not cover the hidden play screen, which would keep input off for good.
TEST(PhoneAdverts, AnAdvertEndingAfterThePlayerLeftTheLevelLeavesInputOn) {
    PhoneWithAdverts phone;
    ASSERT_EQ(phone.error, "");
    // Replaces the fixture's Ready, so that the interstitial is still on when the level is left
    // below.
    phone.host.engineAdverts.fill = AdFill::Late;
    phone.Play(0, 0);
    phone.profile->SetNLives(0);
    phone.Tap(phone.game->playfield->Get<puzzle::PlayScreenLink>(), "button_back");
    ASSERT_EQ(phone.host.engineAdverts.shown.size(), 1u) << "the back button's interstitial";
    phone.game->ShowCampaignLevels();  // the player left while the advert was still on
    phone.Run(15);
    EXPECT_TRUE(phone.game->IsInputEnabled());
    EXPECT_TRUE(phone.game->campaignLevels->ActiveSelf());
    EXPECT_FALSE(phone.game->playfield->ActiveSelf());
}

// The back button pressed as soon as a level takes input, while its soaps still come in: the
// opening's end must not hand input back under the interstitial, where a second way out of the
// level would get through.
TEST(PhoneAdverts, AnInterstitialHoldsInputUntilItEnds) {
    PhoneWithAdverts phone;
    ASSERT_EQ(phone.error, "");
    for (int level = 0; level < 3; ++level) {
        phone.profile->SetLevelStatus(0, level, Status::Done);
    }
    phone.host.engineAdverts.fill = AdFill::Late;
    phone.game->ShowCampaignLevels();
    phone.Run(2);
    // The level opens from its button, behind the level select's cover.
    menus::CampaignLevelButton* button = nullptr;
    // The level's index is read from the button's object name. Index 2 is the third level, one of
    // the three marked as done above.
    for (auto* candidate : phone.game->campaignLevels->GetInChildren<menus::CampaignLevelButton>()) {
        if (candidate->chapter == 0 && menus::NewLevelSelect::LevelIndexOf(candidate->Object().Name()) == 2) {
            button = candidate;
        }
    }
    ASSERT_NE(button, nullptr);
    button->OnRelease();
    ASSERT_TRUE(phone.host.StepUntil([&] { return phone.game->playfield->ActiveSelf(); }, 600));
    // Stops at the first step with input on, after at most 600. A fixed run could outlast the
    // soaps' entrance, and the back button would no longer come in the middle of it.
    ASSERT_TRUE(phone.host.StepUntil([&] { return phone.game->IsInputEnabled(); }, 600));
    phone.profile->SetNLives(0);
    phone.Tap(phone.game->playfield->Get<puzzle::PlayScreenLink>(), "button_back");
    // Tap has already run a second of frames, so the advert must last beyond that for the sampling
    // below to mean anything.
    ASSERT_TRUE(phone.host.engineAdverts.showing) << "the back button's interstitial";
    bool inputUnderAdvert = false;
    // The predicate does the measuring: it samples input at each step and remembers a single true.
    // Input is read before the advert's end is tested, so the step that finds the advert finished
    // is sampled as well. Twice kLateFrames bounds the wait.
    phone.host.StepUntil(
        [&] {
            inputUnderAdvert = inputUnderAdvert || phone.game->IsInputEnabled();
            return !phone.host.engineAdverts.showing;
        },
        2 * host::FrameQueue::kLateFrames);
    EXPECT_FALSE(inputUnderAdvert);
    phone.Run(4);
    EXPECT_TRUE(phone.game->IsInputEnabled());
    EXPECT_TRUE(phone.game->campaignLevels->ActiveSelf());
}

}  // namespace
