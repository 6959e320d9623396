#pragma once

#include <string>

#include "platform/device/launch.h"
#include "platform/scene/scene.h"

namespace scenes {

/// The bath-time showcase: the soaps, foam, duck and title on the bathroom water, a greeting that
/// changes language each time the screen cover closes and opens again.
std::string BuildShowcase(platform::Scene& scene, const platform::LaunchOptions& options);

}  // namespace scenes
