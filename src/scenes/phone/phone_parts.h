#pragma once

#include <glm/glm.hpp>

#include "app/kelvarin.h"
#include "platform/device/launch.h"
#include "platform/scene/scene_object.h"
#include "scenes/kit/scene_kit.h"

namespace menus {
class NewLevelSelect;
class OptionsMenu;
class OptionsResetProgressYesButton;
class LevelSelectPopup;
}  // namespace menus

namespace scenes::phone {

/// Phone geometry: the stage's size and the middle of a screen, in stage units.
constexpr glm::vec2 kScreenSize{720, 1136};
constexpr glm::vec2 kScreenCentre{360, -568};

/// What the phone scene's files share while they build: the kit, the stage, the main
/// controller with the objects around it, and the screens made so far.
struct PhoneParts {
    SceneKit& kit;
    platform::SceneObject* stage = nullptr;
    platform::SceneObject* controllerObject = nullptr;
    platform::SceneObject* cameraObject = nullptr;
    app::Kelvarin* game = nullptr;
    /// The game's picture, width over height; it keeps these proportions.
    float aspect = 750.0f / 1334.0f;

    menus::OptionsMenu* options = nullptr;
    /// The reset question's yes, which also locks the level select again.
    menus::OptionsResetProgressYesButton* resetYes = nullptr;
    menus::NewLevelSelect* levelSelect = nullptr;
    menus::LevelSelectPopup* levelSelectPopup = nullptr;
};

/// A screen root under the stage, inactive until the main controller shows it.
platform::SceneObject* AddScreen(PhoneParts& parts, const char* name);

// One function a screen, each in its own file.
void BuildMainMenu(PhoneParts& parts);
void BuildLevelSelect(PhoneParts& parts);
void BuildPlay(PhoneParts& parts);
void BuildIntro(PhoneParts& parts);
/// The online levels; after the play screen, whose field and after-level host they use.
void BuildCloud(PhoneParts& parts, const platform::LaunchOptions& options);

}  // namespace scenes::phone
