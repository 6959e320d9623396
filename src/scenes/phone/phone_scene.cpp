#include "scenes/phone/phone_scene.h"

#include <algorithm>
#include <memory>

#include "animation/library_reader.h"
#include "animation/stage/stage.h"
#include "platform/device/services.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_load.h"
#include "scenes/kit/controller_kit.h"
#include "scenes/phone/phone_parts.h"
#include "shell/services/camera_resize_script.h"

namespace scenes {

namespace phone {

using platform::SceneObject;

namespace {

constexpr glm::vec3 kStageScale{0.1f, -0.1f, 1};
constexpr glm::vec3 kCameraPosition{36, 56.8f, -10};
constexpr float kCameraHalfHeight = 56.8f;
constexpr const char* kWaterColour = "#3aa9e0";

// Sorting orders. Every screen draws its players from the top of its range downward, the first
// in the hierarchy on top; the intro lies over the screens, the covers over everything.
constexpr int kScreenOrders = 27000;
constexpr int kIntroOrders = 29900;
/// Below this the play screen's overlays would reach the board's orders.
constexpr int kBoardOrders = 20000;

}  // namespace

SceneObject* AddScreen(PhoneParts& parts, const char* name) {
    SceneObject* screen = SceneObject::Create(name, parts.stage);
    screen->SetActive(false);
    return screen;
}

}  // namespace phone

std::string BuildPhone(platform::Scene& scene, const platform::LaunchOptions& options) {
    using platform::SceneObject;
    const platform::Services& services = scene.GetServices();
    if (services.content == nullptr) {
        return "no content";
    }

    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetLocalPosition(phone::kCameraPosition);
    auto& camera = cameraObject->Add<platform::Camera>();
    camera.orthographicSize = phone::kCameraHalfHeight;
    camera.background = platform::Color::FromHex(phone::kWaterColour);
    cameraObject->Add<shell::CameraResizeScript>();

    auto* controller = SceneObject::Create("Kelvarin");
    auto& loader = controller->Add<animation::FLALoader>();
    if (std::string error = animation::LoadContent(loader, *services.content); !error.empty()) {
        return error;
    }
    // Reading the library is most of the building.
    platform::ReportLoadProgress(0.7f);
    AddControllerServices(*controller, loader, *services.content);
    auto& game = controller->Add<app::Kelvarin>();
    game.gameCamera = &camera;

    auto* stageObject = SceneObject::Create("Stage", controller);
    stageObject->SetLocalScale(phone::kStageScale);
    game.stage = &stageObject->Add<animation::Stage>();
    loader.stage = stageObject;

    SceneKit kit(loader);
    phone::PhoneParts parts{kit};
    parts.stage = stageObject;
    parts.controllerObject = controller;
    parts.cameraObject = cameraObject;
    parts.game = &game;
    parts.aspect =
        static_cast<float>(options.screenWidth) / static_cast<float>(std::max(1, options.screenHeight));
    // The intro first: it lies over the screen it starts from, for the hit test too.
    phone::BuildIntro(parts);
    phone::BuildMainMenu(parts);
    platform::ReportLoadProgress(0.8f);
    phone::BuildLevelSelect(parts);
    platform::ReportLoadProgress(0.9f);
    phone::BuildPlay(parts);
    AddRoboPlay(*cameraObject, *game.playfield, options.roboPlay);
    phone::BuildEditor(parts);
    phone::BuildEditorLevels(parts);
    phone::BuildEditorTutorial(parts);
    phone::BuildCloud(parts, options);
    phone::BuildAdverts(parts);

    for (SceneObject* root : stageObject->Children()) {
        const int start = root == game.intro.Get() ? phone::kIntroOrders : phone::kScreenOrders;
        const int end = AssignScreenOrders(*root, start);
        if (root != game.intro.Get() && end <= phone::kBoardOrders) {
            kit.Fail("the screen " + root->Name() + " needs more sorting orders than it has");
        }
    }
    return kit.Fault();
}

}  // namespace scenes
