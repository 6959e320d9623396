#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/device/adverts.h"

namespace host {

/// What a scripted advert network has to give, set by a test.
enum class AdFill {
    Empty,    ///< never an advert (the default: tests see no adverts unless they ask)
    Ready,    ///< an advert loads and is watched to the end
    Failing,  ///< loading fails (the engine service: showing fails)
    Skipped,  ///< an advert loads, and the player leaves it before the end
    Late,     ///< like Ready, but loading and the end each take `kLateFrames`
};

const char* AdFillName(AdFill fill);

/// Events of the scripted networks come on later frames, as a real network's would: each is
/// due a number of frames ahead and runs in `Poll`, which the headless host calls every frame.
class FrameQueue {
public:
    static constexpr int kLoadFrames = 3;
    static constexpr int kShowFrames = 5;
    static constexpr int kLateFrames = 600;  ///< ten seconds at 60 frames a second

    void After(int frames, std::function<void()> event) { due_.push_back({frames, std::move(event)}); }
    void Poll();
    bool Idle() const { return due_.empty(); }

private:
    struct Due {
        int frames;
        std::function<void()> event;
    };
    std::vector<Due> due_;
};

/// The banner network: two banner views and one interstitial.
class ScriptedBannerNetwork final : public platform::BannerNetwork {
public:
    AdFill fill = AdFill::Empty;
    bool topVisible = false, bottomVisible = false;
    int interstitialsShown = 0;
    bool showing = false;

    void Initialise(const std::string&) override {}
    void CreateBanner(Position, const std::string&) override {}
    void ShowBanner(Position position) override { Visible(position) = true; }
    void HideBanner(Position position) override { Visible(position) = false; }
    void LoadInterstitial(const std::string& unitId) override;
    bool InterstitialReady() const override { return loaded_; }
    void ShowInterstitial() override;
    void OnInterstitialClosed(std::function<void()> callback) override { closed_ = std::move(callback); }
    void OnInterstitialLoaded(std::function<void()> callback) override { loadedCb_ = std::move(callback); }
    void OnInterstitialFailedToLoad(std::function<void()> callback) override {
        failed_ = std::move(callback);
    }

    void Poll() { queue_.Poll(); }
    bool Idle() const { return queue_.Idle(); }

private:
    bool& Visible(Position p) { return p == Position::Top ? topVisible : bottomVisible; }

    FrameQueue queue_;
    bool loaded_ = false;
    std::function<void()> closed_, loadedCb_, failed_;
};

/// The second interstitial network: cache by location, show, and its three events.
class ScriptedInterstitialNetwork final : public platform::InterstitialNetwork {
public:
    AdFill fill = AdFill::Empty;
    int shown = 0;
    int cacheRequests = 0;
    bool showing = false;

    void Initialise(const std::string&, const std::string&) override {}
    void Cache(const std::string& location) override;
    bool IsCached(const std::string& location) const override;
    void Show(const std::string& location) override;
    void OnCached(std::function<void(const std::string&)> callback) override {
        cached_ = std::move(callback);
    }
    void OnFailedToLoad(std::function<void(const std::string&)> callback) override {
        failed_ = std::move(callback);
    }
    void OnClosed(std::function<void(const std::string&)> callback) override {
        closed_ = std::move(callback);
    }

    void Poll() { queue_.Poll(); }
    bool Idle() const { return queue_.Idle(); }

private:
    FrameQueue queue_;
    std::vector<std::string> cachedAt_;
    std::function<void(const std::string&)> cached_, failed_, closed_;
};

/// The video network: placements that load and play.
class ScriptedVideoNetwork final : public platform::VideoNetwork {
public:
    AdFill fill = AdFill::Empty;
    std::vector<std::string> played;
    bool showing = false;

    void Initialise(const std::string& appId, const std::vector<std::string>& placements) override;
    void Load(const std::string& placement) override;
    bool IsAvailable(const std::string& placement) const override;
    void Play(const std::string& placement) override;
    void OnFinished(std::function<void(const std::string&, bool)> callback) override {
        finished_ = std::move(callback);
    }
    void OnInitialised(std::function<void()> callback) override { initialised_ = std::move(callback); }

    void Poll() { queue_.Poll(); }
    bool Idle() const { return queue_.Idle(); }

private:
    FrameQueue queue_;
    std::vector<std::string> available_;
    std::function<void(const std::string&, bool)> finished_;
    std::function<void()> initialised_;
};

/// The engine's advert service: placements ready a few frames after initialising.
class ScriptedEngineAdverts final : public platform::EngineAdverts {
public:
    AdFill fill = AdFill::Empty;
    std::vector<std::string> shown;
    bool showing = false;

    void Initialise(const std::string&, bool) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement, std::function<void(Result)> callback) override;

    void Poll() { queue_.Poll(); }
    bool Idle() const { return queue_.Idle(); }

private:
    FrameQueue queue_;
    bool ready_ = false;
};

}  // namespace host
