/*
 * Plays through the two shops with objects wired by hand, without any built content: buying help,
 * earning secrets from a video, closing, and who owns the back key afterwards. The fixture builds
 * two separate hosts, the finish screen with both shops and the level select popup with a secrets
 * shop of its own. The tests press buttons by calling OnRelease and then look at active flags, the
 * profile's count and the calls the game recorded. Both hosts start hidden, so each test shows
 * what it needs first.
 */
#include <gtest/gtest.h>

#include "adverts/help_shop.h"
#include "adverts/secrets_shop.h"
#include "adverts_fixture.h"
#include "menus/finish/game_finish_screen.h"
#include "menus/level_select/level_select_popup.h"
#include "shell/buttons/fullscreen_loading_popup.h"

namespace adverts {
namespace {

using host::AdFill;

/// The finish host with the help shop and the secrets shop over it, and the level select's
/// popup host with its own secrets shop, as the play screen and the level select hold them.
class ShopsTest : public ::testing::Test, public test::AdsScene {
protected:
    void SetUp() override {
        auto* finishObject = platform::SceneObject::Create("finish");
        finish = &finishObject->Add<menus::GameFinishScreen>();
        finish->fullscreenLoadingPopup =
            &platform::SceneObject::Create("loading", finishObject)->Add<shell::FullscreenLoadingPopup>();
        // The host's views hang under its layer, as its expanded symbol places them.
        auto* views = platform::SceneObject::Create("Layer 1", finishObject);
        auto* shopObject = platform::SceneObject::Create("help shop", views);
        shop = &shopObject->Add<IngameHelpShop>();
        shop->gameFinishScreen = finish;
        shop->bubbleCounter =
            &platform::SceneObject::Create("counter", shopObject)->Add<menus::SecretCounter>();
        shop->backButton =
            &platform::SceneObject::Create("shop back", shopObject)->Add<shell::ButtonScript>();
        // Created outside the finish object, so hiding the finish screen does not deactivate the
        // button that takes over the back key.
        shop->playfieldBackButton = &platform::SceneObject::Create("play back")->Add<shell::ButtonScript>();
        finish->ingameHelpShop = shop;
        buy = &platform::SceneObject::Create("buy", shopObject)->Add<HelpShopBuyForSecretsButton>();
        buy->gameFinishScreen = finish;

        auto* inappObject = platform::SceneObject::Create("inapp", views);
        finishInapp = &inappObject->Add<LevelSelectInappPopup>();
        finishInapp->gameFinishScreen = finish;
        finish->inapp = finishInapp;
        inappWatch = &platform::SceneObject::Create("watch", inappObject)->Add<InappShopWatchVideoButton>();
        inappWatch->gameFinishScreen = finish;
        inappClose = &platform::SceneObject::Create("close", inappObject)->Add<InappPopupCloseInappButton>();
        // This close button is given the finish screen, while the one built below is given the
        // level select popup. That pointer is what differs between the two hosts' close buttons.
        inappClose->gameFinishScreen = finish;

        auto* popupObject = platform::SceneObject::Create("popups");
        popups = &popupObject->Add<menus::LevelSelectPopup>();
        auto* selectInappObject = platform::SceneObject::Create("inapp", popupObject);
        selectInapp = &selectInappObject->Add<LevelSelectInappPopup>();
        selectInapp->popup = popups;
        popups->inapp = selectInapp;
        selectClose =
            &platform::SceneObject::Create("close", selectInappObject)->Add<InappPopupCloseInappButton>();
        selectClose->levelSelectPopup = popups;

        // The fill and all the pointers above are in place before Begin, so nothing starts with a
        // half-wired shop.
        host.engineAdverts.fill = AdFill::Ready;
        Begin();
        Settle();
        // The tests depend on this hidden start: ShowInapp behaves differently when the popup is
        // already showing.
        finish->Hide();
        popupObject->SetActive(false);
    }

    /// Gives the player this many secrets.
    void Secrets(int n) { profile->SecretPurchased(n - profile->GetNumberOfStars()); }

