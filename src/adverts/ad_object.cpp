/*
 * Counts level starts down to the next interstitial, drives the advert networks and tells the
 * caller when an advert has ended. Start registers handlers with the networks found in the current
 * scene's services; after that the level hooks and ShowViewAd begin adverts, and the networks'
 * handlers end them through EndPending. Interstitials and rewarded videos share the one
 * adWatchedCallback, so a single advert can be pending at a time. The two banner flags remember
 * the last banner asked for, so that Start and ValuesUpdated can repeat the request. When remote
 * settings arrive, the per-platform fields are rewritten first and the provider order is then
 * derived from them.
 */
#include "adverts/ad_object.h"

#include <utility>

#include "animation/library/fla_loader.h"
#include "platform/device/adverts.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/phone.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace adverts {

namespace {

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

// Empty pieces are kept: "PopNet;" gives "PopNet" and an empty piece, and text without the
// separator comes back whole as one piece. ValuesUpdated depends on this, since an empty piece
// names no provider and makes it refuse the list.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> pieces;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(at, begin);
        pieces.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) {
            return pieces;
        }
        // If the separator is the last character, begin now equals the text's size. Both find and
        // substr accept that position, and the last piece comes out empty.
        begin = end + 1;
    }
}

// The services belong to the current scene, so they are looked up at each use and not kept. Null
// means there is no scene.
platform::Services* Services() {
    auto* scene = platform::Scene::CurrentOrNull();
    return scene != nullptr ? &scene->GetServices() : nullptr;
}

}  // namespace

// ---- Settings

AdObject::PlatformKind AdObject::Kind() const {
    // A missing scene or device ends up as the Default kind, like every platform name not matched
    // below. The comparison is exact, case included.
    auto* services = Services();
    const std::string name =
        services != nullptr && services->device != nullptr ? services->device->PlatformName() : "";
    if (name == "iOS" || name == "iPhone" || name == "iPhonePlayer") {
        return PlatformKind::iOS;
    }
    if (name == "Android") {
        return PlatformKind::Android;
    }
    return PlatformKind::Default;
}

bool AdObject::BannersEnabled() const {
    switch (Kind()) {
        case PlatformKind::Android:
            return BannersEnabled_Android;
        case PlatformKind::iOS:
            return BannersEnabled_iOS;
        default:
            return BannersEnabled_Default;
    }
}

const std::string& AdObject::InterstitialPriorities() const {
    switch (Kind()) {
        case PlatformKind::Android:
            return InterstitialPriorities_Android;
        case PlatformKind::iOS:
            return InterstitialPriorities_iOS;
        default:
            return InterstitialPriorities_Default;
    }
}

int AdObject::NInterstitialLives() const {
    switch (Kind()) {
        case PlatformKind::Android:
            return NInterstitialLives_Android;
        case PlatformKind::iOS:
            return NInterstitialLives_iOS;
        default:
            return NInterstitialLives_Default;
    }
}

const char* AdObject::ProviderName(AdProvider provider) {
    switch (provider) {
        case AdProvider::BannerNet:
            return "BannerNet";
        case AdProvider::PopNet:
            return "PopNet";
        case AdProvider::ClipNet:
            return "ClipNet";
        case AdProvider::EngineNet:
            return "EngineNet";
    }
    return "";
}

// Inverts ProviderName by trying each provider, so both directions share one spelling. A new
// provider must join this list as well as the switch above, or its name is refused. "popnet" or "
// PopNet" matches nothing.
std::optional<AdObject::AdProvider> AdObject::ParseProvider(const std::string& name) {
    for (auto p : {AdProvider::BannerNet, AdProvider::PopNet, AdProvider::ClipNet, AdProvider::EngineNet}) {
        if (name == ProviderName(p)) {
            return p;
        }
    }
    return std::nullopt;
}

