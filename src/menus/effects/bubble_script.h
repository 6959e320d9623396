#pragma once

#include <vector>

#include "animation/player/symbol_instance.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_script.h"

namespace menus {

/// Soap bubbles that drift up over a menu screen, swaying, and burst when their life ends or a
/// finger pops them. Each is a copy of the template in the template's layer.
class BubbleScript : public platform::Component {
    KEL_COMPONENT(BubbleScript)
public:
    /// One drifting bubble; positions are in the layer's units.
    struct Bubble {
        Bubble(float min, float max, float Life) : min(min), max(max), Life(Life) {}

        static constexpr float kStartY = -40;
        static constexpr float kPopTime = 0.5f;  ///< seconds of the burst at the end of a life

        float min, max;  ///< the start range in x
        float Life;      ///< base life, seconds
        platform::Handle<animation::Fla::SymbolInstance> bubble;
        float speed = 0;
        float life = 0;  ///< seconds left
        float sx = 0;    ///< start x
        float r = 0;     ///< sway amplitude

        void Restart(float scale, float speedScale);
        void Step(float scale, float speedScale);
        /// Bursts at once (the burst plays, then the bubble starts again).
        void Pop() { life = kPopTime; }
        bool Contains(const glm::vec3& point) const;
    };

    platform::Handle<platform::SceneObject> bubble;  ///< the template, hidden at start
    float scale = 1;
    float speedScale = 1;
    std::vector<Bubble> bubbles;
    int nBubbles = 30;

    virtual float PosXMin() { return -83; }
    virtual float PosXMax() { return 776; }
    virtual float Life() { return 5; }

    void Start() override;
    void Update() override;
};

/// A full-screen button over the bubbles: a tap pops those under the finger (with their sound,
/// counted in the profile) and passes the gesture on to the parent input at once.
class BubblePopper : public shell::ButtonScript {
    KEL_COMPONENT(BubblePopper)
public:
    platform::Handle<BubbleScript> bubbleScript;

    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3&) override {}
    void Cancel(const glm::vec3&) override { userInteractionDisabled = false; }
    void Release(const glm::vec3&) override { userInteractionDisabled = false; }
    void OnEnable() override { userInteractionDisabled = false; }
};

}  // namespace menus
