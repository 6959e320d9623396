#pragma once

#include <glm/glm.hpp>

#include "platform/render/types.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_script.h"

namespace menus {

/// The vertical scroller of a list of rows (the own levels, the online levels): it moves the rows
/// of its `levels` layer between a top and a bottom cover, with momentum, with resistance beyond
/// the first and last row and a spring back once slow. It is the rows' parent input, so a drag
/// that leaves a row moves the list. The rows follow each other down the screen: growing local y
/// of `levels` runs downwards.
class LevelsListScroll : public shell::ButtonScript {
    KEL_COMPONENT(LevelsListScroll)
public:
    /// Momentum: moves and speeds in the layer's units, limits (`bounds`, `elemSize`, the rows' y)
    /// in world units; `bounds` is where the first and last row may rest.
    class ScollerArea {
    public:
        float elemSize = 0.0f;
        float acceleration = 0.0f;  ///< the list's speed, world units a second
        platform::Bounds bounds;
        /// World y of one unit of the layer's local y: negative, as the rows run down the screen.
        float worldPerLocal = -1.0f;

        float Drag(float dt, float delta, float top, float bottom);
        float Step(float dt, float top, float bottom);
    };

    /// Holds the template (child 0) and the rows.
    platform::Handle<platform::SceneObject> levels;
    platform::Handle<platform::SceneObject> coverTop;
    platform::Handle<platform::SceneObject> coverBottom;
    glm::vec3 prevPos{0.0f};
    bool tapped = false;
    ScollerArea scroller;

    /// Measures the rows and the covers again after the rows were rebuilt.
    void Refresh();
    /// Moves every child of `levels` along its local y.
    void Scroll(float dy);
    void UpdateMovement(float dt, float delta, bool updateAcceleration = true);
    /// World y of the first row and of the last.
    float Top() const;
    float Bottom() const;

    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Cancel(const glm::vec3& position) override;
    void Release(const glm::vec3& position) override;
    void Update() override;

private:
    glm::vec3 InLayer(const glm::vec3& world) const;
    void SetRowsTouchable(bool touchable);
};

}  // namespace menus
