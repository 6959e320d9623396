#pragma once

#include <string>

#include "host/common/scene_switcher.h"
#include "host/desktop/desktop_probe.h"
#include "platform/device/launch.h"
#include "platform/scene/scene.h"

namespace host {

/// Runs the game in a desktop window, starting with the first of its scenes, until it is closed,
/// SIGINT or SIGTERM; returns the exit code. A scene that a running one loads replaces it when
/// built. A probe, when given, watches every frame.
int RunDesktop(const platform::LaunchOptions& started, const GameScenes& scenes,
               DesktopProbe* probe = nullptr);

}  // namespace host
