#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace shell {

/// What the play screen, the finish screens and the menus ask of the advertising manager
/// (`AdObject`, on the main camera, reached as `Game::GetAd`): the level counter's steps, an
/// interstitial now, and the two banners.
class AdHooks : public platform::Component {
public:
    /// How an advert ended: true when it counts as watched.
    using AdWatched = std::function<void(bool rewarded)>;

    // A true result means an advert is on screen and `watched` comes when it ends; false means
    // none showed, the caller goes on at once and no callback comes.
    /// The counter's step at the start of a campaign or online level.
    virtual bool LevelStarted(AdWatched watched) = 0;
    /// The counter's step at a retry; never shows an advert.
    virtual bool LevelRestated(AdWatched watched) = 0;
    /// The interstitial check when the player leaves a level.
    virtual bool LevelFinised(AdWatched watched) = 0;
    virtual bool TryToShowIterstitial(AdWatched watched) = 0;

    virtual void ShowTopBanner() = 0;
    virtual void ShowBottomBanner() = 0;
    virtual void HideBanner() = 0;
};

}  // namespace shell
