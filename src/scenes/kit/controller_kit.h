#pragma once

#include "animation/library/fla_loader.h"
#include "platform/device/files.h"
#include "platform/scene/scene_object.h"

namespace editor {
class Editor;
}

namespace scenes {

/// What both editions put on the main controller's object before the controller itself: the
/// save store, the profile, the music with its seven pieces, the sounds with the interface clips,
/// the store links, the reminders and the deep links.
void AddControllerServices(platform::SceneObject& controller, animation::FLALoader& loader,
                           const platform::Content& content);

/// What both editions' editors put on the main controller's object: the store of own levels,
/// which reaches the editor board through `tool`, and the level pictures with their camera, a
/// copy of the main camera's view.
void AddEditorStore(platform::SceneObject& controller, editor::Editor& tool,
                    platform::SceneObject& mainCamera);

/// Hands out the sorting orders of a screen's players from `start` downward, the first in the
/// hierarchy on top, skipping its cover and its board, which keep orders of their own. Returns the
/// next free number.
int AssignScreenOrders(platform::SceneObject& root, int start);

/// The automatic player on the main camera, for running the campaign through without a player, on
/// the board of the play screen `play`. A development aid: only `start`, a test's switch, starts it.
/// The camera stays on while the screens change under it between levels.
void AddRoboPlay(platform::SceneObject& camera, platform::SceneObject& play, bool start);

}  // namespace scenes
