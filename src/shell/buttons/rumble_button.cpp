/*
 * Shows the choice by frame and the focus by layer, so either can change without disturbing the
 * other.
 */
#include "shell/buttons/rumble_button.h"

#include "shell/buttons/button_delegate.h"

namespace shell {

void RumbleButton::Select() {
    if (animation::Fla::SymbolInstance* s = Symbol()) {
        // With `firstFrame` 4, the chosen look is frame 5, and Deselect returns to 4.
        s->SetFirstFrame(firstFrame + 1);
    }
}

void RumbleButton::Deselect() {
    if (animation::Fla::SymbolInstance* s = Symbol()) {
        s->SetFirstFrame(firstFrame);
    }
}

void RumbleButton::BecameFocus() {
    if (animation::Fla::SymbolInstance* s = Symbol()) {
        s->SetLayerVisible(kSelectLayer, true);
    }
}

void RumbleButton::ResignFocus() {
    if (animation::Fla::SymbolInstance* s = Symbol()) {
        s->SetLayerVisible(kSelectLayer, false);
    }
}

void RumbleButton::ResetOnHide() {
    // The symbol is not rested, since going to frame 0 would lose the displayed choice.
    ReleaseAfterFinish = false;
}

void RumbleButton::AnimationFinished() {
    ReleaseAfterFinish = false;
    if (CancelAfterFinish) {
        CancelAfterFinish = false;
        if (ButtonDelegate* d = GetDelegate()) {
            d->OnCancel();
        }
    }
}

}  // namespace shell
