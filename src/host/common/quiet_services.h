#pragma once

#include <string>

#include "platform/device/adverts.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/phone.h"

namespace host {

/// Advert networks that never have an advert ready and never call back.
class NoBannerNetwork final : public platform::BannerNetwork {
public:
    void Initialise(const std::string&) override {}
    void CreateBanner(Position, const std::string&) override {}
    void ShowBanner(Position) override {}
    void HideBanner(Position) override {}
    void LoadInterstitial(const std::string&) override {}
    bool InterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    void OnInterstitialClosed(std::function<void()>) override {}
    void OnInterstitialLoaded(std::function<void()>) override {}
    void OnInterstitialFailedToLoad(std::function<void()>) override {}
};

class NoInterstitialNetwork final : public platform::InterstitialNetwork {
public:
    void Initialise(const std::string&, const std::string&) override {}
    void Cache(const std::string&) override {}
    bool IsCached(const std::string&) const override { return false; }
    void Show(const std::string&) override {}
    void OnCached(std::function<void(const std::string&)>) override {}
    void OnFailedToLoad(std::function<void(const std::string&)>) override {}
    void OnClosed(std::function<void(const std::string&)>) override {}
};

class NoVideoNetwork final : public platform::VideoNetwork {
public:
    void Initialise(const std::string&, const std::vector<std::string>&) override {}
    void Load(const std::string&) override {}
    bool IsAvailable(const std::string&) const override { return false; }
    void Play(const std::string&) override {}
    void OnFinished(std::function<void(const std::string&, bool)>) override {}
    void OnInitialised(std::function<void()>) override {}
};

class NoEngineAdverts final : public platform::EngineAdverts {
public:
    void Initialise(const std::string&, bool) override {}
    bool IsReady(const std::string&) const override { return false; }
    /// Nothing to show: the result comes at once, as failed.
    void Show(const std::string&, std::function<void(Result)> callback) override {
        if (callback) {
            callback(Result::Failed);
        }
    }
};

/// The desktop has nothing to vibrate.
class NoHaptics final : public platform::Haptics {
public:
    void Play(Kind, float) override {}
};

/// Analytics events written to the debug log instead of being sent anywhere.
class LogAnalytics final : public platform::Analytics {
public:
    explicit LogAnalytics(platform::Log& log) : log_(log) {}
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void Event(const std::string& name, const Fields& fields) override;

private:
    platform::Log& log_;
    bool enabled_ = true;
};

/// The console's account check, which succeeds unless told otherwise.
class LocalConsoleAccount final : public platform::ConsoleAccount {
public:
    bool succeed = true;
    int checks = 0;
    int errorsShown = 0;
    bool EnsureNetworkServiceAccount() override {
        ++checks;
        return succeed;
    }
    std::string AccountId() const override { return succeed ? "local-player" : ""; }
    void ShowError() override { ++errorsShown; }
};

/// Device facts the host knows.
class HostDeviceInfo final : public platform::DeviceInfo {
public:
    int maxTextureSize = 4096;
    std::string systemLanguage;
    std::string deviceId;
    bool console = false;
    /// Tests may pretend to be another platform (the advert settings differ by platform).
    std::string platformName = "Linux";
    /// A debug build switches analytics off; tests may play either kind of build.
    bool debugBuild = kDebugBuild;

    int MaxTextureSize() const override { return maxTextureSize; }
    std::string SystemLanguage() const override { return systemLanguage; }
    std::string DeviceId() const override { return deviceId; }
    std::string PlatformName() const override { return platformName; }
    bool IsDebugBuild() const override { return debugBuild; }

#ifdef KEL_DEBUG_BUILD
    static constexpr bool kDebugBuild = true;
#else
    static constexpr bool kDebugBuild = false;
#endif
    bool IsConsole() const override {
        return console;
    }
};

/// The language of a POSIX locale name ("de_DE.UTF-8", "zh_TW") as the game names it; empty
/// for one the game does not know.
std::string LanguageOfLocale(const std::string& locale);
/// The language of the user's locale ($LC_ALL, $LC_MESSAGES, $LANG).
std::string SystemLanguageFromEnvironment();
/// The device id kept in the preferences as "DeviceId", made (and saved) the first time.
std::string DeviceIdFromPreferences(platform::Preferences& preferences);

}  // namespace host
