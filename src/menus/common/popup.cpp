/*
 * Runs a popup through open, closing and closed around the playback of one symbol. OpenPopup and
 * ClosePopup start the playback, and AnimationFinished reads `closing` to tell which end was
 * reached. The back key is taken before the object shows and handed back as soon as closing
 * starts, not when it ends.
 */
#include "menus/common/popup.h"

#include "menus/common/sounds.h"
#include "platform/scene/scene_object.h"
#include "shell/game/game.h"

namespace menus {

void PlayOnce(animation::Fla::SymbolInstance& symbol) {
    symbol.Play(-1, -1, false);
    symbol.update = true;
}

void PlayBackOnce(animation::Fla::SymbolInstance& symbol) {
    const float length = symbol.symbol ? symbol.symbol->GetLength() : 0;
    symbol.PlayReverse(0, length, false);
}

void Popup::TakeBackKey() {
    auto* game = shell::Game::Shared();
    // Opening twice must not save the popup's own key as the one beneath, or closing would hand
    // the key back to itself.
    if (game == nullptr || !backKey || game->GetBackButton() == backKey.Get()) {
        return;
    }
    backBeneath_ = game->GetBackButton();
    game->SetBackButton(backKey.Get());
}

void Popup::ReturnBackKey() {
    auto* game = shell::Game::Shared();
    // Something else may have taken the key since; then its button stays.
    if (game != nullptr && backKey && game->GetBackButton() == backKey.Get()) {
        game->SetBackButton(backBeneath_.Get());
    }
    backBeneath_ = nullptr;
}

void Popup::OpenPopup(bool sound) {
    closing = false;
    TakeBackKey();
    Object().SetActive(true);
    if (auto* s = Symbol()) {
        PlayOnce(*s);
    }
    if (sound) {
        PopupInSound();
    }
}

void Popup::ClosePopup(bool sound) {
    ReturnBackKey();
    if (sound) {
        PopupOutSound();
    }
    auto* s = Symbol();
    if (s == nullptr || !Object().ActiveInHierarchy()) {
        // Nothing to play backwards: close at once.
        closing = false;
        Object().SetActive(false);
        Closed();
        return;
    }
    closing = true;
    PlayBackOnce(*s);
}

bool Popup::IsOpen() const {
    return Object().ActiveInHierarchy() && !closing;
}

void Popup::AnimationFinished() {
    if (closing) {
        closing = false;
        Object().SetActive(false);
        Closed();
    } else {
        Opened();
    }
}

}  // namespace menus
