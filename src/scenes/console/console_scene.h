#pragma once

#include <string>

#include "platform/device/launch.h"
#include "platform/scene/scene.h"

namespace scenes {

/// Builds the console edition's scene: the wide stage, the console's main controller and every
/// screen with its references set. Returns why the game cannot start (damaged content); empty
/// when it can.
std::string BuildConsole(platform::Scene& scene, const platform::LaunchOptions& options);

}  // namespace scenes
