#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "animation/stage/stage.h"
#include "platform/render/camera.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_script.h"
#include "shell/game/game.h"
#include "shell/game/screens.h"

namespace app {

/// The main controller: one component on the root object of the main scene, published at
/// creation, through which every screen reaches the profile, the stores, the server client, the
/// adverts and the music. It runs the start-up, holds the seven screen roots and switches between
/// them, routes the finger and the back key to buttons, and runs the level flow. The console
/// edition's controller derives from it and replaces its virtual operations.
class Kelvarin : public shell::Game {
    KEL_COMPONENT(Kelvarin)
public:
    using ButtonScript = shell::ButtonScript;
    template <class T>
    using Ref = platform::Handle<T>;

    /// Texture sizes above this run the game at 60 frames a second, the others at 30.
    static constexpr int kFastDeviceTextureSize = 2048;
    /// Board-layer coordinates of cell (0, 0).
    static constexpr glm::vec3 kBoardOrigin{95.85f, -919.0f, 0.0f};
    static constexpr glm::vec3 kConsoleBoardOrigin{288.0f, -624.0f, 0.0f};
    /// The camera's place over a screen root, in world units.
    static constexpr glm::vec2 kCameraOffset{36.0f, 56.8f};
    static constexpr glm::vec2 kConsoleCameraOffset{64.0f, 36.0f};
    /// Finished levels before the first rating or notification prompt may show.
    static constexpr int kLevelsBeforePrompt = 4;
    /// The background colour of own and online levels.
    static constexpr int kEditorBackground = 5;
    static constexpr int kCloudBackground = 0;
    static constexpr const char* kAutosave = "Autosave";

    // Set in the scene.
    Ref<shell::OwnLevelsScreen> levelList;
    Ref<animation::Stage> stage;
    Ref<platform::Camera> gameCamera;
    Ref<shell::LevelSelectPopups> levelSelectPopup;
    Ref<platform::SceneObject> mainMenu;
    Ref<platform::SceneObject> editor;
    Ref<platform::SceneObject> editorLevels;
    Ref<platform::SceneObject> playfield;
    Ref<platform::SceneObject> campaignLevels;
    Ref<platform::SceneObject> cloud;
    Ref<platform::SceneObject> intro;
    Ref<shell::CampaignScreen> levelSelect;

    // Set by the controller.
    std::string shareString;
    LoadedLevelData loadedLevelData;
    bool prevMouse = false;
    Ref<ButtonScript> lastHandledButton;
    Ref<ButtonScript> backButton;
    /// Campaign levels finished since the last rating or notification prompt; in memory only.
    int NFinishedLevels = 0;
    bool inputHandlingEnabled = true;

    // Creation and start-up.
    int StartPriority() const override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    virtual void StartUp();

    // The screens.
    void DeactivateAll();
    void PositionCamera(platform::SceneObject& root);
    void ShowMainMenu(bool showFade) override;
    void ShowEditor() override;
    virtual void ShowEditor(const std::string& filename);
    void ShowEditor(const std::string& filename, bool goBack) override;
    void GoBackToEditor() override;
    void ShowEditorLevels() override;
    void ShowCloudLevels() override;
    void ShowPlayfield(bool showFade) override;
    void ShowCampaignLevels() override;
    void ShowIntro(bool startLevelOne) override;
    void ShowIntroFromOptions() override;
    void ShowLanguageSelection() override;

    // Input.
    virtual void UpdateFrame();
    void UpdateTouchInput();
    /// The gesture's three events at screen points (pixels from the bottom-left corner).
    void Tap(const glm::vec3& position);
    void Touch(const glm::vec3& position);
    void Release(const glm::vec3& position);
    void DisableInput() override { inputWanted_ = inputHandlingEnabled = false; }
    void EnableInput() override {
        inputWanted_ = true;
        inputHandlingEnabled = !advertHoldsInput_;
    }
    void HoldInputForAdvert(bool hold) override {
        advertHoldsInput_ = hold;
        inputHandlingEnabled = inputWanted_ && !hold;
    }
    bool IsInputEnabled() const override { return inputHandlingEnabled; }
    ButtonScript* GetBackButton() const override { return backButton.Get(); }
    void SetBackButton(ButtonScript* button) override { backButton = button; }

    // The level flow.
    bool ShowCampaignLevel(int chapter, int level) override;
    void LevelFinished(bool allDustsCleared, bool secretFound) override;
    void NextCampaignLevel() override;
    void ShowNextLevel() override;
    bool AskForRate() override;
    void Retry() override;
    bool IsHelpBought() override;
    bool BuyHelpWithSecrets() override;
    bool BuyHelpWithAd() override;
    void UnlockCampaignLevel(int chapter, int level) override;
    void LoadLevelToEdit(const std::string& filename) override;
    void CreateNewLevel() override;
    void ShowPlayfieldFromEditor() override;
    void ShowPlayfieldFromCloud(const std::string& levelID, const std::string& levelName) override;
    void GetRandomLevel() override;
    std::vector<shell::OwnLevels::Pair> GetLevelsForChapter(int chapter) override;

    // What the screens read.
    LoadedLevelData& GetLoadedLevelData() override { return loadedLevelData; }
    const std::string& GetShareString() const override { return shareString; }
    void SetShareString(const std::string& text) override { shareString = text; }
    float GetAspectRatio() const override;
    shell::PlayerProfile* GetProfile() override;
    shell::SaveData* GetSaveData() override;
    shell::MusicPlayer* GetMusic() override;
    shell::OwnLevels* GetEditorSave() override;
    shell::AdHooks* GetAd() override;
    shell::LevelServer* GetRequestManager();
    void SetMusicVolume(float volume) override;
    void SwitchToMusic(animation::Music music) override;

    // The console edition replaces these.
    bool IsSwitchVersion() const override { return false; }
    bool IsAnyButtonPressed() const override { return false; }
    void FocusOnButton(ButtonScript* /*button*/) override {}

protected:
    /// The component of a screen root; none when the root or the component is missing.
    template <class T>
    static T* On(const Ref<platform::SceneObject>& root) {
        return root ? root->Get<T>() : nullptr;
    }
    shell::PlayScreen* PlayField() const { return On<shell::PlayScreen>(playfield); }
    shell::PlayScreen* EditorField() const { return On<shell::PlayScreen>(editor); }
    void Activate(const Ref<platform::SceneObject>& root);
    void HideBanner();
    void ShowTopBanner();

private:
    /// Moves the gesture from its owner to the owner's parent input, which hears a Tap there.
    void HandOver(const glm::vec3& world);
    glm::vec3 ToWorld(const glm::vec3& screen) const;
    // The status of the level after a finished one: opened when it is still closed.
    void OpenLevel(int chapter, int level);
    void OfferLevel(int chapter, int level);
    // The level select after a finished chapter or a level that cannot be started.
    void BackToLevelSelect(int chapter);

    // The owner took the gesture over from a button below it; it keeps the gesture wherever the
    // finger goes.
    bool ownerIsParentInput_ = false;
    // What the game last asked of input, and whether an advert on screen holds it off meanwhile.
    bool inputWanted_ = true;
    bool advertHoldsInput_ = false;
};

}  // namespace app
