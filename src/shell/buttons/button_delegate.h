#pragma once

#include "platform/scene/component.h"

namespace shell {

/// A button's behaviour: the first enabled one on a `ButtonScript`'s object hears its gestures.
/// About ninety small subclasses across the game override `OnRelease` (some `OnBack`) with one
/// operation of the main controller or of their screen.
class ButtonDelegate : public platform::Component {
public:
    virtual void OnTap() {}
    virtual void OnTouch() {}
    virtual void OnRelease() {}
    /// Comes once the release animation after the cancel has ended.
    virtual void OnCancel() {}
    /// The console's back keys on the focused button.
    virtual void OnBack() {}

    // The button clicks, through the sound player; for binding to a button's events in the scene.
    void PlayInSound();
    void PlayOutSound();
};

}  // namespace shell
