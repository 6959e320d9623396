#pragma once

#include <string>

#include "platform/device/launch.h"
#include "platform/scene/scene.h"

namespace scenes {

/// Builds the phone edition's main scene: the camera, the main controller with the stores,
/// profile, music and sounds beside it, the library, and every screen root under the stage,
/// with their references set. Returns why it cannot be built (a damaged library); empty when
/// it can.
std::string BuildPhone(platform::Scene& scene, const platform::LaunchOptions& options);

}  // namespace scenes
