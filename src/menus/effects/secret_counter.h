#pragma once

#include "animation/player/symbol_instance.h"
#include "animation/player/symbol_instance_delegate.h"
#include "animation/text/text_instance.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace menus {

/// The player's secrets on screen: a number that counts to a new value over half a second while
/// its bubble icon hops once for every unit counted.
class SecretCounter : public platform::Component {
    KEL_COMPONENT(SecretCounter)
public:
    static constexpr float kHopFrames = 7;

    int targetValue = 0;
    int value = 0;
    int startValue = 0;
    float animTime = 0.5f;
    float animTimer = 0;  ///< seconds left of the count; 0 when idle
    platform::Handle<animation::Fla::TextInstance> counter;

    void SetNumberWithoutAnim(int n);
    void SetNumber(int n);

    void Start() override;
    void Update() override;

private:
    void ShowValue();
};

/// A text that floats up for a while and is then removed.
class FloatingText : public platform::Component {
    KEL_COMPONENT(FloatingText)
public:
    float lifetime = 2;  ///< seconds
    float speed = 8;     ///< world units a second

    void Update() override;
};

/// Hides its object when the animation of the object's symbol ends.
class DeactivateAfterAnimFinishScript : public animation::Fla::SymbolInstanceDelegate {
    KEL_COMPONENT(DeactivateAfterAnimFinishScript)
public:
    void AnimationFinished() override;
};

}  // namespace menus
