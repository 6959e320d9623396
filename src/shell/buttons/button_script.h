#pragma once

#include <glm/glm.hpp>

#include "animation/doors/stage_button.h"
#include "animation/player/symbol_instance.h"
#include "platform/scene/handle.h"
#include "shell/buttons/scene_event.h"

namespace shell {

class ButtonDelegate;

/// Every tappable thing of the game: on an object with the animation player that shows it, it
/// hears the gestures of the main controller's input dispatch (Tap, Touch, Cancel, Release, at
/// world points) and the console controller's keys and focus, plays its press and release
/// animations, and passes the events on to the first enabled `ButtonDelegate` on its object and
/// to the events bound in the scene. Level buttons, rows, scrollers and the board's input button
/// derive from it and handle the gestures themselves.
///
/// Per gesture: idle, tapped (`validTap`, tap animation), then released (`ReleaseAfterFinish`) or
/// cancelled (`CancelAfterFinish`) with the release animation, and idle again when it ends.
class ButtonScript : public animation::StageButton {
    KEL_COMPONENT(ButtonScript)
public:
    // The button symbols' frames, in animation frames: pressed by 7, released by 12.99.
    static constexpr float kTapAnimEnd = 7;
    static constexpr float kReleaseAnimEnd = 12.99f;
    static constexpr float kFocusFrame = 1;
    /// The console focus ring inside the button's symbol, and its length in frames.
    static constexpr const char* kFocusRing = "bubble_selector_anim.xml";
    static constexpr float kFocusRingFrames = 30;

    /// The console focus neighbours above and below.
    platform::Handle<ButtonScript> prevButton;
    platform::Handle<ButtonScript> nextButton;
    /// Raised after a release and after a back action.
    SceneEvent onRelease;
    SceneEvent onBack;
    bool inFocus = false;
    /// The button that takes over a gesture this one gives up, usually a scroller.
    platform::Handle<ButtonScript> parentInput;
    // `userInteractionDisabled` (from `StageButton`): set to give the current gesture up.
    /// A release animation runs; the symbol goes back to rest when it ends.
    bool ReleaseAfterFinish = false;
    /// A cancel's animation runs; the symbol rests and the cancel is reported when it ends.
    bool CancelAfterFinish = false;
    /// The current gesture's Tap was accepted; cleared only by the next Tap.
    bool validTap = false;

    /// The first enabled behaviour among the object's components, in component order, or none.
    ButtonDelegate* GetDelegate() const;
    /// The animation player that shows the button, or none.
    animation::Fla::SymbolInstance* Symbol() const;

    void AnimationFinished() override;

    // Console focus.
    virtual void BecameFocus();
    virtual void ResignFocus();
    /// Runs when the object is deactivated: a pending release stops at rest.
    virtual void ResetOnHide();
    virtual void PlayTapAnim();
    virtual void PlayReleaseAnim();

    // Gestures, at world points.
    virtual void Tap(const glm::vec3& position);
    virtual void Touch(const glm::vec3& position);
    virtual void Cancel(const glm::vec3& position);
    virtual void Release(const glm::vec3& position);

    // Console keys on the focused button. A releases, B and Minus go back, up and down move the
    // focus along `prevButton` and `nextButton`; the rest do nothing here.
    virtual void OnKeyA();
    virtual void OnKeyB();
    virtual void OnKeyX() {}
    virtual void OnKeyY() {}
    virtual void OnKeyMinus();
    virtual void OnKeyPlus() {}
    virtual void OnCursorLeft() {}
    virtual void OnCursorRight() {}
    virtual void OnRightJoysticUp() {}
    virtual void OnRightJoysticDown() {}
    virtual void OnRightJoysticLeft() {}
    virtual void OnRightJoysticRight() {}
    virtual void OnLeftJoysticUp();
    virtual void OnLeftJoysticDown();
    virtual void OnLeftJoysticLeft() {}
    virtual void OnLeftJoysticRight() {}
    virtual void OnCursorUp();
    virtual void OnCursorDown();
    virtual void OnTriggerLeft() {}
    virtual void OnTriggerRight() {}
    virtual void OnLeftJoystick(float /*x*/, float /*y*/) {}
    virtual void OnRightJoystick(float /*x*/, float /*y*/) {}

    void Update() override;
    void OnDisable() override;

protected:
    /// Stops the symbol at time 0 on frame 0.
    void RestSymbol();
    /// The release without a gesture check: animation, flag, behaviour, event.
    void Released();
    /// The back action: the behaviour's `OnBack`, then `onBack`.
    void Back();
    /// Hands the console focus to a neighbour; without one the focus stays.
    static void FocusOn(ButtonScript* button);
};

}  // namespace shell
