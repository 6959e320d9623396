#pragma once

#include <glm/glm.hpp>
#include <initializer_list>

#include "console/controller/switch_kelvarin.h"
#include "platform/scene/scene_object.h"
#include "scenes/kit/scene_kit.h"
#include "shell/buttons/button_script.h"

namespace menus {
class NewLevelSelect;
class OptionsResetProgressYesButton;
}  // namespace menus

namespace scenes::console {

/// Console geometry: the stage's size and the middle of a screen, in stage units.
constexpr glm::vec2 kScreenSize{1280, 720};
constexpr glm::vec2 kScreenCentre{640, -360};

class FocusMark;

/// What the console scene's files share while they build: the kit, the stage, the console's
/// main controller with the objects around it, and the screens made so far.
struct ConsoleParts {
    SceneKit& kit;
    platform::SceneObject* stage = nullptr;
    platform::SceneObject* controllerObject = nullptr;
    platform::SceneObject* cameraObject = nullptr;
    ::console::SwitchKelvarin* game = nullptr;
    /// The ring that follows the focus over the phone's buttons, which hold no ring of their own.
    FocusMark* focusMark = nullptr;

    shell::ButtonScript* mainMenuOptionsButton = nullptr;
    menus::OptionsResetProgressYesButton* resetYes = nullptr;
};

/// A screen root under the stage, inactive until the main controller shows it.
platform::SceneObject* AddScreen(ConsoleParts& parts, const char* name);

/// Links the buttons for the controller's up and down, in order; `ring` closes the chain.
void Chain(std::initializer_list<shell::ButtonScript*> buttons, bool ring = true);

/// The gesture handling of a button made with the kit (its `ButtonScript`).
template <class D>
shell::ButtonScript* ScriptOf(D* behaviour) {
    return behaviour != nullptr ? behaviour->template Get<shell::ButtonScript>() : nullptr;
}

// One function a screen, each in its own file.
void BuildIntro(ConsoleParts& parts);
void BuildMainMenu(ConsoleParts& parts);
void BuildLevelSelect(ConsoleParts& parts);
void BuildPlay(ConsoleParts& parts);

}  // namespace scenes::console
