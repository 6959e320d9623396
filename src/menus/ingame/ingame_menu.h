#pragma once

#include <vector>

#include "animation/fade/fade_script.h"
#include "animation/player/symbol_instance.h"
#include "menus/common/doors.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "puzzle/play/doors.h"
#include "puzzle/play/playfield.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"
#include "shell/buttons/scene_event.h"

namespace menus {

/// The bar over the play screen: back, retry and help, with the help's state on the help button's
/// icon, and the hint overlay that points the player at the help after repeated failures.
class IngameMenu : public puzzle::IngameMenu {
    KEL_COMPONENT(IngameMenu)
public:
    // The help icon's frames.
    static constexpr float kHelpNotBought = 0, kHelpBoughtOrPaused = 1, kHelpRunning = 2;

    platform::Handle<shell::ButtonScript> backButton;
    platform::Handle<shell::ButtonScript> retryButton;
    platform::Handle<shell::ButtonScript> helpButton;
    platform::Handle<animation::Fla::SymbolInstance> helpAnim;
    platform::Handle<animation::Fla::SymbolInstance> buttonHelp;
    std::vector<platform::Handle<platform::SceneObject>> adDots;
    bool helpIsVisible = false;
    bool helpActivated = false;
    bool helpPaused = false;

    void Show(bool showHelpButton, bool helpBought) override;
    void Hide() { Object().SetActive(false); }
    bool IsActivated() const { return Object().ActiveInHierarchy(); }
    void ShowHelpButton(bool show, bool helpBought) override;
    void UpdateDots() override;
    void HelpStarted() override;
    void PauseHelp() override;
    void ResumeHelp() override { helpPaused = false; }
    bool IsHelpActive() const override { return helpActivated; }
    bool IsHelpPaused() const override { return helpPaused; }
    void ShowHelp() override;
    void HideHelp();

    void Update() override;

private:
    void SetIcon(float frame);
    bool mouseDown_ = false;
};

/// The bar's back button: leaves the level (with an advert chance for campaign and online
/// levels), or asks first before leaving an own level with unsaved changes.
class PlayfieldBackButton : public shell::ButtonDelegate {
    KEL_COMPONENT(PlayfieldBackButton)
public:
    platform::Handle<puzzle::Playfield> playfield;
    /// The editor's level on the editor screen; none on the play screen.
    platform::Handle<ChangedLevel> editor;
    platform::Handle<platform::SceneObject> areYouSureMessageBox;
    void OnRelease() override;

private:
    void Leave(bool withBubble, bool toCloud);
};

/// Pauses the running help, offers to buy it, or starts it.
class PlayfieldHelpButton : public shell::ButtonDelegate {
    KEL_COMPONENT(PlayfieldHelpButton)
public:
    platform::Handle<puzzle::Playfield> playfield;
    void OnRelease() override;
};

/// Retry on release; on the console's back keys, back to the editor.
class RetryButtonScript : public shell::ButtonDelegate {
    KEL_COMPONENT(RetryButtonScript)
public:
    void OnRelease() override;
    void OnBack() override;
};

class PlayfieldEditorButton : public shell::ButtonDelegate {
    KEL_COMPONENT(PlayfieldEditorButton)
public:
    enum class Target { CloudLevels, Editor, Levels };
    void OnRelease() override;
};

/// The answers of the are-you-sure popup before leaving an own level with unsaved changes: Yes
/// stores the level, No drops the changes and the autosave.
class AreYouSureAnswer : public shell::ButtonDelegate {
public:
    platform::Handle<platform::SceneObject> areYouSurePopup;
    platform::Handle<animation::FadeScript> fade;
    /// The console's are-you-sure box hides; bound in the console scene.
    shell::SceneEvent onConsoleHide;

    void OnRelease() override;
    void OnBack() override;

protected:
    virtual void Answer() = 0;
};

class AreYouSureYes : public AreYouSureAnswer {
    KEL_COMPONENT(AreYouSureYes)
protected:
    void Answer() override;
};

class AreYouSureNo : public AreYouSureAnswer {
    KEL_COMPONENT(AreYouSureNo)
protected:
    void Answer() override;
};

class BackToEditorButton : public shell::ButtonDelegate {
    KEL_COMPONENT(BackToEditorButton)
public:
    platform::Handle<animation::FadeScript> fade;
    void OnRelease() override;
    void OnBack() override;
};

class BackToCloudListButton : public shell::ButtonDelegate {
    KEL_COMPONENT(BackToCloudListButton)
public:
    void OnRelease() override;
};

}  // namespace menus
