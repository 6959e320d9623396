#pragma once

#include <glm/glm.hpp>

#include "platform/scene/scene_object.h"

namespace animation {

class FadeScript;
class FLALoader;

/// The sorting order of a cover's water; its bubble draws just above.
constexpr int kCoverOrder = 30000;

/// Makes a screen's cover under `screen`: the water and the soap-film bubble of the library's
/// `fade_background` and `fade_bubble`, centred on `centre` (stage units) and sized in world
/// units, so that the opening and the ring around it share one measure. The cover stays inactive
/// until a fade runs. None when the library lacks one of its pictures.
FadeScript* BuildCover(FLALoader& loader, platform::SceneObject& screen, glm::vec3 centre);

}  // namespace animation