// Either source is enough. On a console Start sets up no network, and the interstitial, rewarded
// video and banner methods all leave early.
bool AdObject::Console() const {
    if (shell::Game::Switch()) {
        return true;
    }
    auto* services = Services();
    return services != nullptr && services->device != nullptr && services->device->IsConsole();
}

// ---- Start

void AdObject::Start() {
    // The profile's counter starts one above the running kind's lives, on the console too.
    if (auto* game = shell::Game::Shared()) {
        if (auto* profile = game->GetProfile()) {
            profile->interstitialLives = NInterstitialLives();
        }
    }
    if (Console()) {
        return;
    }
    auto* services = Services();
    if (services == nullptr) {
        return;
    }
    if (auto* engine = services->engineAdverts) {
        engine->Initialise(engineGameId, false);
    }
    if (auto* words = services->houseAdvertWords) {
        // Our own adverts speak the player's language, as the rest of the game does.
        words->SetLookup(
            [](const std::string& key) -> const std::string& { return animation::FLALoader::LocText(key); });
    }
    // The networks and the remote settings keep their handlers for later, so these capture a
    // handle and look the object up at each call. Once the object is gone, a late report does
    // nothing to it.
    platform::Handle<AdObject> self = this;
    if (auto* remote = services->remoteSettings) {
        remote->OnUpdated([self] {
            if (auto* ad = self.Get()) {
                ad->ReadRemoteSettings();
                ad->ValuesUpdated();
            }
        });
    }
    // This order holds until ValuesUpdated replaces it with the one in InterstitialPriorities().
    // The two defaults differ: here ClipNet comes last, while kDefaultPriorities puts it second.
    intersitialPriority = {AdProvider::EngineNet, AdProvider::PopNet, AdProvider::BannerNet,
                           AdProvider::ClipNet};
    // The three Init methods use Services() without a null check, so they must stay behind the
    // check above.
    InitClipNet();
    InitBannerNet();
    InitPopNet();
    // The first screen asked for its banner before the views existed, and making them hid both.
    if (topBannerIsVisible) {
        ShowTopBanner();
    } else if (bottomBannerIsVisible) {
        ShowBottomBanner();
    }
}

void AdObject::InitClipNet() {
    auto* clips = Services()->videoNetwork;
    clipNetIds = clipNetIdsSetting;
    if (clips == nullptr) {
        return;
    }
    platform::Handle<AdObject> self = this;
    clips->OnFinished([self](const std::string& placement, bool /*watched*/) {
        auto* ad = self.Get();
        if (ad == nullptr) {
            return;
        }
        // The video network's interstitials never count as watched.
        ad->EndPending(false);
        // Playing used this placement up, so it is requested again for a later interstitial. The
        // first load of every placement happens in the handler below.
        if (auto* c = Services()->videoNetwork) {
            c->Load(placement);
        }
    });
    clips->OnInitialised([self] {
        auto* ad = self.Get();
        auto* c = Services()->videoNetwork;
        if (ad == nullptr || c == nullptr) {
            return;
        }
        for (const auto& id : ad->clipNetIds) {
            c->Load(id);
        }
    });
    // Called after both handlers are registered, so that a network which reports its
    // initialisation at once still finds them and the placements get loaded.
    clips->Initialise(clipNetAppId, clipNetIds);
}

void AdObject::InitBannerNet() {
    auto* banners = Services()->bannerNetwork;
    if (banners == nullptr) {
        return;
    }
    using Position = platform::BannerNetwork::Position;
    banners->Initialise(bannerNetAppId);
    banners->CreateBanner(Position::Top, topBannerUnitId);
    banners->CreateBanner(Position::Bottom, bottomBannerUnitId);
    // Both banners stay hidden until a screen asks for one. Start repeats a request that came
    // earlier.
    banners->HideBanner(Position::Top);
    banners->HideBanner(Position::Bottom);
    platform::Handle<AdObject> self = this;
    banners->OnInterstitialFailedToLoad([] { platform::DebugLog("[ADDEBUG]interstitial.OnAdFailedToLoad"); });
    banners->OnInterstitialClosed([self] {
        platform::DebugLog("[ADDEBUG]interstitial.OnAdClosed");
        if (auto* ad = self.Get()) {
            // Closing counts as watched for this network. PopNet and ClipNet pass false, and
            // EngineNet passes true only for a finished video.
            ad->EndPending(true);
        }
    });
    banners->OnInterstitialLoaded([] {});
    // Requested this once: the network serves at most one interstitial while the game runs.
    banners->LoadInterstitial(interstitialUnitId);
}

