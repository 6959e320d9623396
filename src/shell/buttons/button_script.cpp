/*
 * Turns gestures and console keys into symbol animations and calls on the object's delegate. Tap
 * decides whether a gesture counts, and Touch, Cancel and Release ignore one that was refused. A
 * release reaches the delegate at once, whereas a cancel is reported from AnimationFinished. The
 * A, B and Minus keys bypass the tap check and go straight to Released or Back.
 */
#include "shell/buttons/button_script.h"

#include <cmath>

#include "platform/scene/scene.h"
#include "shell/buttons/button_delegate.h"
#include "shell/game/game.h"

namespace shell {

ButtonDelegate* ButtonScript::GetDelegate() const {
    for (const auto& c : Object().Components()) {
        if (auto* d = dynamic_cast<ButtonDelegate*>(c.get()); d != nullptr && d->Enabled()) {
            return d;
        }
    }
    return nullptr;
}

animation::Fla::SymbolInstance* ButtonScript::Symbol() const {
    return Object().Get<animation::Fla::SymbolInstance>();
}

void ButtonScript::RestSymbol() {
    if (animation::Fla::SymbolInstance* s = Symbol()) {
        s->StopAnimation();
        s->playbackTime = 0;
        s->firstFrame = 0;
        s->update = true;
    }
}

// ---- Animations

void ButtonScript::PlayTapAnim() {
    if (animation::Fla::SymbolInstance* s = Symbol()) {
        s->Play(0, kTapAnimEnd, false);
    }
}

void ButtonScript::PlayReleaseAnim() {
    if (animation::Fla::SymbolInstance* s = Symbol()) {
        s->Play(0, kReleaseAnimEnd, false);
    }
}

void ButtonScript::AnimationFinished() {
    // A finished tap animation arrives with neither flag set, so the symbol stays on its pressed
    // frame until the gesture ends.
    if (ReleaseAfterFinish) {
        RestSymbol();
        ReleaseAfterFinish = false;
    }
    if (CancelAfterFinish) {
        RestSymbol();
        // Cleared before the call, so the delegate already sees the button at rest.
        CancelAfterFinish = false;
        if (ButtonDelegate* d = GetDelegate()) {
            d->OnCancel();
        }
    }
}

void ButtonScript::ResetOnHide() {
    if (ReleaseAfterFinish) {
        RestSymbol();
        ReleaseAfterFinish = false;
    }
}

void ButtonScript::OnDisable() {
    ResetOnHide();
}

// ---- Gestures

void ButtonScript::Tap(const glm::vec3& /*position*/) {
    // Cleared before the early return, so the rest of a refused gesture is ignored as well.
    validTap = false;
    if (animation::Fla::SymbolInstance* s = Symbol(); s != nullptr && s->playing) {
        return;  // the last gesture's animation still plays
    }
    PlayTapAnim();
    if (ButtonDelegate* d = GetDelegate()) {
        d->OnTap();
    }
    validTap = true;
}

void ButtonScript::Touch(const glm::vec3& /*position*/) {
    if (!validTap) {
        return;
    }
    if (ButtonDelegate* d = GetDelegate()) {
        d->OnTouch();
    }
}

void ButtonScript::Cancel(const glm::vec3& /*position*/) {
    if (!validTap) {
        return;
    }
    PlayReleaseAnim();
    // Only marks the cancel; the delegate hears of it when the release animation ends.
    CancelAfterFinish = true;
}

void ButtonScript::Release(const glm::vec3& /*position*/) {
    if (validTap) {
        Released();
    }
}

void ButtonScript::Released() {
    PlayReleaseAnim();
    // Set before the delegate runs, because OnRelease may hide this button, and ResetOnHide rests
    // the symbol only if it finds the flag.
    ReleaseAfterFinish = true;
    if (ButtonDelegate* d = GetDelegate()) {
        d->OnRelease();
    }
    onRelease.Invoke();
}

void ButtonScript::Back() {
    if (ButtonDelegate* d = GetDelegate()) {
        d->OnBack();
    }
    onBack.Invoke();
}

// ---- Console focus and keys

void ButtonScript::BecameFocus() {
    inFocus = true;
    if (animation::Fla::SymbolInstance* s = Symbol()) {
        s->SetFirstFrame(kFocusFrame);
    }
}

void ButtonScript::ResignFocus() {
    if (animation::Fla::SymbolInstance* s = Symbol()) {
        s->SetFirstFrame(0);
    }
    inFocus = false;
}

void ButtonScript::Update() {
    if (!inFocus) {
        return;
    }
    if (animation::Fla::SymbolInstance* s = Symbol()) {
        // The ring's frame comes from the clock, not from when focus arrived, and wraps at its
        // length: a running count of 75 frames shows frame 15.
        const auto frame =
            static_cast<float>(std::fmod(platform::Time().time * s->kFramesPerSecond, kFocusRingFrames));
        s->SetSymbolFrameForce(kFocusRing, frame);
    }
}

void ButtonScript::FocusOn(ButtonScript* button) {
    // A button without that neighbour keeps the focus: a console player has nothing else to
    // bring it back with.
    if (button == nullptr) {
        return;
    }
    // The change goes through the game object rather than calling BecameFocus here; with no game
    // published, focus stays put.
    if (Game* game = Game::Shared()) {
        game->FocusOnButton(button);
    }
}

void ButtonScript::OnKeyA() {
    Released();
}

void ButtonScript::OnKeyB() {
    Back();
}

void ButtonScript::OnKeyMinus() {
    Back();
}

void ButtonScript::OnLeftJoysticUp() {
    FocusOn(prevButton.Get());
}

void ButtonScript::OnLeftJoysticDown() {
    FocusOn(nextButton.Get());
}

void ButtonScript::OnCursorUp() {
    FocusOn(prevButton.Get());
}

void ButtonScript::OnCursorDown() {
    FocusOn(nextButton.Get());
}

}  // namespace shell
