#include "app/kelvarin.h"

#include "animation/fade/fade_script.h"
#include "platform/device/device.h"
#include "platform/device/phone.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/board/position.h"
#include "puzzle/level/level_document.h"
#include "puzzle/level/validation_data.h"
#include "shell/audio/music_player.h"
#include "shell/game/ad_hooks.h"
#include "shell/game/editor_tutorial.h"
#include "shell/game/start_order.h"
#include "shell/profile/player_profile.h"
#include "shell/save/save_data.h"
#include "shell/services/analytics_events.h"

namespace app {

using shell::AnalyticsEvents;

// --- Creation and start-up ---

int Kelvarin::StartPriority() const {
    return shell::start_order::kMainController;
}

void Kelvarin::Awake() {
    Publish(this);
    platform::Scene& scene = GetScene();
    const platform::DeviceInfo* device = scene.GetServices().device;
    const bool fast = device != nullptr && device->MaxTextureSize() > kFastDeviceTextureSize;
    scene.SetTargetFrameRate(fast ? 60 : 30);
    scene.SetFixedDeltaTime(fast ? 1.0f / 60.0f : 1.0f / 30.0f);
    puzzle::Position::SetOffset(IsSwitchVersion() ? kConsoleBoardOrigin : kBoardOrigin);
}

void Kelvarin::Start() {
    StartUp();
}

void Kelvarin::StartUp() {
    const platform::Services& services = GetScene().GetServices();
    if (services.device != nullptr && services.device->IsDebugBuild()) {
        if (services.analytics != nullptr) {
            services.analytics->SetEnabled(false);
        }
    } else {
        AnalyticsEvents::GameStarted();
    }
    if (shell::OwnLevels* levels = GetEditorSave()) {
        levels->RefreshLevels();
    }
    shell::SaveData* store = GetSaveData();
    if (store != nullptr && store->LoadXml(kAutosave)) {
        LoadLevelToEdit(kAutosave);
        if (shell::PlayScreen* field = EditorField()) {
            field->SetLastLoadedWithoutValidation(puzzle::LevelDocument{}.ToText());
        }
    } else {
        ShowMainMenu(false);
    }
    shell::PlayerProfile* profile = GetProfile();
    if (profile != nullptr && profile->GetLanguage() == shell::Language::NumLanguages) {
        ShowLanguageSelection();
    }
}

void Kelvarin::OnApplicationPause(bool /*paused*/) {
    AnalyticsEvents::Pause();
}

void Kelvarin::OnApplicationQuit() {
    AnalyticsEvents::Quit();
}

// --- What the screens read ---

float Kelvarin::GetAspectRatio() const {
    return gameCamera ? gameCamera->Aspect() : 1.0f;
}

shell::PlayerProfile* Kelvarin::GetProfile() {
    return Get<shell::PlayerProfile>();
}

shell::SaveData* Kelvarin::GetSaveData() {
    return Get<shell::SaveData>();
}

shell::MusicPlayer* Kelvarin::GetMusic() {
    return Get<shell::MusicPlayer>();
}

shell::OwnLevels* Kelvarin::GetEditorSave() {
    return Get<shell::OwnLevels>();
}

shell::AdHooks* Kelvarin::GetAd() {
    return gameCamera ? gameCamera->Object().Get<shell::AdHooks>() : nullptr;
}

shell::LevelServer* Kelvarin::GetRequestManager() {
    return Get<shell::LevelServer>();
}

void Kelvarin::SetMusicVolume(float volume) {
    if (shell::MusicPlayer* music = GetMusic()) {
        music->SetMusicVolume(volume);
    }
}

void Kelvarin::SwitchToMusic(animation::Music music) {
    if (shell::MusicPlayer* player = GetMusic()) {
        player->SwitchToMusic(music);
    }
}

void Kelvarin::HideBanner() {
    if (shell::AdHooks* ad = GetAd()) {
        ad->HideBanner();
    }
}

void Kelvarin::ShowTopBanner() {
    if (shell::AdHooks* ad = GetAd()) {
        ad->ShowTopBanner();
    }
}

// --- The screens ---

void Kelvarin::DeactivateAll() {
    for (const Ref<platform::SceneObject>* root :
         {&campaignLevels, &mainMenu, &editor, &editorLevels, &cloud, &playfield, &intro}) {
        if (*root) {
            (*root)->SetActive(false);
        }
    }
}

void Kelvarin::Activate(const Ref<platform::SceneObject>& root) {
    if (root) {
        root->SetActive(true);
    }
}

void Kelvarin::PositionCamera(platform::SceneObject& root) {
    if (!gameCamera) {
        return;
    }
    const glm::vec2 offset = IsSwitchVersion() ? kConsoleCameraOffset : kCameraOffset;
    platform::SceneObject& camera = gameCamera->Object();
    const glm::vec3 at = root.Position();
    camera.SetPosition({at.x + offset.x, at.y + offset.y, camera.Position().z});
}

void Kelvarin::ShowMainMenu(bool showFade) {
    if (!showFade) {
        if (shell::MusicPlayer* music = GetMusic()) {
            music->PlayMenuMusic();
        }
    }
    DeactivateAll();
    Activate(mainMenu);
    if (auto* menu = On<shell::MainMenuScreen>(mainMenu)) {
        menu->Activate(showFade);
    }
    if (mainMenu) {
        PositionCamera(*mainMenu);
    }
    ShowTopBanner();
    backButton = nullptr;
}

void Kelvarin::ShowEditor() {
    HideBanner();
    ShowEditor(std::string());
}

void Kelvarin::ShowEditor(const std::string& filename) {
    ShowEditor(filename, false);
}

void Kelvarin::ShowEditor(const std::string& /*filename*/, bool goBack) {
    if (shell::MusicPlayer* music = GetMusic()) {
        music->PlayEditorMusic();
    }
    DeactivateAll();
    Activate(editor);
    shell::PlayScreen* field = EditorField();
    if (field != nullptr) {
        shell::PlayScreen* play = PlayField();
        field->SetLoadedValidation(play != nullptr ? play->BetterValidation() : nullptr);
        field->ActivateEditor();
    }
    if (auto* tool = On<shell::EditorTool>(editor)) {
        tool->ResetEditor(goBack);
    }
    if (animation::FadeScript* fade = field != nullptr ? field->GetFade() : nullptr) {
        fade->FadeOut([self = Ref<Kelvarin>(this)] {
            shell::EditorTutorial* tutorial = shell::EditorTutorial::Shared();
            if (!self || tutorial == nullptr) {
                return;
            }
            shell::PlayScreen* play = self->PlayField();
            const puzzle::ValidationData* best = play != nullptr ? play->BetterValidation() : nullptr;
            if (best != nullptr && best->IsValid()) {
                tutorial->ValidLevelOpened();
            } else {
                tutorial->EditorOpened();
            }
        });
    }
    if (editor) {
        PositionCamera(*editor);
    }
}

void Kelvarin::GoBackToEditor() {
    HideBanner();
    ShowEditor(std::string(), true);
}

void Kelvarin::ShowEditorLevels() {
    HideBanner();
    DeactivateAll();
    Activate(editorLevels);
    auto* list = On<shell::OwnLevelsScreen>(editorLevels);
    if (list != nullptr) {
        list->Activate();
    }
    if (animation::FadeScript* fade = list != nullptr ? list->GetFade() : nullptr) {
        fade->FadeOut([self = Ref<Kelvarin>(this)] {
            shell::EditorTutorial* tutorial = shell::EditorTutorial::Shared();
            if (!self || tutorial == nullptr) {
                return;
            }
            auto* shown = On<shell::OwnLevelsScreen>(self->editorLevels);
            shell::PlayerProfile* profile = self->GetProfile();
            if (shown != nullptr && shown->LevelCount() >= 1 && profile != nullptr &&
                profile->GetEditorTutorialPlayed()) {
                tutorial->LevelListLoadedWithSavedMap();
            } else {
                tutorial->LevelListLoaded();
            }
        });
    }
    if (editorLevels) {
        PositionCamera(*editorLevels);
    }
}

void Kelvarin::ShowCloudLevels() {
    HideBanner();
    DeactivateAll();
    Activate(cloud);
    if (cloud) {
        PositionCamera(*cloud);
    }
    auto* browser = On<shell::CloudScreen>(cloud);
    if (browser == nullptr) {
        return;
    }
    browser->HideEverything();
    if (animation::FadeScript* fade = browser->GetFade()) {
        fade->FadeOut([self = Ref<Kelvarin>(this)] {
            if (auto* shown = self ? On<shell::CloudScreen>(self->cloud) : nullptr) {
                shown->RefreshList();
            }
        });
    }
}

void Kelvarin::ShowPlayfield(bool /*showFade*/) {
    DeactivateAll();
    Activate(playfield);
    if (playfield) {
        PositionCamera(*playfield);
    }
    shell::PlayScreen* play = PlayField();
    animation::FadeScript* fade = play != nullptr ? play->GetFade() : nullptr;
    if (fade == nullptr) {
        return;
    }
    fade->FadeOut([self = Ref<Kelvarin>(this), cover = Ref<animation::FadeScript>(fade)] {
        if (shell::PlayScreen* shown = self ? self->PlayField() : nullptr) {
            shown->FadeoutFinished();
        }
        if (cover) {
            cover->Object().SetActive(false);
        }
    });
}

void Kelvarin::ShowCampaignLevels() {
    HideBanner();
    DeactivateAll();
    shell::PlayerProfile* profile = GetProfile();
    if (profile != nullptr && !profile->GetIntroPlayed()) {
        ShowIntro(true);
        return;
    }
    Activate(campaignLevels);
    if (levelSelect) {
        levelSelect->Activate();
        levelSelect->Show();
    }
    if (campaignLevels) {
        PositionCamera(*campaignLevels);
    }
}

void Kelvarin::ShowIntro(bool startLevelOne) {
    Activate(intro);
    if (auto* movie = On<shell::IntroScreen>(intro)) {
        movie->SetVisible();
        movie->StartMovie(startLevelOne);
    }
    if (intro) {
        PositionCamera(*intro);
    }
}

void Kelvarin::ShowIntroFromOptions() {
    auto* menu = On<shell::MainMenuScreen>(mainMenu);
    animation::FadeScript* fade = menu != nullptr ? menu->GetFade() : nullptr;
    if (fade == nullptr) {
        ShowIntro(false);
        return;
    }
    fade->FadeIn(
        [self = Ref<Kelvarin>(this)] {
            if (self) {
                self->ShowIntro(false);
            }
        },
        animation::Music::Intro);
}

void Kelvarin::ShowLanguageSelection() {
    if (auto* menu = On<shell::MainMenuScreen>(mainMenu)) {
        menu->ShowLanguageSelection();
    }
}

}  // namespace app
