#pragma once

#include <glm/glm.hpp>

#include "animation/fade/fade_script.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"

// The older way of browsing levels: a strip of level packs on a spring, pack buttons that open a
// grid of level buttons filled from the own levels whose names start with the pack's chapter, and
// a button back to the packs. No screen of the game leads here; they work where a scene holds them.

namespace menus {

/// The pack strip's scroller: a drag with a rubber band, friction, and a magnet that pulls the
/// nearest pack to the centre.
class LevelPackScroll : public shell::ButtonScript {
    KEL_COMPONENT(LevelPackScroll)
public:
    static constexpr float kFriction = 3;
    static constexpr float kOvershoot = 0.4f;
    static constexpr float kClamp = 0.49f;
    static constexpr float kCameraOffsetX = 36;

    class ScollerArea {
    public:
        float elemSize = 0;
        float velocity = 0;
        float touchVelocity = 0;
        float acceleration = 0;
        float center = 0;
        float magnetStrength = 0.1f;
        bool mactivated = false;

        float Drag(float dt, float delta, float top, float bottom);
        /// One fixed step; x is the nearest pack's signed distance from the centre.
        float Step(float dt, float x, float top, float bottom);
    };

    ScollerArea scroller;
    platform::Handle<platform::SceneObject> levels;  ///< its children are the packs
    bool tapped = false;
    glm::vec3 prevPos{0};

    float Left() const;
    float Right() const;
    /// Moves every pack by `delta` in x.
    void Move(float delta);

    void Start() override;
    void FixedUpdate() override;
    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Cancel(const glm::vec3& position) override;
    void Release(const glm::vec3& position) override;

private:
    void SetPacksDisabled(bool disabled);
};

/// A pack: a tap without much movement opens its level grid.
class LevelpackScript : public shell::ButtonScript {
    KEL_COMPONENT(LevelpackScript)
public:
    static constexpr float kDragLimit = 1;

    platform::Handle<platform::SceneObject> levels;
    platform::Handle<platform::SceneObject> scroll;
    platform::Handle<platform::SceneObject> menu;
    platform::Handle<platform::SceneObject> backToPacks;
    glm::vec3 prevPos{0};
    float totalMove = 0;

    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3& position) override;
};

/// Back from a level grid to the packs.
class BackToLevelPacks : public shell::ButtonDelegate {
    KEL_COMPONENT(BackToLevelPacks)
public:
    platform::Handle<platform::SceneObject> packs;
    platform::Handle<platform::SceneObject> levels;
    platform::Handle<platform::SceneObject> scroll;
    platform::Handle<platform::SceneObject> menu;
    void OnRelease() override;
};

class LevelChapterSelectScript : public platform::Component {
    KEL_COMPONENT(LevelChapterSelectScript)
public:
    platform::Handle<animation::FadeScript> fade;
    void Activate();
};

/// A button of the same generation with no behaviour.
class NextButtonScript : public platform::Component {
    KEL_COMPONENT(NextButtonScript)
};

}  // namespace menus
