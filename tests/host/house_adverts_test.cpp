/*
 * Drives HouseAdverts through its two faces, the engine's adverts and the banner network, with
 * hand-fed frame times in place of a real clock. Each test asks for an advert, runs past the load
 * time, shows it and taps at pixels of a 750 by 1334 picture. A tap that closes the card is
 * reported by a following Update, so the tests step one more frame before they read the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/desktop/house_adverts.h"

namespace host {
namespace {

constexpr double kFrame = 1.0 / 60;
const PixelRect kPicture{0, 0, 750, 1334};

// Steps whole frames while the summed time is below the target, so the last step may overshoot by
// part of a frame.
void Advance(HouseAdverts& house, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
        house.Update(kFrame);
    }
}

TEST(HouseAdverts, AdvertsAreReadyOnlyAfterTheyAreAskedForAndEndOnALaterFrame) {
    HouseAdverts house;
    auto& engine = house.Engine();
    engine.Initialise("", false);
    EXPECT_FALSE(engine.IsReady("video"));
    Advance(house, HouseAdverts::kLoadSeconds + kFrame);
    ASSERT_TRUE(engine.IsReady("video"));

    std::vector<platform::EngineAdverts::Result> results;
    engine.Show("video", [&](auto r) { results.push_back(r); });
    EXPECT_TRUE(house.Showing());
    Advance(house, 30);
    EXPECT_TRUE(house.Showing()) << "the card waits for a tap";
    house.Tap({375, 667}, kPicture);
    EXPECT_FALSE(house.Showing());
    EXPECT_TRUE(results.empty()) << "the end is reported on a later frame";
    house.Update(kFrame);
    EXPECT_EQ(results, std::vector{platform::EngineAdverts::Result::Finished});
}

TEST(HouseAdverts, TheClipCountsDownAndCanBeSkippedForNoReward) {
    using Result = platform::EngineAdverts::Result;
    for (const bool skip : {false, true}) {
        HouseAdverts house;
        auto& engine = house.Engine();
        engine.Initialise("", false);
        Advance(house, HouseAdverts::kLoadSeconds + kFrame);
        std::vector<Result> results;
        engine.Show("rewardedVideo", [&](Result r) { results.push_back(r); });
        house.Tap({375, 1200}, kPicture);  // beside the skip button: nothing
        Advance(house, 1);
        EXPECT_TRUE(house.Showing());
        if (skip) {
            // The skip button stands in the lower part of the card, in the middle.
            house.Tap({375, 1334 - 0.5f * (1334 + 760 * 750 / 720.0f) + 100 * 750 / 720.0f}, kPicture);
            house.Update(kFrame);
            EXPECT_EQ(results, std::vector{Result::Skipped});
        } else {
            // One second has already run, so this carries the clip past its end without a tap.
            Advance(house, HouseAdverts::kClipSeconds);
            EXPECT_EQ(results, std::vector{Result::Finished});
        }
        EXPECT_FALSE(house.Showing());
    }
}

TEST(HouseAdverts, TheBannerNetworksInterstitialCloses) {
    HouseAdverts house;
    auto& banners = house.Banners();
    int loaded = 0, closed = 0;
    banners.OnInterstitialLoaded([&] { ++loaded; });
    banners.OnInterstitialClosed([&] { ++closed; });
    banners.LoadInterstitial("");
    Advance(house, HouseAdverts::kLoadSeconds + kFrame);
    EXPECT_EQ(loaded, 1);
    banners.ShowInterstitial();
    house.Tap({10, 10}, kPicture);
    house.Update(kFrame);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(banners.InterstitialReady()) << "one interstitial a load";
}

}  // namespace
}  // namespace host
