/*
 * Runs each place that can show an advert against each network and each way its advert can turn
 * out, 6 x 4 x 5 = 120 combinations. A rig builds the real screens over the adverts scene, opens
 * the place and triggers its advert chance; the test then looks once while the advert shows and
 * once after all networks are idle. The expected results come from a few rules on the place,
 * network and fill, not from a table of cases.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "adverts/help_shop.h"
#include "adverts/secrets_shop.h"
#include "adverts_fixture.h"
#include "menus/common/ad_chance.h"
#include "menus/finish/game_finish_screen.h"
#include "menus/level_select/level_select_popup.h"
#include "shell/buttons/fullscreen_loading_popup.h"

namespace adverts {
namespace {

using host::AdFill;

/// The secrets shop opens over the level select, or in a level over the help shop.
enum class Place { LevelStart, LevelExit, HelpShop, SecretsShop, SecretsShopInLevel, SkipLevel };
// The values index the test's list of network names, so both must keep the same order.
enum class Net { BannerNet, PopNet, ClipNet, EngineNet };

// The names are picked by the enum's value, so a new place needs its name at the same position.
const char* PlaceName(Place p) {
    const char* names[] = {
        "level start", "level exit", "help shop", "secrets shop", "secrets shop in a level", "skip level"};
    return names[static_cast<int>(p)];
}

/// One place that shows an advert, built from the real screens without their pictures.
struct Rig : test::AdsScene {
    // The base scene exists by now, so the fill can be set on its host before any frame runs. The
    // networks not chosen keep their default fill, which leaves a single source for an advert.
    Rig(Place place, Net net, AdFill fill) : place(place) {
        switch (net) {
            case Net::BannerNet:
                host.bannerNetwork.fill = fill;
                break;
            case Net::PopNet:
                host.interstitialNetwork.fill = fill;
                break;
            case Net::ClipNet:
                host.videoNetwork.fill = fill;
                break;
            case Net::EngineNet:
                host.engineAdverts.fill = fill;
                break;
        }
        // Both groups of screens are built whatever the place is, so that the test can check the
        // finish screen's loading view in every case.
        auto* finishObject = platform::SceneObject::Create("finish");
        finish = &finishObject->Add<menus::GameFinishScreen>();
        finish->fullscreenLoadingPopup =
            &platform::SceneObject::Create("loading", finishObject)->Add<shell::FullscreenLoadingPopup>();
        auto* shopObject = platform::SceneObject::Create("help shop", finishObject);
        helpShop = &shopObject->Add<IngameHelpShop>();
        helpShop->gameFinishScreen = finish;
        finish->ingameHelpShop = helpShop;
        helpWatch = &platform::SceneObject::Create("watch", shopObject)->Add<HelpShopWatchVideoButton>();
        helpWatch->gameFinishScreen = finish;
        auto* levelInappObject = platform::SceneObject::Create("inapp", finishObject);
        levelSecretsShop = &levelInappObject->Add<LevelSelectInappPopup>();
        levelSecretsShop->gameFinishScreen = finish;
        finish->inapp = levelSecretsShop;
        levelSecretsWatch =
            &platform::SceneObject::Create("watch", levelInappObject)->Add<InappShopWatchVideoButton>();
        levelSecretsWatch->gameFinishScreen = finish;

        // The level select gets a secrets shop and watch button of its own. They are linked to the
        // popups where the other pair is linked to the finish screen, which is how the two secrets
        // shop places differ.
        auto* popupObject = platform::SceneObject::Create("popups");
        popups = &popupObject->Add<menus::LevelSelectPopup>();
        popups->fullscreenLoadingPopup =
            &platform::SceneObject::Create("loading", popupObject)->Add<shell::FullscreenLoadingPopup>();
        auto* inappObject = platform::SceneObject::Create("inapp", popupObject);
        secretsShop = &inappObject->Add<LevelSelectInappPopup>();
        secretsShop->popup = popups;
        popups->inapp = secretsShop;
        secretsWatch = &platform::SceneObject::Create("watch", inappObject)->Add<InappShopWatchVideoButton>();
        secretsWatch->levelSelectPopup = popups;
        auto* skipObject = platform::SceneObject::Create("skip watch", popupObject);
        skipWatch = &skipObject->Add<LevelSelectWatchAdWatchButton>();
        skipWatch->levelSelectPopup = popups;
        popups->levelSelectWatchAdWatchButton = &skipObject->Add<LevelSelectWatchAdLevel>();

        host.Step();
        // Level 3 of chapter 0 is the one the skip offer is opened for below, and the one whose
        // start is later counted as its reward.
        profile->SetLevelStatus(0, 3, shell::PlayerProfile::LevelStatus::NextUnlockable);
        Begin();
        Settle();  // late networks have loaded
        // Both groups are hidden before the place opens its own screen, so that an offer found
        // open afterwards was opened by that place.
        finish->Hide();
        popupObject->SetActive(false);
        switch (place) {
            case Place::HelpShop:
                finish->ShowHelpShop();
                break;
            case Place::SecretsShop:
                popups->ShowInapp();
                break;
            // The help shop is opened first, since the secrets shop lies over it and both are
            // expected to be there at the end.
            case Place::SecretsShopInLevel:
                finish->ShowHelpShop();
                finish->ShowInapp();
                break;
            case Place::SkipLevel:
                popups->ShowAdUnlock(0, 3);
                break;
            default:
                break;
        }
        // Taken after the place is open and before the advert, so that the difference later is
        // what the advert paid.
        startStars = profile->GetNumberOfStars();
    }

    /// The place's advert chance; true when the caller now waits for an advert.
    void Go() {
        // The callbacks hold their own share of the counter, so it stays valid even if one of them
        // outlives the rig.
        auto done = went;
        switch (place) {
            case Place::LevelStart: {
                // The start itself takes off one, so 1 becomes 0 and an advert is tried.
                profile->SetNLives(1);
                // A handle, not a pointer, lets the callback find out whether the screen still
                // exists when the advert ends. Within this case the name hides the rig's host.
                platform::Handle<menus::GameFinishScreen> host = finish;
                if (ad->LevelStarted([host, done](bool) {
                        ++*done;
                        if (auto* h = host.Get()) {
                            h->HideAdLoading();
                        }
                    })) {
                    // The loading view goes up after the request has returned and comes down in
                    // the callback. A callback from inside the request would hide it first and
                    // leave it up.
                    finish->ShowAdLoading();
                } else {
                    ++*done;  // no advert: the level goes on at once
                }
                break;
            }
            case Place::LevelExit:
                // An exit does not count down, so the counter has to be at 0 already for an advert
                // to be tried.
                profile->SetNLives(0);
                menus::LeaveWithAdChance(finish->fullscreenLoadingPopup.Get(), [done] { ++*done; });
                break;
            case Place::HelpShop:
                helpWatch->OnRelease();
                break;
            case Place::SecretsShop:
                secretsWatch->OnRelease();
                break;
            case Place::SecretsShopInLevel:
                levelSecretsWatch->OnRelease();
                break;
            case Place::SkipLevel:
                skipWatch->OnRelease();
                break;
        }
    }

    // Counts rewards by what the game received. For the secrets shops the gain is divided by one
    // advert's payment, so a double payment reads as 2 and fails the test. The level flow places
    // give no reward and count 0.
    int Rewards() const {
        switch (place) {
            case Place::HelpShop:
                return game->Count("BuyHelpWithAd");
            case Place::SecretsShop:
            case Place::SecretsShopInLevel:
                return (profile->GetNumberOfStars() - startStars) / shell::Game::GetNumberOfSecretForAd();
            case Place::SkipLevel:
                return game->Count("ShowCampaignLevel 0 3");
            default:
                return 0;
        }
    }

    /// The place's screen after its advert: what the player sees next.
    bool OfferStillOpen() const {
        // The screen has to be active together with its parents, as a shop inside a hidden screen
        // is not seen by the player.
        switch (place) {
            case Place::HelpShop:
                return helpShop->Object().ActiveInHierarchy();
            case Place::SecretsShop:
                return secretsShop->Object().ActiveInHierarchy();
            case Place::SecretsShopInLevel:
                // The help shop stays behind it, to spend what was earned.
                return levelSecretsShop->Object().ActiveInHierarchy() &&
                       helpShop->Object().ActiveInHierarchy();
            case Place::SkipLevel:
                return popups->Object().ActiveInHierarchy();
            default:
                return false;
        }
    }

    Place place;
    // Times the level flow went on. It moves at a level start or exit and stays 0 at the rewarding
    // places.
    std::shared_ptr<int> went = std::make_shared<int>(0);
    int startStars = 0;
    menus::GameFinishScreen* finish = nullptr;
    IngameHelpShop* helpShop = nullptr;
    HelpShopWatchVideoButton* helpWatch = nullptr;
    menus::LevelSelectPopup* popups = nullptr;
    LevelSelectInappPopup* secretsShop = nullptr;
    InappShopWatchVideoButton* secretsWatch = nullptr;
    LevelSelectInappPopup* levelSecretsShop = nullptr;
    InappShopWatchVideoButton* levelSecretsWatch = nullptr;
    LevelSelectWatchAdWatchButton* skipWatch = nullptr;
};

// A late fill counts as showing, because the rig has let the networks settle before the advert is
// asked for. One traced case: help shop, EngineNet, skipped. The advert shows but is not earned,
// so no help is bought, and the offer is closed all the same.
TEST(EveryAdvert, TheGameGoesOnWithInputOnAndARewardComesOnceWhenEarned) {
    const Place places[] = {Place::LevelStart,  Place::LevelExit,          Place::HelpShop,
                            Place::SecretsShop, Place::SecretsShopInLevel, Place::SkipLevel};
    const Net nets[] = {Net::BannerNet, Net::PopNet, Net::ClipNet, Net::EngineNet};
    const AdFill fills[] = {AdFill::Ready, AdFill::Empty, AdFill::Failing, AdFill::Skipped, AdFill::Late};
    const char* netNames[] = {"BannerNet", "PopNet", "ClipNet", "EngineNet"};
    for (Place place : places) {
        for (Net net : nets) {
            for (AdFill fill : fills) {
                SCOPED_TRACE(std::string(PlaceName(place)) + " / " + netNames[static_cast<int>(net)] + " / " +
                             host::AdFillName(fill));
                // A new rig for each combination starts with fresh networks, counter and screens.
                Rig rig(place, net, fill);
                const bool engine = net == Net::EngineNet;
                // The engine service shows even what then fails; the others never load it.
                const bool shows = fill == AdFill::Ready || fill == AdFill::Skipped || fill == AdFill::Late ||
                                   (engine && fill == AdFill::Failing);
                // An interstitial counts as watched; only the rewarded video can be left or fail.
                const bool earned =
                    shows && !(engine && (fill == AdFill::Skipped || fill == AdFill::Failing));
                const bool rewarding = place != Place::LevelStart && place != Place::LevelExit;

                rig.Go();
                // One frame is enough for the hold on input to be seen, while the advert has not
                // yet ended.
                rig.host.Step();
                if (shows) {
                    EXPECT_FALSE(rig.game->IsInputEnabled()) << "input waits for the advert";
                    EXPECT_EQ(*rig.went, 0) << "the level flow waits for the advert";
                    EXPECT_EQ(rig.Rewards(), 0) << "no reward before the end";
                }
                rig.Settle();

                EXPECT_TRUE(rig.game->IsInputEnabled());
                if (rewarding) {
                    EXPECT_EQ(rig.Rewards(), earned ? 1 : 0);
                    // The secrets shops stay, so that the player can go on from there. The help
                    // shop and the skip offer close once an advert has shown, earned or not, and
                    // stay when none came.
                    const bool staysOpen =
                        place == Place::SecretsShop || place == Place::SecretsShopInLevel || !shows;
                    EXPECT_EQ(rig.OfferStillOpen(), staysOpen);
                } else {
                    // Holds with and without an advert: the callback counts the one, and the
                    // refused request's own branch the other. A 2 would mean that the level was
                    // started or left twice.
                    EXPECT_EQ(*rig.went, 1) << "the level flow went on once";
                    if (shows) {
                        // A start goes from 1 to 0 and an exit begins at 0; the shown advert sets
                        // either back to 7.
                        EXPECT_EQ(rig.profile->NLives(), 7) << "the counter starts again";
                    }
                }
                // A loading view that is still active is accepted if it is marked to hide when
                // finished.
                EXPECT_FALSE(rig.finish->fullscreenLoadingPopup->Object().ActiveInHierarchy() &&
                             !rig.finish->fullscreenLoadingPopup->hideIfFinished)
                    << "no loading view is left up";
            }
        }
    }
}

}  // namespace
}  // namespace adverts