    menus::GameFinishScreen* finish = nullptr;
    IngameHelpShop* shop = nullptr;
    HelpShopBuyForSecretsButton* buy = nullptr;
    LevelSelectInappPopup* finishInapp = nullptr;
    InappShopWatchVideoButton* inappWatch = nullptr;
    InappPopupCloseInappButton* inappClose = nullptr;
    menus::LevelSelectPopup* popups = nullptr;
    LevelSelectInappPopup* selectInapp = nullptr;
    InappPopupCloseInappButton* selectClose = nullptr;
};

// Follows the count from 4, too few to buy, through a video worth 5 to 9, and then through a
// purchase that costs 5 and leaves 4.
TEST_F(ShopsTest, TooFewSecretsOpenTheSecretsShopWhoseVideoPaysForTheHelp) {
    Secrets(4);
    finish->ShowHelpShop();
    EXPECT_EQ(shop->bubbleCounter->value, 4);
    buy->OnRelease();
    EXPECT_TRUE(finishInapp->Object().ActiveInHierarchy());
    EXPECT_EQ(game->Count("BuyHelpWithSecrets"), 0);

    inappWatch->OnRelease();
    Settle();
    EXPECT_EQ(profile->GetNumberOfStars(), 9);
    EXPECT_TRUE(finishInapp->Object().ActiveInHierarchy()) << "the secrets shop stays open";
    EXPECT_TRUE(shop->Object().ActiveInHierarchy()) << "the help shop waits behind it";
    // The target jumps to 9 at once, while the shown value catches up over the following frames;
    // hence the 60 steps before value is compared.
    EXPECT_EQ(shop->bubbleCounter->targetValue, 9);
    host.Step(60);
    EXPECT_EQ(shop->bubbleCounter->value, 9) << "the help shop shows the new count";

    inappClose->OnRelease();
    // ActiveSelf is read here because it tells the shop's own flag apart from its parent's: the
    // shop must be off while the finish object stays on.
    EXPECT_FALSE(finishInapp->Object().ActiveSelf());
    EXPECT_TRUE(finish->Object().ActiveSelf()) << "closing it from the finish host hides only itself";
    buy->OnRelease();
    EXPECT_EQ(game->Count("BuyHelpWithSecrets"), 1);
    EXPECT_EQ(profile->GetNumberOfStars(), 4);
    EXPECT_FALSE(shop->Object().ActiveInHierarchy());
}

TEST_F(ShopsTest, ClosingTheHelpShopGivesTheBackKeyToThePlayScreenAndShowsTheTopBanner) {
    finish->ShowHelpShop();
    EXPECT_EQ(game->GetBackButton(), shop->backButton.Get());
    EXPECT_FALSE(ad->topBannerIsVisible || ad->bottomBannerIsVisible);
    finish->HideHelpShop();
    EXPECT_EQ(game->GetBackButton(), shop->playfieldBackButton.Get());
    EXPECT_TRUE(ad->topBannerIsVisible);
    // Checks the network's side as well as the advert object's own flag, so a flag set without a
    // banner being shown would fail.
    EXPECT_TRUE(host.bannerNetwork.topVisible);
    EXPECT_FALSE(finish->Object().ActiveSelf());
}

TEST_F(ShopsTest, TheSecretsShopOpenedOverAHiddenLevelSelectPopupHidesItWhenClosed) {
    // The popup is inactive at this point, so the shop is its only reason to be up and closing the
    // shop takes the popup down too.
    popups->ShowInapp();
    EXPECT_TRUE(selectInapp->closePopupAfterHide);
    selectClose->OnRelease();
    EXPECT_FALSE(popups->Object().ActiveSelf());

    // Showing a panel first makes the popup active before ShowInapp, which must then leave
    // closePopupAfterHide false.
    popups->ShowAdUnlock(0, 3);
    popups->ShowInapp();
    EXPECT_FALSE(selectInapp->closePopupAfterHide);
    selectClose->OnRelease();
    EXPECT_TRUE(popups->Object().ActiveSelf()) << "the panel it was opened over stays";
}

}  // namespace
}  // namespace adverts
