#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace puzzle {

/// A face with a shadow: a copy of the piece drawn under it from a template of its own. The board
/// makes it once per piece life and the face keeps it beside the piece.
class Shadowed {
public:
    virtual ~Shadowed() = default;
    platform::Handle<platform::SceneObject> shadow;
};

}  // namespace puzzle
