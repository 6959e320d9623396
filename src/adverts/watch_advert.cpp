/*
 * Runs one watch-an-advert offer, from choosing the advert to a single report of its end through a
 * flag shared by the callbacks.
 */
#include "adverts/watch_advert.h"

#include <memory>

#include "adverts/ad_object.h"
#include "shell/game/game.h"

namespace adverts {

// Null when no game runs or when its advert manager is not an `AdObject`.
AdObject* SharedAd() {
    auto* game = shell::Game::Shared();
    return game != nullptr ? dynamic_cast<AdObject*>(game->GetAd()) : nullptr;
}

bool WatchAdvert(const std::function<void()>& prepare, const std::function<void(bool rewarded)>& rewarded) {
    AdObject* ad = SharedAd();
    if (ad == nullptr) {
        return false;
    }
    // An advert that ends at once must not leave its loading view up behind it.
    auto ended = std::make_shared<bool>(false);
    // Copies of this callback share one flag through the pointer, so a second end report is
    // dropped.
    auto end = [ended, rewarded](bool earned) {
        if (*ended) {
            return;
        }
        *ended = true;
        rewarded(earned);
    };
    if (ad->IsRewardVideoAvailable()) {
        // Comes first, as the video could report its end from inside the next call.
        prepare();
        ad->ShowViewAd(end);
        return true;
    }
    if (!ad->TryToShowIterstitial([end](bool /*watched*/) { end(true); })) {
        return false;
    }
    if (!*ended) {
        prepare();
    }
    return true;
}

}  // namespace adverts
