#include "scenes/phone/phone_scene.h"

#include <algorithm>
#include <memory>

#include "animation/library_reader.h"
#include "animation/stage/layer_sorter.h"
#include "animation/stage/stage.h"
#include "platform/device/services.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_load.h"
#include "scenes/phone/phone_parts.h"
#include "shell/audio/music_player.h"
#include "shell/audio/sound_player.h"
#include "shell/profile/player_profile.h"
#include "shell/save/save_data.h"
#include "shell/services/camera_resize_script.h"
#include "shell/services/notifications.h"
#include "shell/services/store_links.h"
#include "shell/services/url_handler.h"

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

std::shared_ptr<platform::AudioClip> Music(const platform::Content& content, const char* name) {
    const std::string file = std::string("music/") + name + ".ogg";
    return std::make_shared<platform::AudioClip>(name, content.PathOf(file));
}

std::shared_ptr<platform::AudioClip> Sound(const animation::FLALoader& loader, const char* name) {
    for (const auto& clip : loader.soundEffects) {
        if (clip->Name() == name) {
            return clip;
        }
    }
    return nullptr;
}

/// Hands out the sorting orders of a screen's players, skipping its cover and its board, which
/// keep orders of their own. Returns the next free number.
int AssignOrders(SceneObject& root, int start) {
    int next = start;
    for (SceneObject* child : root.Children()) {
        if (child->Name() == "fade" || child->Tag() == animation::LayerSorter::kTag) {
            continue;
        }
        next = animation::EditorSorter::Assign(*child, next);
    }
    return next;
}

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
    auto& store = controller->Add<shell::SaveData>();
    auto& profile = controller->Add<shell::PlayerProfile>();
    profile.saveData = &store;
    profile.loader = &loader;
    auto& music = controller->Add<shell::MusicPlayer>();
    music.menuMusic = phone::Music(*services.content, "menu");
    music.introMusic = phone::Music(*services.content, "intro");
    music.chapter1Music = phone::Music(*services.content, "chapter1");
    music.chapter2Music = phone::Music(*services.content, "chapter2");
    music.chapter3Music = phone::Music(*services.content, "chapter3");
    music.chapter4Music = phone::Music(*services.content, "chapter4");
    music.chapter5Music = phone::Music(*services.content, "chapter5");
    auto& sounds = controller->Add<shell::SoundPlayer>();
    sounds.inSound = phone::Sound(loader, "button_in");
    sounds.outSound = phone::Sound(loader, "button_out");
    sounds.popupIn = phone::Sound(loader, "popup_in");
    sounds.popupOut = phone::Sound(loader, "popup_out");
    sounds.almostPerfectSound = phone::Sound(loader, "result_almost");
    sounds.okSound = phone::Sound(loader, "result_ok");
    sounds.perfectSound = phone::Sound(loader, "result_perfect");
    sounds.fallout = phone::Sound(loader, "fallout");
    controller->Add<shell::StoreLinks>();
    controller->Add<shell::Notifications>();
    controller->Add<shell::URLHandler>();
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
    phone::BuildCloud(parts, options);

    for (SceneObject* root : stageObject->Children()) {
        const int start = root == game.intro.Get() ? phone::kIntroOrders : phone::kScreenOrders;
        const int end = phone::AssignOrders(*root, start);
        if (root != game.intro.Get() && end <= phone::kBoardOrders) {
            kit.Fail("the screen " + root->Name() + " needs more sorting orders than it has");
        }
    }
    return kit.Fault();
}

}  // namespace scenes
