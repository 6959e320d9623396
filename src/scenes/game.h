#pragma once

#include "platform/device/launch.h"
#include "platform/scene/scene.h"

namespace scenes {

/// Builds the game's scene: every object and component, with their references set. The host then
/// wires it and runs its frames.
void BuildGame(platform::Scene& scene, const platform::LaunchOptions& options);

}  // namespace scenes
