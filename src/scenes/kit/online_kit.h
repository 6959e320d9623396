#pragma once

#include <optional>
#include <string>

#include "online/requests/server_requests_link.h"
#include "platform/device/launch.h"
#include "platform/scene/scene_object.h"
#include "scenes/kit/scene_kit.h"
#include "shell/game/screens.h"

namespace menus {
class GameFinishScreen;
}

namespace scenes {

/// What both editions put on the main controller's object for the online levels: the server's
/// address (from the settings, or the command line), the server client with the menus' door to
/// it, the history of played online levels, and the download of shared levels onto `playfield`.
online::ServerRequestsLink& AddOnlineServices(platform::SceneObject& controller,
                                              const platform::LaunchOptions& options,
                                              shell::PlayScreen* playfield);

/// The play screen's after-level host, on which both editions hang the online result.
struct AfterLevelHost {
    shell::PlayScreen* play = nullptr;
    menus::GameFinishScreen* finish = nullptr;
    /// The host's layer that holds its views.
    platform::SceneObject* views = nullptr;
};

/// The host on the play screen object `playfield`; none, and the scene's fault, when a part of it
/// or the play screen's fade is missing.
std::optional<AfterLevelHost> FindAfterLevelHost(SceneKit& kit, platform::SceneObject* playfield);

}  // namespace scenes
