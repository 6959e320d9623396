#include "menus/common/popup.h"

#include "menus/common/sounds.h"
#include "platform/scene/scene_object.h"

namespace menus {

void PlayOnce(animation::Fla::SymbolInstance& symbol) {
    symbol.Play(-1, -1, false);
    symbol.update = true;
}

void PlayBackOnce(animation::Fla::SymbolInstance& symbol) {
    const float length = symbol.symbol ? symbol.symbol->GetLength() : 0;
    symbol.PlayReverse(0, length, false);
}

void Popup::OpenPopup(bool sound) {
    closing = false;
    Object().SetActive(true);
    if (auto* s = Symbol()) {
        PlayOnce(*s);
    }
    if (sound) {
        PopupInSound();
    }
}

void Popup::ClosePopup(bool sound) {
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