void AdObject::InitPopNet() {
    auto* pops = Services()->interstitialNetwork;
    if (pops == nullptr) {
        return;
    }
    pops->Initialise(popNetAppId, popNetAppSignature);
    platform::Handle<AdObject> self = this;
    pops->OnCached([self](const std::string& location) {
        platform::DebugLog("[ADDEBUG]PopNet cached {0}", location);
        // A load reported while the network rests after a failure is not offered to
        // ShowInterstitial.
        if (auto* ad = self.Get(); ad != nullptr && !ad->popNetDisabled) {
            ad->popNetAvailable = true;
        }
    });
    // A failure takes PopNet out of the rotation and starts the timed retry, so that a network
    // without adverts is not asked again at once.
    pops->OnFailedToLoad([self](const std::string& error) {
        platform::DebugLog("[ADDEBUG]PopNet failed to load {0}", error);
        if (auto* ad = self.Get()) {
            ad->popNetAvailable = false;
            ad->popNetDisabled = true;
            ad->StartTask(ad->RetryPopNet());
        }
    });
    pops->OnClosed([self](const std::string& location) {
        platform::DebugLog("[ADDEBUG]PopNet closed {0}", location);
        auto* ad = self.Get();
        if (ad == nullptr) {
            return;
        }
        ad->popNetAvailable = false;
        // While the network rests, RetryPopNet makes the next request itself, so closing an advert
        // must not send one early.
        if (!ad->popNetDisabled) {
            ad->ChachePopNet();
        }
        ad->EndPending(false);
    });
    pops->Cache(kPopNetLocation);
}

// Requests a new advert and withdraws the old one. Until OnCached reports the load,
// popNetAvailable stays false and ShowInterstitial passes on to the next provider.
void AdObject::ChachePopNet() {
    popNetAvailable = false;
    if (auto* pops = Services()->interstitialNetwork) {
        pops->Cache(kPopNetLocation);
    }
}

// A coroutine run by StartTask: it suspends at the wait, so the game goes on during the 160
// seconds. popNetDisabled stays true for that whole time, which keeps both OnCached and OnClosed
// from bringing the network back early.
platform::Task AdObject::RetryPopNet() {
    popNetDisabled = true;
    co_await platform::WaitSeconds{kPopNetRetrySeconds};
    ChachePopNet();
    popNetDisabled = false;
}

// ---- The level counter

int AdObject::Lives() const {
    auto* game = shell::Game::Shared();
    auto* profile = game != nullptr ? game->GetProfile() : nullptr;
    // Without a profile the count reads as full. One decrease then leaves NInterstitialLives(),
    // which is above zero for any count of 1 or more, so no interstitial falls due.
    return profile != nullptr ? profile->NLives() : NInterstitialLives() + 1;
}

void AdObject::SetLives(int lives) {
    auto* game = shell::Game::Shared();
    if (auto* profile = game != nullptr ? game->GetProfile() : nullptr) {
        profile->SetNLives(lives);
    }
}

bool AdObject::LevelStarted(AdWatched watched) {
    const int n = NInterstitialLives();
    // Caps a count left over from a larger setting. If remote settings lower the lives from 7 to 3
    // while the counter stands at 6, it drops to 4 here and to 3 after this start, so the player
    // does not wait out the old spacing.
    if (Lives() > n + 1) {
        SetLives(n + 1);
    }
    return DecreaseLives(std::move(watched), false);
}

