#pragma once

#include <functional>

namespace shell {
class FullscreenLoadingPopup;
}

namespace menus {

/// The advert chance when the player leaves a level: asks the advertising manager for an
/// interstitial; when one runs, the loading popup shows and `next` waits for the advert's end,
/// else `next` runs at once. Whatever the advert network reports, the callback first hides the
/// loading popup and turns input back on, so no screen is left behind a wait that never ends.
/// Without an advertising manager `next` runs at once. `loading` may be none.
void LeaveWithAdChance(shell::FullscreenLoadingPopup* loading, const std::function<void()>& next);

}  // namespace menus
