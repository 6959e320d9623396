#pragma once

#include <string>

#include "platform/device/launch.h"
#include "platform/scene/scene.h"

namespace scenes {

/// The scene the game starts with; it loads the main scene (`LoadingScript::kMainScene`).
inline constexpr const char* kBootScene = "Boot";

/// Builds the boot scene: the title over the water and a progress bar that fills while the main
/// scene is built in the background. It draws from pictures of its own, so it shows before the
/// library is read. Returns why it cannot be built; empty when it can.
std::string BuildBoot(platform::Scene& scene, const platform::LaunchOptions& options);

}  // namespace scenes
