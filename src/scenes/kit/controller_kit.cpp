/*
 * Equips objects that the caller has already created with components and links them to each other.
 * The functions keep no state between them and work only on the objects passed in. Order still
 * counts: the loader must hold its sound effects before the services are added, and the play
 * screen must be built before the automatic player is attached to it.
 */
#include "scenes/kit/controller_kit.h"

#include <memory>
#include <string>

#include "animation/stage/layer_sorter.h"
#include "editor/store/editor_save.h"
#include "editor/surface/editor.h"
#include "platform/render/camera.h"
#include "puzzle/play/play_screen_link.h"
#include "puzzle/play/robo_play.h"
#include "scenes/kit/settings.h"
#include "shell/audio/music_player.h"
#include "shell/audio/sound_player.h"
#include "shell/profile/player_profile.h"
#include "shell/save/save_data.h"
#include "shell/services/notifications.h"
#include "shell/services/screenshot_utility.h"
#include "shell/services/store_links.h"
#include "shell/services/url_handler.h"

namespace scenes {

namespace {

// The short name serves as both clip name and file name: "menu" gives a clip called "menu" that
// points at music/menu.ogg in the content.
std::shared_ptr<platform::AudioClip> Music(const platform::Content& content, const char* name) {
    const std::string file = std::string("music/") + name + ".ogg";
    return std::make_shared<platform::AudioClip>(name, content.PathOf(file));
}

// Returns the loader's own shared clip, not a copy. The first clip with the name wins, and a name
// that is not there gives null, which leaves the matching sound field empty.
std::shared_ptr<platform::AudioClip> Sound(const animation::FLALoader& loader, const char* name) {
    for (const auto& clip : loader.soundEffects) {
        if (clip->Name() == name) {
            return clip;
        }
    }
    return nullptr;
}

}  // namespace

// The store is added before the profile because the profile takes its address.
void AddControllerServices(platform::SceneObject& controller, animation::FLALoader& loader,
                           const platform::Content& content) {
    auto& store = controller.Add<shell::SaveData>();
    auto& profile = controller.Add<shell::PlayerProfile>();
    profile.saveData = &store;
    profile.loader = &loader;
    auto& music = controller.Add<shell::MusicPlayer>();
    music.menuMusic = Music(content, "menu");
    music.introMusic = Music(content, "intro");
    music.chapter1Music = Music(content, "chapter1");
    music.chapter2Music = Music(content, "chapter2");
    music.chapter3Music = Music(content, "chapter3");
    music.chapter4Music = Music(content, "chapter4");
    music.chapter5Music = Music(content, "chapter5");
    auto& sounds = controller.Add<shell::SoundPlayer>();
    sounds.inSound = Sound(loader, "button_in");
    sounds.outSound = Sound(loader, "button_out");
    sounds.popupIn = Sound(loader, "popup_in");
    sounds.popupOut = Sound(loader, "popup_out");
    sounds.almostPerfectSound = Sound(loader, "result_almost");
    sounds.okSound = Sound(loader, "result_ok");
    sounds.perfectSound = Sound(loader, "result_perfect");
    sounds.fallout = Sound(loader, "fallout");
    auto& links = controller.Add<shell::StoreLinks>();
    // The settings text is read once and serves all three lookups.
    const std::string settings = SettingsText();
    ApplySetting(settings, "storeAddress", links.storeAddress);
    ApplySetting(settings, "applicationId", links.applicationId);
    ApplySetting(settings, "contactAddress", links.contactAddress);
    controller.Add<shell::Notifications>();
    controller.Add<shell::URLHandler>();
}

void AddEditorStore(platform::SceneObject& controller, editor::Editor& tool,
                    platform::SceneObject& mainCamera) {
    controller.Add<editor::EditorSave>().editor = &tool;
    auto& pictures = controller.Add<shell::ScreenshotUtility>();
    auto* captureObject = platform::SceneObject::Create("Screenshot Camera", &controller);
    auto& capture = captureObject->Add<platform::Camera>();
    // The view is copied once, here, so later changes to the main camera do not reach the capture
    // camera. Without a Camera on `mainCamera`, the capture keeps its default values.
    if (const auto* main = mainCamera.Get<platform::Camera>()) {
        capture.orthographicSize = main->orthographicSize;
        capture.background = main->background;
    }
    captureObject->SetActive(false);
    pictures.screenshotCamerea = &capture;
}

// Each child starts at the number the previous one's Assign returned. A skipped child leaves
// `next` as it was, so it makes no gap; only direct children are tested for skipping. With nothing
// to number, `start` comes back.
int AssignScreenOrders(platform::SceneObject& root, int start) {
    int next = start;
    for (platform::SceneObject* child : root.Children()) {
        if (child->Name() == "fade" || child->Tag() == animation::LayerSorter::kTag) {
            continue;
        }
        next = animation::EditorSorter::Assign(*child, next);
    }
    return next;
}

void AddRoboPlay(platform::SceneObject& camera, platform::SceneObject& play, bool start) {
    auto& robo = camera.Add<puzzle::RoboPlay>();
    // Copies the pointer as it stands now, so a playfield set on the link later would not reach
    // the automatic player.
    if (auto* link = play.Get<puzzle::PlayScreenLink>()) {
        robo.playfield = link->playfield;
    }
    robo.isPlaying = start;
}

}  // namespace scenes
