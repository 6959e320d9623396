#pragma once

#include <functional>
#include <string>

#include "platform/device/launch.h"
#include "platform/scene/scene.h"

namespace host {

/// Builds the game's objects in the scene; the host wires and runs it. Returns why the game
/// cannot start (its content is damaged, say); empty when it can.
using SceneBuilder = std::function<std::string(platform::Scene&, const platform::LaunchOptions&)>;

/// Runs the game in a desktop window until it is closed, SIGINT or SIGTERM; returns the exit code.
int RunDesktop(const platform::LaunchOptions& options, const SceneBuilder& build);

}  // namespace host
