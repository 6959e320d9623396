#pragma once

#include "menus/intro/intro_popup.h"
#include "menus/main_menu/main_menu_script.h"
#include "menus/options/console_pages.h"
#include "menus/options/options_buttons.h"
#include "menus/options/options_menu.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"
#include "shell/buttons/rumble_button.h"

namespace console {

/// The console's main menu: the play button takes the focus whenever it shows.
class SwitchMainMenu : public menus::MainMenuScript {
    KEL_COMPONENT(SwitchMainMenu)
public:
    platform::Handle<shell::ButtonScript> playButton;

    void CloseOptions();
};

/// The main menu's options button.
class SwitchMainMenuOptionsButtonScript : public shell::ButtonDelegate {
    KEL_COMPONENT(SwitchMainMenuOptionsButtonScript)
public:
    platform::Handle<SwitchMainMenu> switchMainMenu;
    void OnRelease() override;
};

/// The options screen without the phone's banner, back key, counter and version line, and with
/// the console's data and rumble pages.
class SwitchOptionsMenu : public menus::OptionsMenu {
    KEL_COMPONENT(SwitchOptionsMenu)
public:
    static constexpr const char* kLoadIn = "optionsLoadIn";

    platform::Handle<shell::ButtonScript> rewatchIntroButton;
    platform::Handle<shell::ButtonScript> dataButton;
    platform::Handle<shell::ButtonScript> rumbleButton;
    platform::Handle<shell::ButtonScript> mainMenuOptionsButton;
    platform::Handle<menus::OptionsDataMenu> optionsDataMenu;
    platform::Handle<menus::OptionsRumbleMenu> optionsRumbleMenu;

    void InitLanguageButton() override {}
    void Show() override;
    void Hide() override;
    void OnLanguages();
    void OnData();
    void CloseData();
    void OnRumble();
    void CloseRumble();
    void OnIntro();
};

/// The language page: the chosen language is marked on a ring of language buttons and focused.
class SwitchOptionsLanguageMenu : public menus::OptionsLanguageSelect {
    KEL_COMPONENT(SwitchOptionsLanguageMenu)
public:
    platform::Handle<shell::ButtonScript> englishButton;
    platform::Handle<shell::ButtonScript> optionsLanguageButton;

    void Show() override;
    void Hide() override;
    /// Marks the chosen language on the ring and focuses it.
    void MarkLanguage();
};

/// One language button's behaviour: B closes the page.
class SwitchOptionsLanguageButton : public menus::LanguageSelectSelectButton {
    KEL_COMPONENT(SwitchOptionsLanguageButton)
public:
    platform::Handle<SwitchOptionsLanguageMenu> switchOptionsLanguageMenu;
    void OnBack() override;
};

/// A language button: the same choice button as the rumble page's (shown at `firstFrame`,
/// chosen one frame later, focused as its "select" layer, no press animation).
class SwitchLanguageButton : public shell::RumbleButton {
    KEL_COMPONENT(SwitchLanguageButton)
};

/// The intro's continue button: A steps the story on while the button shows.
class SwitchIntroContinueButton : public shell::ButtonScript {
    KEL_COMPONENT(SwitchIntroContinueButton)
public:
    platform::Handle<menus::IntroPopup> intropopup;

    void OnKeyA() override;
    void BecameFocus() override {}
    void ResignFocus() override {}
};

}  // namespace console
