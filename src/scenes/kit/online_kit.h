#pragma once

#include <string>

#include "online/requests/server_requests_link.h"
#include "platform/device/launch.h"
#include "platform/scene/scene_object.h"
#include "shell/game/screens.h"

namespace scenes {

/// What both editions put on the main controller's object for the online levels: the server's
/// address (from the settings, or the command line), the server client with the menus' door to
/// it, the history of played online levels, and the download of shared levels onto `playfield`.
online::ServerRequestsLink& AddOnlineServices(platform::SceneObject& controller,
                                              const platform::LaunchOptions& options,
                                              shell::PlayScreen* playfield);

}  // namespace scenes
