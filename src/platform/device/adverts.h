#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// A network of banners at the top or bottom of the screen and one interstitial.
class BannerNetwork {
public:
    enum class Position { Top, Bottom };
    virtual ~BannerNetwork() = default;
    virtual void Initialise(const std::string& appId) = 0;
    /// Makes the banner view of a position, of the standard banner size, and asks for its advert.
    virtual void CreateBanner(Position position, const std::string& unitId) = 0;
    virtual void ShowBanner(Position position) = 0;
    virtual void HideBanner(Position position) = 0;
    /// Asks for the one interstitial; its load ends in `OnInterstitialLoaded` or `...FailedToLoad`.
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool InterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    /// Called when an interstitial closes.
    virtual void OnInterstitialClosed(std::function<void()> callback) = 0;
    virtual void OnInterstitialLoaded(std::function<void()> callback) = 0;
    virtual void OnInterstitialFailedToLoad(std::function<void()> callback) = 0;
};

/// A second interstitial network: cache, show, and events for cached, failed and closed.
class InterstitialNetwork {
public:
    virtual ~InterstitialNetwork() = default;
    virtual void Initialise(const std::string& appId, const std::string& appSignature) = 0;
    virtual void Cache(const std::string& location) = 0;
    virtual bool IsCached(const std::string& location) const = 0;
    virtual void Show(const std::string& location) = 0;
    virtual void OnCached(std::function<void(const std::string&)> callback) = 0;
    virtual void OnFailedToLoad(std::function<void(const std::string&)> callback) = 0;
    virtual void OnClosed(std::function<void(const std::string&)> callback) = 0;
};

/// A video network with named placements.
class VideoNetwork {
public:
    virtual ~VideoNetwork() = default;
    virtual void Initialise(const std::string& appId, const std::vector<std::string>& placements) = 0;
    virtual void Load(const std::string& placement) = 0;
    virtual bool IsAvailable(const std::string& placement) const = 0;
    virtual void Play(const std::string& placement) = 0;
    /// (placement, watched to the end)
    virtual void OnFinished(std::function<void(const std::string&, bool)> callback) = 0;
    virtual void OnInitialised(std::function<void()> callback) = 0;
};

/// The engine's own advert service: is-ready and show by placement, with a result.
class EngineAdverts {
public:
    enum class Result { Finished, Skipped, Failed };
    virtual ~EngineAdverts() = default;
    virtual void Initialise(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, std::function<void(Result)> callback) = 0;
};

/// The words of the adverts that the game makes itself (the desktop's house adverts): the host
/// asks for them by key when it draws, and the game answers from its language table. The words
/// are the table's own (or the key itself), kept until the language changes, so that drawing a
/// steady frame copies nothing.
class HouseAdvertWords {
public:
    using Lookup = std::function<const std::string&(const std::string& key)>;
    virtual ~HouseAdvertWords() = default;
    virtual void SetLookup(Lookup lookup) = 0;
};

}  // namespace platform
