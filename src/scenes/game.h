#pragma once

#include <string>

#include "platform/device/launch.h"
#include "platform/scene/scene.h"

namespace scenes {

/// Builds the game's scene: every object and component, with their references set. The host then
/// wires it and runs its frames. Returns why the game cannot start (damaged content); empty when
/// it can.
std::string BuildGame(platform::Scene& scene, const platform::LaunchOptions& options);

}  // namespace scenes
