#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "shell/game/ad_hooks.h"

namespace adverts {

/// The advertising manager, on the main camera's object. It spaces interstitials by the
/// profile's level counter ("Lives"), tries four advert networks in an order that remote
/// settings can change, shows the banners the screens ask for and plays rewarded videos for the
/// shops' watch buttons. Every advert ends in an `AdWatched` callback; the console shows none.
class AdObject final : public shell::AdHooks {
    KEL_COMPONENT(AdObject)
public:
    enum class AdProvider { BannerNet = 0, PopNet = 1, ClipNet = 2, EngineNet = 3 };
    /// The platform kinds whose settings differ.
    enum class PlatformKind { Android, Default, iOS };

    static constexpr const char* kDefaultPriorities = "EngineNet;ClipNet;PopNet;BannerNet";
    /// After a failed load the second network rests this long, in seconds.
    static constexpr float kPopNetRetrySeconds = 160;
    static constexpr const char* kRewardedPlacement = "rewardedVideo";
    static constexpr const char* kVideoPlacement = "video";
    static constexpr const char* kPopNetLocation = "Default";

    // Settings, one field per platform kind; the scene and remote settings may overwrite them.
    bool BannersEnabled_Android = true, BannersEnabled_Default = true, BannersEnabled_iOS = false;
    std::string InterstitialPriorities_Android = kDefaultPriorities,
                InterstitialPriorities_Default = kDefaultPriorities,
                InterstitialPriorities_iOS = kDefaultPriorities;
    int NInterstitialLives_Android = 7, NInterstitialLives_Default = 7, NInterstitialLives_iOS = 7;

    // The networks' identifiers (never shown to the player).
    std::string engineGameId = "1234567";
    std::string bannerNetAppId = "app-pub-0000000000000000~0000000000";
    std::string topBannerUnitId = "app-pub-0000000000000000/0000000001";
    std::string bottomBannerUnitId = "app-pub-0000000000000000/0000000002";
    std::string interstitialUnitId = "app-pub-0000000000000000/0000000003";
    std::string popNetAppId = "000000000000000000000000";
    std::string popNetAppSignature = "0000000000000000000000000000000000000000";
    std::string clipNetAppId = "000000000000000000000000";
    /// The video network's placements: interstitial, default, rewarded, flex-view, flex-feed.
    std::vector<std::string> clipNetIdsSetting = {"INTERST00001", "DEFAULT00001", "REWARDE00001",
                                                  "FLEXVIE00001", "FLEXFEE00001"};

    // State.
    bool topBannerIsVisible = false, bottomBannerIsVisible = false;
    AdWatched adWatchedCallback;
    std::vector<std::string> clipNetIds;
    std::vector<AdProvider> intersitialPriority;
    bool popNetAvailable = false;
    bool popNetDisabled = false;

    /// Which kind's fields apply here, from the device's platform name.
    PlatformKind Kind() const;
    bool BannersEnabled() const;
    const std::string& InterstitialPriorities() const;
    int NInterstitialLives() const;

    static const char* ProviderName(AdProvider provider);
    static std::optional<AdProvider> ParseProvider(const std::string& name);

    bool LevelStarted(AdWatched watched) override;
    bool LevelRestated(AdWatched watched) override;
    bool LevelFinised(AdWatched watched) override;
    bool DecreaseLives(AdWatched watched, bool restart);
    bool ShowInterstitial();
    bool TryToShowIterstitial(AdWatched watched) override;
    bool IsRewardVideoAvailable() const;
    void ShowViewAd(AdWatched watched);
    void ShowTopBanner() override;
    void ShowBottomBanner() override;
    void HideBanner() override;
    static bool AdsEnabled() { return true; }
    /// The remote settings have overwritten the settings fields.
    void ValuesUpdated();

    void Start() override;

private:
    bool Console() const;
    int Lives() const;
    void SetLives(int lives);
    /// The running kind's fields, written from the remote settings' keys of the same names.
    void ReadRemoteSettings();
    /// Holds the game's input off while an advert shows, or lifts the hold at its end.
    void HoldInput(bool hold);
    /// Ends the advert on screen: lifts its hold on input, then calls the pending callback, if
    /// any, and clears it first.
    void EndPending(bool rewarded);

    void InitClipNet();
    void InitBannerNet();
    void InitPopNet();
    void ChachePopNet();
    platform::Task RetryPopNet();

    bool ShowBannerNetInterstitial();
    bool ShowPopNetInterstitial();
    bool ShowClipNetInterstitial();
    bool ShowEngineNetInterstitial();
    void HandleShowResult(bool finished);
};

}  // namespace adverts
