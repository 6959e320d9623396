#pragma once

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace animation {

class StageButton;

/// The root of the animated screen tree: the button hit test, the walk that hands out sorting
/// orders, and per-frame counters of the animation work.
class Stage final : public platform::Component {
    KEL_COMPONENT(Stage)
public:
    // Counters shared by every player; cleared when the scene ends.
    static int NSpriteModified, NSymbolRendered, NSymbolUpdated;
    static int MaxNSpriteModified, MaxNSymbolRendered, MaxNSymbolUpdated;
    static int NDuplicatedUpdate;
    static int UpdateFrame;
    static int OrderID;  ///< the running order handed to the sprites of expanded frames

    bool ResetMaxStats = false;
    bool LogStats = false;

    /// The first enabled button under the stage, in hierarchy order, whose drawn bounds hold the
    /// world point (minimum inclusive, maximum exclusive; x and y only).
    StageButton* Select(const glm::vec2& position) const;
    /// Gives the object's renderer, of any kind, the order.
    static void SetSortingOrder(platform::SceneObject& go, int idx);
    /// Hands descending orders to a subtree; returns the next free number.
    static int Sort(platform::SceneObject& go, int idx);
    /// Shows every layer child of the stage at `time`.
    void UpdateFla(float time);
    static void ResetStatics();

    void Awake() override;
    void Update() override;
};

}  // namespace animation
