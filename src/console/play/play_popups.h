#pragma once

#include "animation/player/symbol_instance.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"
#include "shell/game/view.h"

namespace menus {
class GameFinishScreen;
}

namespace console {

/// The open-and-close dance of the play screen's console popups, which live inside the
/// after-level host: showing plays the card in and focuses its default button; hiding plays it
/// backwards, and its end deactivates the whole host.
class SwitchPlayPopup : public shell::View {
public:
    platform::Handle<menus::GameFinishScreen> gameFinishScreen;
    bool hideAferAnim = false;

    void Show() override;
    void Hide() override;
    void AnimationFinished() override;

protected:
    virtual shell::ButtonScript* DefaultButton() const = 0;
    /// Shows "chapter - level" in the title for a campaign level and hides it for the others.
    static void ShowLevelName(animation::Fla::SymbolInstance* title);
};

/// Minus during a level: continue, retry or leave.
class SwitchPauseMenuPopup : public SwitchPlayPopup {
    KEL_COMPONENT(SwitchPauseMenuPopup)
public:
    platform::Handle<shell::ButtonScript> continueButton;
    platform::Handle<animation::Fla::SymbolInstance> levelName;

    void Show() override;
    /// Leaves the level for the screen it came from.
    void OnExit();
    /// Restarts the level, whatever its kind.
    void OnRetry();
    void OnBack();
    void OnOptions() {}

protected:
    shell::ButtonScript* DefaultButton() const override { return continueButton.Get(); }
};

/// Y during a level: restart it?
class SwitchConfirmExitPopup : public SwitchPlayPopup {
    KEL_COMPONENT(SwitchConfirmExitPopup)
public:
    platform::Handle<shell::ButtonScript> noButton;
    platform::Handle<animation::Fla::SymbolInstance> levelName;

    void Show() override;
    void OnYesButton();
    void OnNoButton();

protected:
    shell::ButtonScript* DefaultButton() const override { return noButton.Get(); }
};

/// X during a level: show the solution? On the console the help is free.
class SwitchConfirmHelpPopup : public SwitchPlayPopup {
    KEL_COMPONENT(SwitchConfirmHelpPopup)
public:
    platform::Handle<shell::ButtonScript> yesButton;

protected:
    shell::ButtonScript* DefaultButton() const override { return yesButton.Get(); }
};

// The popups' buttons: A reaches `OnRelease`, B and minus `OnBack`.

class SwitchPauseMenuContinueButton : public shell::ButtonDelegate {
    KEL_COMPONENT(SwitchPauseMenuContinueButton)
public:
    platform::Handle<SwitchPauseMenuPopup> switchPauseMenuPopup;
    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

class SwitchPauseMenuRetryButton : public shell::ButtonDelegate {
    KEL_COMPONENT(SwitchPauseMenuRetryButton)
public:
    platform::Handle<SwitchPauseMenuPopup> switchPauseMenuPopup;
    void OnRelease() override;
    void OnBack() override;
};

class SwitchPauseMenuExitButton : public shell::ButtonDelegate {
    KEL_COMPONENT(SwitchPauseMenuExitButton)
public:
    platform::Handle<SwitchPauseMenuPopup> switchPauseMenuPopup;
    void OnRelease() override;
    void OnBack() override;
};

class SwitchConfirmExitPopupYesButton : public shell::ButtonDelegate {
    KEL_COMPONENT(SwitchConfirmExitPopupYesButton)
public:
    platform::Handle<SwitchConfirmExitPopup> switchConfirmExitPopup;
    void OnRelease() override;
    /// Back on either answer closes the card, so the controller can always leave it.
    void OnBack() override;
};

class SwitchConfirmExitPopupNoButton : public shell::ButtonDelegate {
    KEL_COMPONENT(SwitchConfirmExitPopupNoButton)
public:
    platform::Handle<SwitchConfirmExitPopup> confirmExitPopup;
    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

class SwitchConfirmHelpYesButton : public shell::ButtonDelegate {
    KEL_COMPONENT(SwitchConfirmHelpYesButton)
public:
    platform::Handle<SwitchConfirmHelpPopup> switchConfirmHelpPopup;
    void OnRelease() override;
    void OnBack() override;
};

class SwitchConfirmHelpNoButton : public shell::ButtonDelegate {
    KEL_COMPONENT(SwitchConfirmHelpNoButton)
public:
    platform::Handle<SwitchConfirmHelpPopup> switchConfirmHelpPopup;
    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

/// A button of the pause card whose plus key closes the card.
class SwitchPaueMenuButtonScript : public shell::ButtonScript {
    KEL_COMPONENT(SwitchPaueMenuButtonScript)
public:
    platform::Handle<SwitchPauseMenuPopup> switchPauseMenuPopup;
    void OnKeyPlus() override;
};

}  // namespace console