// Takes one life and shows an interstitial when none are left. With 7 lives and a counter starting
// at 8, the eighth start brings it to 0 and asks for an advert. True means that an advert is
// showing and watched will be called at its end; on false watched is dropped uncalled and the
// caller goes on by itself.
bool AdObject::DecreaseLives(AdWatched watched, bool restart) {
    const int lives = Lives() - 1;
    SetLives(lives);
    // A restart uses up a life but never shows an advert. If it takes the last one, the count
    // stays at 0 or below, and the next finished or started level asks for the advert instead.
    if (lives > 0 || restart) {
        return false;
    }
    // With no advert to show, the count is left at zero or below, so the next start or finish
    // tries again without a new countdown.
    if (!ShowInterstitial()) {
        return false;
    }
    // The count is refilled to 7, not 8, so after the first advert the next one is due on the
    // seventh start.
    SetLives(NInterstitialLives());
    adWatchedCallback = std::move(watched);
    return true;
}

bool AdObject::LevelRestated(AdWatched watched) {
    return DecreaseLives(std::move(watched), true);
}

// Takes no life: it only catches up on an advert that is already due, because a restart used the
// last life or because no network had one when the level started.
bool AdObject::LevelFinised(AdWatched watched) {
    if (Lives() > 0 || !ShowInterstitial()) {
        return false;
    }
    SetLives(NInterstitialLives());
    adWatchedCallback = std::move(watched);
    return true;
}

// Asks for an interstitial whatever the level counter says, and leaves the counter as it is. Any
// callback still pending is replaced.
bool AdObject::TryToShowIterstitial(AdWatched watched) {
    adWatchedCallback = std::move(watched);
    if (ShowInterstitial()) {
        return true;
    }
    // No advert: the caller goes on, and this callback must not come later with another advert.
    adWatchedCallback = nullptr;
    return false;
}

// ---- Interstitials

bool AdObject::ShowInterstitial() {
    if (Console()) {
        return false;
    }
    // The first provider that can show an advert wins and the rest are not asked. A provider
    // missing from the list is never tried, and an empty list shows nothing.
    for (const AdProvider provider : intersitialPriority) {
        platform::DebugLog("[ADDEBUG]ShowInterstitial {0}", ProviderName(provider));
        bool shown = false;
        switch (provider) {
            case AdProvider::BannerNet:
                shown = ShowBannerNetInterstitial();
                platform::DebugLog("[ADDEBUG]ShowBannerNetInterstitial {0}", TrueFalse(shown));
                break;
            case AdProvider::PopNet:
                shown = ShowPopNetInterstitial();
                platform::DebugLog("[ADDEBUG]ShowPopNetInterstitial {0}", TrueFalse(shown));
                break;
            case AdProvider::ClipNet:
                shown = ShowClipNetInterstitial();
                platform::DebugLog("[ADDEBUG]ShowClipNetInterstitial {0}", TrueFalse(shown));
                break;
            case AdProvider::EngineNet:
                shown = ShowEngineNetInterstitial();
                platform::DebugLog("[ADDEBUG]ShowEngineNetInterstitial {0}", TrueFalse(shown));
                break;
        }
        if (shown) {
            // Input is held only once a network has accepted the advert. EndPending lifts the
            // hold, so every network's closing handler has to reach it, or the game would stay
            // without input.
            HoldInput(true);
            return true;
        }
    }
    return false;
}

bool AdObject::ShowBannerNetInterstitial() {
    auto* banners = Services()->bannerNetwork;
    if (banners == nullptr || !banners->InterstitialReady()) {
        return false;
    }
    banners->ShowInterstitial();
    return true;
}

bool AdObject::ShowPopNetInterstitial() {
    auto* pops = Services()->interstitialNetwork;
    // Availability comes from the flag that the handlers in InitPopNet maintain; the network
    // itself is not asked here.
    if (pops == nullptr || !popNetAvailable) {
        return false;
    }
    pops->Show(kPopNetLocation);
    return true;
}

