/*
 * Builds the console edition's scene in one pass and returns a text that is empty on success.
 * BuildConsole makes the camera and the main controller, reads the library into the loader, then
 * passes one ConsoleParts from screen builder to screen builder, so a later one finds what an
 * earlier one left there, as the editor does with the play screen. AddScreen, Card and Chain are
 * steps those builders share. Trouble met on the way goes to the kit, which reports it at the end.
 * Sorting orders are given out last, once the tree under the stage is complete.
 */
#include "scenes/console/console_scene.h"

#include <memory>

#include "animation/library_reader.h"
#include "animation/stage/layer_sorter.h"
#include "animation/stage/stage.h"
#include "platform/device/log.h"
#include "platform/device/services.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_load.h"
#include "puzzle/board/position.h"
#include "scenes/console/console_parts.h"
#include "scenes/console/focus_mark.h"
#include "scenes/kit/controller_kit.h"
#include "scenes/kit/online_kit.h"
#include "scenes/kit/settings.h"
#include "shell/profile/player_profile.h"

namespace scenes {

namespace console {

using platform::SceneObject;

namespace {

// Stage y grows downward and world y upward, hence the minus. The screen centre (640, -360) lands
// at (64, 36), where the camera stands, and a half height of 36 shows world y 0 to 72, the
// screen's 720 units. These three values must change together.
constexpr glm::vec3 kStageScale{0.1f, -0.1f, 1};
constexpr glm::vec3 kCameraPosition{64, 36, -10};
constexpr float kCameraHalfHeight = 36;
constexpr const char* kWaterColour = "#3aa9e0";

// Sorting orders, as on the phone: every screen draws its players from the top of its range
// downward, the first in the hierarchy on top; the focus ring over everything but the covers.
constexpr int kScreenOrders = 27000;
constexpr int kIntroOrders = 29900;
constexpr int kFocusOrder = 29990;
/// Below this the play screen's overlays would reach the board's orders.
constexpr int kBoardOrders = 20000;

}  // namespace

SceneObject* AddScreen(ConsoleParts& parts, const char* name) {
    SceneObject* screen = SceneObject::Create(name, parts.stage);
    screen->SetActive(false);
    return screen;
}

SceneKit::Player& Card(SceneKit& kit, SceneObject* parent, const char* name, const char* symbol) {
    auto& card = kit.Expanded(parent, name, symbol, kScreenCentre);
    card.Object().SetLocalScale({kCardScale, kCardScale, 1});
    if (SceneObject* narrow = card.Object().Find("dim")) {
        narrow->SetActive(false);
    }
    auto& dim = kit.Add(&card.Object(), "wideDim", "console_backdrop");
    // The dimmer is a child of the shrunken card, so it takes the inverse scale: 0.8 × 1.25 = 1
    // keeps it at full stage size.
    dim.Object().SetLocalScale({1 / kCardScale, 1 / kCardScale, 1});
    return card;
}

void Chain(std::initializer_list<shell::ButtonScript*> buttons, bool ring) {
    shell::ButtonScript* first = nullptr;
    shell::ButtonScript* last = nullptr;
    for (shell::ButtonScript* b : buttons) {
        // A missing button is passed over and its neighbours are joined: {a, null, c} gives a.next
        // = c and c.prev = a. Callers can therefore pass what ScriptOf returns untested.
        if (b == nullptr) {
            continue;
        }
        if (last != nullptr) {
            last->nextButton = b;
            b->prevButton = last;
        } else {
            first = b;
        }
        last = b;
    }
    // With a single button `last` equals `first`, so it gets no link to itself.
    if (ring && first != nullptr && last != first) {
        last->nextButton = first;
        first->prevButton = last;
    }
}

}  // namespace console

std::string BuildConsole(platform::Scene& scene, const platform::LaunchOptions& options) {
    using platform::SceneObject;
    const platform::Services& services = scene.GetServices();
    if (services.content == nullptr) {
        return "no content";
    }
    // The console's board lies turned on the wide screen.
    puzzle::Position::SetTurned(true);

    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetLocalPosition(console::kCameraPosition);
    auto& camera = cameraObject->Add<platform::Camera>();
    camera.orthographicSize = console::kCameraHalfHeight;
    camera.background = platform::Color::FromHex(console::kWaterColour);

    auto* controller = SceneObject::Create("Kelvarin");
    auto& loader = controller->Add<animation::FLALoader>();
    if (std::string error = animation::LoadContent(loader, *services.content); !error.empty()) {
        return error;
    }
    // Reading the library is most of the building.
    platform::ReportLoadProgress(0.7f);
    // This has to run before the next statement, which takes the PlayerProfile from the
    // controller.
    AddControllerServices(*controller, loader, *services.content);
    // Here a level opens only by finishing the one before: none is ever offered for an advert.
    controller->Get<shell::PlayerProfile>()->console = true;
    auto& game = controller->Add<::console::SwitchKelvarin>();
    game.gameCamera = &camera;
    std::string hiddenSequence;
    ApplySetting(SettingsText(), "hiddenSequence", hiddenSequence);
    if (!hiddenSequence.empty() && !game.SetCheatSequence(hiddenSequence)) {
        platform::DebugLog("settings: hiddenSequence ignored, it needs {0} controller characters",
                           ::console::SwitchKelvarin::kCheatLength);
    }

    auto* stageObject = SceneObject::Create("Stage", controller);
    stageObject->SetLocalScale(console::kStageScale);
    game.stage = &stageObject->Add<animation::Stage>();
    loader.stage = stageObject;

    SceneKit kit(loader);
    console::ConsoleParts parts{kit};
    parts.stage = stageObject;
    parts.controllerObject = controller;
    parts.cameraObject = cameraObject;
    parts.game = &game;

    // The focus ring first, over every screen; then the intro, which lies over the screen it
    // starts from.
    auto* markRoot = SceneObject::Create("focusMark", stageObject);
    auto& ring = kit.Add(markRoot, "ring", "console_focus_mark");
    ring.Play(true);
    auto& mark = markRoot->Add<console::FocusMark>();
    mark.ring = &ring.Object();
    ring.Object().SetActive(false);
    // Set before the screen builders run, because the editor's builders register buttons with it.
    parts.focusMark = &mark;
    console::BuildIntro(parts);
    console::BuildMainMenu(parts);
    platform::ReportLoadProgress(0.8f);
    console::BuildLevelSelect(parts);
    platform::ReportLoadProgress(0.9f);
    // The editor's test play is built into this screen, so it must exist before BuildEditor.
    console::BuildPlay(parts);
    AddRoboPlay(*cameraObject, *game.playfield, options.roboPlay);
    auto* play = game.playfield ? game.playfield->Get<shell::PlayScreen>() : nullptr;
    AddOnlineServices(*controller, options, play);
    console::BuildEditor(parts);
    console::BuildEditorLevels(parts);

    for (SceneObject* root : stageObject->Children()) {
        if (root == markRoot) {
            animation::EditorSorter::Assign(*root, console::kFocusOrder);
            continue;
        }
        // Orders count down from the start value. A screen that begins at 27000 must end above
        // 20000, so 20001 passes and 20000 is a fault; the intro has its own range and is not held
        // to that limit.
        const int start = root == game.intro.Get() ? console::kIntroOrders : console::kScreenOrders;
        const int end = AssignScreenOrders(*root, start);
        if (root != game.intro.Get() && end <= console::kBoardOrders) {
            kit.Fail("the screen " + root->Name() + " needs more sorting orders than it has");
        }
    }
    return kit.Fault();
}

}  // namespace scenes
