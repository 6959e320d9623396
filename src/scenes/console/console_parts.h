#pragma once

#include <array>
#include <glm/glm.hpp>
#include <initializer_list>
#include <vector>

#include "console/controller/row_button.h"
#include "console/controller/switch_kelvarin.h"
#include "console/lists/level_tabs.h"
#include "platform/scene/scene_object.h"
#include "scenes/kit/scene_kit.h"
#include "shell/buttons/button_script.h"

namespace menus {
class OptionsResetProgressYesButton;
}  // namespace menus

namespace scenes::console {

/// Console geometry: the stage's size and the middle of a screen, in stage units.
constexpr glm::vec2 kScreenSize{1280, 720};
constexpr glm::vec2 kScreenCentre{640, -360};
/// The phone's cards are drawn smaller to fit the wide screen's height.
constexpr float kCardScale = 0.8f;
/// The phone's screen-sized pieces (hit areas, dimmers) and its screen centre, for its cards.
constexpr glm::vec2 kPhoneScreenCentre{360, -568};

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

/// A phone card on the wide screen, centred, with a dimmer over the whole stage beneath it in
/// place of its own narrow one.
SceneKit::Player& Card(SceneKit& kit, platform::SceneObject* parent, const char* name, const char* symbol);

/// A part made a button of a row, whose left and right move the focus as up and down do, with
/// the behaviour `D`; none (and a fault) when the part is missing.
template <class D>
D* RowButton(SceneKit& kit, platform::SceneObject* root, std::string_view name) {
    if (platform::SceneObject* part = kit.Part(root, name);
        part != nullptr && part->Get<shell::ButtonScript>() == nullptr) {
        part->Add<::console::SwitchRowButton>();
    }
    return kit.PartButton<D>(root, name);
}

/// Links the buttons for the controller's up and down, in order; `ring` closes the chain.
void Chain(std::initializer_list<shell::ButtonScript*> buttons, bool ring = true);

/// The gesture handling of a button made with the kit (its `ButtonScript`).
template <class D>
shell::ButtonScript* ScriptOf(D* behaviour) {
    return behaviour != nullptr ? behaviour->template Get<shell::ButtonScript>() : nullptr;
}

/// The level lists screen as the builders of its tabs share it: the root with its tab switcher,
/// each tab's holder of its tiles (shown with the tab's frame of the root's symbol), and the
/// parts that the tabs' list scripts show and hide.
struct LevelListsScreen {
    platform::SceneObject* root = nullptr;
    ::console::SwitchLevelTabs* tabs = nullptr;
    std::array<platform::SceneObject*, ::console::kLevelTabs> tiles{};
    /// One page dot a tab: own levels, top ten, newest.
    std::vector<platform::SceneObject*> dots;
    /// The layer of the tabs' tiles, and the one that shows while an online list loads.
    platform::SceneObject* contentLayer = nullptr;
    platform::SceneObject* loadingLayer = nullptr;
    platform::SceneObject* loadingCircle = nullptr;
    /// The X-deletes hint, shown on the own tab only.
    platform::SceneObject* deleteButton = nullptr;
    /// The cursor's mark over the selected tile, shared by the tabs (one shows at a time).
    platform::SceneObject* selector = nullptr;
};

/// Where tile `index` (x + 5 × y) of a tab stands, in the screen's units.
glm::vec2 TileAt(int index);

// One function a screen, each in its own file.
void BuildIntro(ConsoleParts& parts);
void BuildMainMenu(ConsoleParts& parts);
void BuildLevelSelect(ConsoleParts& parts);
void BuildPlay(ConsoleParts& parts);
/// The editor screen and the test play's parts of the play screen (after `BuildPlay`).
void BuildEditor(ConsoleParts& parts);
/// The level lists screen with its own-levels tab; it calls `BuildCloudTabs` for the others.
void BuildEditorLevels(ConsoleParts& parts);
/// The two online tabs on the level lists screen: their tiles under `screen.tiles[1]` and
/// `[2]`, their list and control scripts in `screen.tabs`, and the online list's download script
/// as `screen.tabs->download`.
void BuildCloudTabs(ConsoleParts& parts, LevelListsScreen& screen);

}  // namespace scenes::console
