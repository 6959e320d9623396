/*
 * Opens and closes the overlay around one symbol: Show activates the object and plays it forwards,
 * while Hide plays it backwards and leaves deactivation to AnimationFinished.
 */
#include "shell/buttons/fullscreen_loading_popup.h"

#include "shell/game/game.h"

namespace shell {

void FullscreenLoadingPopup::Show() {
    if (Game* game = Game::Shared()) {
        game->DisableInput();
    }
    // Drops a close still in progress, so its end cannot hide the reopened overlay.
    hideIfFinished = false;
    if (secretCounter) {
        secretWasVisible = secretCounter->ActiveSelf();
        secretCounter->SetActive(false);
    }
    if (anim) {
        anim->Play(true);
    }
    Object().SetActive(true);
    if (auto* s = Object().Get<animation::Fla::SymbolInstance>()) {
        s->Play();
        s->Refresh();
    }
}

void FullscreenLoadingPopup::Hide() {
    if (Game* game = Game::Shared()) {
        game->EnableInput();
    }
    if (secretCounter) {
        secretCounter->SetActive(secretWasVisible);
    }
    hideIfFinished = true;
    if (auto* s = Object().Get<animation::Fla::SymbolInstance>()) {
        s->PlayReverse(-1, -1, false);
    }
}

void FullscreenLoadingPopup::AnimationFinished() {
    // The opening animation's end is ignored because the flag is unset.
    if (hideIfFinished) {
        hideIfFinished = false;
        Object().SetActive(false);
    }
}

}  // namespace shell
