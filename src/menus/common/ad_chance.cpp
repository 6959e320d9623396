/*
 * Holds back `next` until an advert ends, or runs it directly when none is shown.
 */
#include "menus/common/ad_chance.h"

#include <memory>

#include "platform/scene/handle.h"
#include "shell/buttons/fullscreen_loading_popup.h"
#include "shell/game/ad_hooks.h"
#include "shell/game/game.h"

namespace menus {

void LeaveWithAdChance(shell::FullscreenLoadingPopup* loading, const std::function<void()>& next) {
    auto* game = shell::Game::Shared();
    shell::AdHooks* ad = game != nullptr ? game->GetAd() : nullptr;
    if (ad == nullptr) {
        next();
        return;
    }
    // The popup may be gone by the time the advert ends, so the callback goes through a handle and
    // tests it.
    platform::Handle<shell::FullscreenLoadingPopup> popup = loading;
    // Shared with the callback, which may run before LevelFinised returns; showing the popup after
    // that would leave nothing to hide it.
    auto ended = std::make_shared<bool>(false);
    const bool showing = ad->LevelFinised([popup, next, ended](bool /*rewarded*/) {
        *ended = true;
        if (auto* p = popup.Get()) {
            p->Hide();
        }
        if (auto* g = shell::Game::Shared()) {
            g->EnableInput();
        }
        next();
    });
    if (!showing) {
        next();
        return;
    }
    if (loading != nullptr && !*ended) {
        if (auto* symbol = loading->Get<animation::Fla::SymbolInstance>()) {
            symbol->SetEnabled(true);
        }
        loading->Show();
    }
}

}  // namespace menus
