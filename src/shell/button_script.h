#pragma once

#include <glm/glm.hpp>

#include "animation/doors/stage_button.h"
#include "platform/scene/component.h"

namespace shell {

/// The behaviour of a plain button: the first enabled one on the button's object hears its events.
class ButtonDelegate : public platform::Component {
public:
    virtual void OnTap() {}
    virtual void OnTouch() {}
    virtual void OnRelease() {}
    virtual void OnCancel() {}
    virtual void OnBack() {}
};

/// Every tappable thing: the input dispatch hands it the gesture, in world coordinates. Buttons
/// that handle a whole area themselves (the board's input, lists, scrollers) override the four
/// gesture events.
class ButtonScript : public animation::StageButton {
public:
    virtual void Tap(const glm::vec3& /*position*/) {}
    virtual void Touch(const glm::vec3& /*position*/) {}
    virtual void Cancel(const glm::vec3& /*position*/) {}
    virtual void Release(const glm::vec3& /*position*/) {}
};

}  // namespace shell
