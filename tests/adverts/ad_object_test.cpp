/*
 * Checks when the advertising manager shows an interstitial, how an advert's end reaches the
 * caller, and how remote settings and banner requests take effect. Each test scripts what the fake
 * networks will offer, starts the scene with Begin, makes requests, and lets Settle run the frames
 * in which adverts end. A request that returns true promises a later callback; false means that no
 * advert comes and the caller goes on by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "adverts_fixture.h"

namespace adverts {
namespace {

using host::AdFill;
using Provider = AdObject::AdProvider;

// Besides the scene it holds a count of callbacks, so that a test can tell one ending from none or
// from two.
class AdObjectTest : public ::testing::Test, public test::AdsScene {
protected:
    /// Starts a level as the play field does: the callback, when one comes, is counted.
    bool Start() {
        return ad->LevelStarted([this](bool) { ++ended; });
    }
    // Counts attempts by their log line. EngineNet is first in the starting order, so an attempt
    // that finds no advert anywhere passes it once.
    int Tries() const {
        return static_cast<int>(
            std::count_if(host.log.lines.begin(), host.log.lines.end(),
                          [](const std::string& l) { return l == "[ADDEBUG]ShowInterstitial EngineNet"; }));
    }

    int ended = 0;
};

// The counter falls by one at each start, and an advert is tried when it reaches 0. From 8, seven
// starts leave 1 and the eighth shows one and sets 7. Six more starts leave 1 again, and the
// seventh reaches 0 and tries.
TEST_F(AdObjectTest, AFreshPlayerSeesTheFirstInterstitialAtTheEighthStartAndTheNextSevenLater) {
    // The fill is set before Begin, because the networks do their first loads there.
    host.bannerNetwork.fill = AdFill::Ready;
    Begin();
    EXPECT_EQ(profile->NLives(), 8);
    for (int start = 1; start <= 7; ++start) {
        EXPECT_FALSE(Start()) << start;
        EXPECT_EQ(profile->NLives(), 8 - start);
    }
    EXPECT_TRUE(Start());
    EXPECT_EQ(profile->NLives(), 7);
    Settle();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(host.bannerNetwork.interstitialsShown, 1);
    for (int start = 1; start <= 6; ++start) {
        EXPECT_FALSE(Start()) << start;
    }
    // The banner network serves one interstitial a run, and no other network has one.
    EXPECT_FALSE(Start());
    EXPECT_EQ(profile->NLives(), 0);
}

// Two retries take the counter from 2 to 0 without an advert. The exit does not count down; it
// finds 0, shows the advert and sets the counter back to 7, so the second exit has nothing to try.
TEST_F(AdObjectTest, RetriesCountButNeverShowSoTheNextExitTries) {
    host.interstitialNetwork.fill = AdFill::Ready;
    Begin();
    profile->SetNLives(2);
    EXPECT_FALSE(ad->LevelRestated([this](bool) { ++ended; }));
    EXPECT_FALSE(ad->LevelRestated([this](bool) { ++ended; }));
    EXPECT_EQ(profile->NLives(), 0);
    EXPECT_EQ(host.interstitialNetwork.shown, 0);
    EXPECT_TRUE(ad->LevelFinised([this](bool) { ++ended; }));
    EXPECT_EQ(profile->NLives(), 7);
    Settle();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(ad->LevelFinised([this](bool) { ++ended; })) << "an exit above 0 changes nothing";
    EXPECT_EQ(profile->NLives(), 7);
}

// A start from 20 ends at 7, not 19, so a large stored value cannot put adverts off for longer
// than the normal run of starts.
TEST_F(AdObjectTest, AStoredCounterAboveTheLivesIsCutAtTheNextStart) {
    Begin();
    profile->SetNLives(20);
    Start();
    EXPECT_EQ(profile->NLives(), 7);
}

// The counter goes 1, 0 at the start, 0 at the exit, -1 at the retry and -2 at the second start.
// It is not reset without an advert, so starts and exits go on trying at 0 and below.
TEST_F(AdObjectTest, WithNoAdvertAnywhereTheCounterFallsAndEveryStartAndExitTriesAgain) {
    Begin();
    profile->SetNLives(1);
    EXPECT_FALSE(Start());
    EXPECT_FALSE(ad->LevelFinised([this](bool) { ++ended; }));
    EXPECT_FALSE(ad->LevelRestated([this](bool) { ++ended; }));
    EXPECT_FALSE(Start());
    EXPECT_EQ(profile->NLives(), -2);
    EXPECT_EQ(Tries(), 3) << "two starts and an exit tried, the retry did not";
    EXPECT_FALSE(ad->TryToShowIterstitial([this](bool) { ++ended; }));
    // A later advert's end does not call a callback that was told none would come.
    host.bannerNetwork.fill = AdFill::Ready;
    host.bannerNetwork.LoadInterstitial("");
    Settle();
    // This advert has an empty callback of its own, so a rise in the count could come only from
    // one of the refused requests above.
    EXPECT_TRUE(ad->LevelFinised([](bool) {}));
    Settle();
    EXPECT_EQ(ended, 0);
}

// Input must be free by the time the callback runs, because the caller may go on to another screen
// from there. The flag is therefore sampled inside the callback as well as after it.
TEST_F(AdObjectTest, EachNetworksEndingLiftsItsHoldOnInputAndSaysWhetherItCountsAsWatched) {
    struct Case {
        const char* net;
        AdFill fill;
        bool watched;
    };
    const Case cases[] = {
        {"BannerNet", AdFill::Ready, true},    {"PopNet", AdFill::Ready, false},
        {"ClipNet", AdFill::Ready, false},     {"ClipNet", AdFill::Skipped, false},
        {"EngineNet", AdFill::Ready, true},    {"EngineNet", AdFill::Skipped, false},
        {"EngineNet", AdFill::Failing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.net) + " " + host::AdFillName(c.fill));
        // A new scene for each case keeps an advert already served, or a fill set earlier, from
        // deciding the next one.
        test::AdsScene scene;
        const std::string net = c.net;
        (net == "BannerNet" ? scene.host.bannerNetwork.fill
         : net == "PopNet"  ? scene.host.interstitialNetwork.fill
         : net == "ClipNet" ? scene.host.videoNetwork.fill
                            : scene.host.engineAdverts.fill) = c.fill;
        scene.Begin();
        scene.Settle();
        std::vector<bool> results;
        bool heldAtTheEnd = true;
        ASSERT_TRUE(scene.ad->TryToShowIterstitial([&](bool r) {
            results.push_back(r);
            heldAtTheEnd = scene.game->inputHeld;
        }));
        EXPECT_TRUE(scene.game->inputHeld) << "the advert holds input while it shows";
        scene.Settle();
        // Comparing the whole list checks the number of calls too: a second callback would fail
        // even with the right value.
        EXPECT_EQ(results, std::vector<bool>{c.watched});
        EXPECT_FALSE(heldAtTheEnd) << "the hold is lifted before the callback gives input back";
        EXPECT_TRUE(scene.game->IsInputEnabled());
    }
}

// No frame runs between the request and the check, so the answer has to come from inside the call
// itself.
TEST_F(AdObjectTest, TheRewardedVideoCallsBackFalseAtOnceWhenNotReady) {
    Begin();
    std::vector<bool> results;
    ad->ShowViewAd([&results](bool r) { results.push_back(r); });
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(game->IsInputEnabled());
}

TEST_F(AdObjectTest, TheSecondNetworkRestsAfterAFailedLoadAndTriesAgain) {
    host.interstitialNetwork.fill = AdFill::Failing;
    Begin();
    Settle();
    EXPECT_TRUE(ad->popNetDisabled);
    EXPECT_EQ(host.interstitialNetwork.cacheRequests, 1);
    // The network is ready from here on, but the first run of frames stops one second short of the
    // rest, so no request may come yet. The next 20 frames add two seconds and pass its end by
    // one, which brings the second request.
    host.interstitialNetwork.fill = AdFill::Ready;
    // Frames count for at most a tenth of a second.
    host.Step(static_cast<int>(AdObject::kPopNetRetrySeconds * 10) - 10, 0.1f);
    EXPECT_EQ(host.interstitialNetwork.cacheRequests, 1);
    host.Step(20, 0.1f);
    EXPECT_EQ(host.interstitialNetwork.cacheRequests, 2);
    Settle();
    EXPECT_FALSE(ad->popNetDisabled);
    EXPECT_TRUE(ad->popNetAvailable);
}

// ---- Remote settings and banners

TEST_F(AdObjectTest, TheStartOrderHoldsUntilARemoteUpdateAndABadPieceChangesNothing) {
    Begin();
    const std::vector<Provider> start = {Provider::EngineNet, Provider::PopNet, Provider::BannerNet,
                                         Provider::ClipNet};
    EXPECT_EQ(ad->intersitialPriority, start);
    struct Case {
        const char* text;
        std::vector<Provider> order;
    };
    const std::vector<Provider> byText = {Provider::EngineNet, Provider::ClipNet, Provider::PopNet,
                                          Provider::BannerNet};
    // The cases share one scene, so each starts from the order the last one left. The empty piece
    // after "EngineNet;" and the unknown name "Nothing" each reject their whole text and keep the
    // first case's order, not the starting one. The last case shows that a valid list may name
    // fewer than four networks.
    const Case cases[] = {
        {"EngineNet;ClipNet;PopNet;BannerNet", byText},
        {"EngineNet;", byText},
        {"ClipNet;Nothing", byText},
        {"BannerNet;PopNet", {Provider::BannerNet, Provider::PopNet}},
    };
    for (const auto& c : cases) {
        host.remoteSettings->Set("InterstitialPriorities_Default", c.text);
        host.Step();
        EXPECT_EQ(ad->intersitialPriority, c.order) << c.text;
    }
    EXPECT_TRUE(host.log.Contains("Values updated"));
}

// All three values arrive in one update. The word and the negative number are refused and the
// defaults stay, while the valid 4 beside them is still taken.
TEST_F(AdObjectTest, MalformedRemoteValuesAreLoggedAndChangeNothing) {
    Begin();
    host.remoteSettings->Set("BannersEnabled_Default", "perhaps");
    host.remoteSettings->Set("NInterstitialLives_Default", "-3");
    host.remoteSettings->Set("NInterstitialLives_Android", "4");
    host.Step();
    EXPECT_TRUE(ad->BannersEnabled_Default);
    EXPECT_EQ(ad->NInterstitialLives_Default, 7);
    EXPECT_EQ(ad->NInterstitialLives_Android, 4);
    EXPECT_TRUE(host.log.Contains("perhaps"));
    EXPECT_TRUE(host.log.Contains("NInterstitialLives_Default"));
}

TEST_F(AdObjectTest, AnUpdateShowsTheBannerTheScreensLastAskedFor) {
    Begin();
    ad->ShowBottomBanner();
    EXPECT_TRUE(host.bannerNetwork.bottomVisible);
    host.bannerNetwork.bottomVisible = false;  // as if the network had dropped it
    // True is already the value in force, so it is the update itself, not a change of setting,
    // that brings the banner back.
    host.remoteSettings->Set("BannersEnabled_Default", "true");
    host.Step();
    EXPECT_TRUE(host.bannerNetwork.bottomVisible);
    EXPECT_FALSE(host.bannerNetwork.topVisible);
    // Hiding replaces the remembered request, so the next update has no banner to bring back.
    ad->HideBanner();
    host.remoteSettings->Set("BannersEnabled_Default", "true");
    host.Step();
    EXPECT_FALSE(host.bannerNetwork.bottomVisible || host.bannerNetwork.topVisible);
}

TEST_F(AdObjectTest, TheBannerAskedForBeforeTheNetworksAreUpShowsOnceTheyAre) {
    // The main menu is the first screen, and it asks for the top banner before the manager starts.
    ad->ShowTopBanner();
    Begin();
    EXPECT_TRUE(host.bannerNetwork.topVisible);
    EXPECT_FALSE(host.bannerNetwork.bottomVisible);
}

TEST(AdObjectPlatforms, PhonesWithoutBannersAndTheConsoleOnlyRememberThem) {
    for (const bool console : {false, true}) {
        SCOPED_TRACE(console ? "console" : "iPhone");
        test::AdsScene scene;
        scene.host.engineAdverts.fill = AdFill::Ready;
        if (console) {
            scene.host.device.console = true;
        } else {
            scene.host.device.platformName = "iPhone";
        }
        // The device and the main controller each have their own console flag; both are set before
        // Begin, so that the manager starts with them in agreement.
        scene.game->console = console;
        scene.Begin();
        scene.Settle();
        scene.ad->ShowTopBanner();
        EXPECT_TRUE(scene.ad->topBannerIsVisible);
        EXPECT_FALSE(scene.host.bannerNetwork.topVisible);
        EXPECT_EQ(scene.ad->IsRewardVideoAvailable(), !console);
        if (console) {
            EXPECT_TRUE(scene.ad->intersitialPriority.empty());
            EXPECT_FALSE(scene.ad->ShowInterstitial());
            // One start takes the counter from 1 to 0, where a phone would try an advert. It stays
            // at 0 here although the engine network is ready.
            scene.profile->SetNLives(1);
            EXPECT_FALSE(scene.ad->LevelStarted([](bool) {}));
            EXPECT_EQ(scene.profile->NLives(), 0) << "the counter still counts";
            EXPECT_TRUE(scene.host.engineAdverts.shown.empty());
        }
    }
}

}  // namespace
}  // namespace adverts