bool AdObject::ShowClipNetInterstitial() {
    auto* clips = Services()->videoNetwork;
    if (clips == nullptr) {
        return false;
    }
    // Placements are tried in the order of clipNetIds, so a later one plays when the earlier ones
    // are not loaded.
    for (const auto& id : clipNetIds) {
        if (clips->IsAvailable(id)) {
            clips->Play(id);
            return true;
        }
    }
    return false;
}

// Unlike the other three, this network takes its handler with each Show, so the result arrives
// here and not through a handler set up in Start.
bool AdObject::ShowEngineNetInterstitial() {
    auto* engine = Services()->engineAdverts;
    if (engine == nullptr || !engine->IsReady(kVideoPlacement)) {
        return false;
    }
    platform::Handle<AdObject> self = this;
    engine->Show(kVideoPlacement, [self](platform::EngineAdverts::Result result) {
        if (auto* ad = self.Get()) {
            ad->HandleShowResult(result == platform::EngineAdverts::Result::Finished);
        }
    });
    return true;
}

// Ends both kinds of EngineNet advert. EnableInput undoes the DisableInput of ShowViewAd, which is
// separate from the hold that EndPending lifts. It comes first, so that a callback which disables
// input again has the last word.
void AdObject::HandleShowResult(bool finished) {
    if (auto* game = shell::Game::Shared()) {
        game->EnableInput();
    }
    EndPending(finished);
}

void AdObject::HoldInput(bool hold) {
    if (auto* game = shell::Game::Shared()) {
        game->HoldInputForAdvert(hold);
    }
}

void AdObject::EndPending(bool rewarded) {
    // The hold is lifted before the callback, which may give input back or start the next advert.
    HoldInput(false);
    // Cleared before the call: one advert's end calls its callback once, and the callback may
    // start the next advert.
    auto callback = std::move(adWatchedCallback);
    // Moving from the member does not by itself guarantee that it is left empty, so it is cleared
    // explicitly.
    adWatchedCallback = nullptr;
    if (callback) {
        callback(rewarded);
    }
}

// ---- Rewarded video

bool AdObject::IsRewardVideoAvailable() const {
    // Only EngineNet serves rewarded videos, under a placement of its own. An interstitial being
    // ready says nothing about this one.
    if (Console()) {
        return false;
    }
    auto* services = Services();
    auto* engine = services != nullptr ? services->engineAdverts : nullptr;
    return engine != nullptr && engine->IsReady(kRewardedPlacement);
}

void AdObject::ShowViewAd(AdWatched watched) {
    // Without a video the caller still gets its answer, false, at once and before any input is
    // disabled. It can therefore clean up in its callback in every case.
    if (!IsRewardVideoAvailable()) {
        if (watched) {
            watched(false);
        }
        return;
    }
    // Stored before Show, so that the result finds its callback however soon it comes.
    adWatchedCallback = std::move(watched);
    if (auto* game = shell::Game::Shared()) {
        game->DisableInput();
    }
    HoldInput(true);
    platform::Handle<AdObject> self = this;
    // IsRewardVideoAvailable has just found both the services and this network, so neither is
    // checked again.
    Services()->engineAdverts->Show(kRewardedPlacement, [self](platform::EngineAdverts::Result result) {
        if (auto* ad = self.Get()) {
            ad->HandleShowResult(result == platform::EngineAdverts::Result::Finished);
        }
    });
}

// ---- Banners

void AdObject::ShowTopBanner() {
    // The flags are set before the checks below, so the request is remembered even when no banner
    // can be shown yet. At most one of the two is true.
    topBannerIsVisible = true;
    bottomBannerIsVisible = false;
    auto* services = Services();
    if (Console() || !BannersEnabled() || services == nullptr || services->bannerNetwork == nullptr) {
        return;
    }
    services->bannerNetwork->ShowBanner(platform::BannerNetwork::Position::Top);
    services->bannerNetwork->HideBanner(platform::BannerNetwork::Position::Bottom);
}

void AdObject::ShowBottomBanner() {
    topBannerIsVisible = false;
    bottomBannerIsVisible = true;
    auto* services = Services();
    if (Console() || !BannersEnabled() || services == nullptr || services->bannerNetwork == nullptr) {
        return;
    }
    services->bannerNetwork->HideBanner(platform::BannerNetwork::Position::Top);
    services->bannerNetwork->ShowBanner(platform::BannerNetwork::Position::Bottom);
}

void AdObject::HideBanner() {
    topBannerIsVisible = false;
    bottomBannerIsVisible = false;
    auto* services = Services();
    // BannersEnabled() is not asked here, unlike in the two Show methods: a banner that appeared
    // before the setting was turned off must still go away.
    if (Console() || services == nullptr || services->bannerNetwork == nullptr) {
        return;
    }
    services->bannerNetwork->HideBanner(platform::BannerNetwork::Position::Top);
    services->bannerNetwork->HideBanner(platform::BannerNetwork::Position::Bottom);
}

// ---- Remote settings

void AdObject::ReadRemoteSettings() {
    auto* remote = Services()->remoteSettings;
    if (remote == nullptr) {
        return;
    }
    struct Fields {
        const char* suffix;
        bool* banners;
        std::string* priorities;
        int* lives;
    };
    // Each row ties a key suffix to the fields it fills. All three kinds are read, not just the
    // running one, and a key that is absent leaves its field alone.
    const Fields all[] = {
        {"_Android", &BannersEnabled_Android, &InterstitialPriorities_Android, &NInterstitialLives_Android},
        {"_Default", &BannersEnabled_Default, &InterstitialPriorities_Default, &NInterstitialLives_Default},
        {"_iOS", &BannersEnabled_iOS, &InterstitialPriorities_iOS, &NInterstitialLives_iOS},
    };
    for (const auto& f : all) {
        const std::string suffix = f.suffix;
        if (const std::string key = "BannersEnabled" + suffix; remote->Has(key)) {
            *f.banners = remote->GetBool(key, *f.banners);
        }
        if (const std::string key = "InterstitialPriorities" + suffix; remote->Has(key)) {
            *f.priorities = remote->GetString(key, *f.priorities);
        }
        if (const std::string key = "NInterstitialLives" + suffix; remote->Has(key)) {
            const int lives = remote->GetInt(key, *f.lives);
            // A count below 1 would make every level start due for an advert, so it is logged and
            // the field keeps its value, such as 7.
            if (lives >= 1) {
                *f.lives = lives;
            } else {
                platform::DebugLog("remote settings: {0} = {1} is not a count of levels, ignored", key,
                                   lives);
            }
        }
    }
    if (auto* game = shell::Game::Shared()) {
        if (auto* profile = game->GetProfile()) {
            profile->interstitialLives = NInterstitialLives();
        }
    }
}

void AdObject::ValuesUpdated() {
    platform::DebugLog("Values updated");
    const std::string& text = InterstitialPriorities();
    if (!text.empty()) {
        // The list is built aside and installed only when every name is known, so a misspelt one
        // cannot leave half an order behind. "PopNet;EngineNet" gives an order of two, and the
        // other networks are then not tried. An empty setting keeps the current order.
        std::vector<AdProvider> order;
        for (const auto& piece : Split(text, ';')) {
            auto provider = ParseProvider(piece);
            if (!provider) {
                platform::DebugLog("remote settings: \"{0}\" names no advert provider, ignored", text);
                return;
            }
            order.push_back(*provider);
        }
        intersitialPriority = std::move(order);
    }
    // Repeats the banner the current screen last asked for, since the update may have just allowed
    // banners that were off when it asked.
    if (BannersEnabled()) {
        if (topBannerIsVisible) {
            ShowTopBanner();
        } else if (bottomBannerIsVisible) {
            ShowBottomBanner();
        }
    }
}

}  // namespace adverts
