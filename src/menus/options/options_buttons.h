#pragma once

#include "animation/library/fla_loader.h"
#include "menus/level_select/new_level_select.h"
#include "menus/options/options_menu.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_delegate.h"

// The options screen's one-line button behaviours.

namespace menus {

class OptionsMenuBackButton : public shell::ButtonDelegate {
    KEL_COMPONENT(OptionsMenuBackButton)
public:
    platform::Handle<OptionsMenu> optionsMenu;
    void OnRelease() override;
};

/// Music on and off; its symbol "button_music.xml" shows frame 0 on, 1 off.
class OptionsMenuMusicButton : public shell::ButtonDelegate {
    KEL_COMPONENT(OptionsMenuMusicButton)
public:
    static constexpr const char* kIcon = "button_music.xml";
    void Start() override;
    void OnRelease() override;
};

/// Sounds on and off; its symbol "button_sound.xml" shows frame 0 on, 1 off.
class OptionsMenuSoundButton : public shell::ButtonDelegate {
    KEL_COMPONENT(OptionsMenuSoundButton)
public:
    static constexpr const char* kIcon = "button_sound.xml";
    void Start() override;
    void OnRelease() override;
};

class OptionsMenuLanguageButton : public shell::ButtonDelegate {
    KEL_COMPONENT(OptionsMenuLanguageButton)
public:
    platform::Handle<OptionsLanguageSelect> optionsLanguageSelect;
    void OnRelease() override;
};

/// Replays the intro. The options close first, so that the replay ends on the main menu and the
/// back key during it presses nothing hidden.
class OptionsMenuIntroButton : public shell::ButtonDelegate {
    KEL_COMPONENT(OptionsMenuIntroButton)
public:
    platform::Handle<OptionsMenu> optionsMenu;

    void OnRelease() override;
};

class OptionsMenuContactButton : public shell::ButtonDelegate {
    KEL_COMPONENT(OptionsMenuContactButton)
public:
    void OnRelease() override;
};

class OptionsMenuResetButton : public shell::ButtonDelegate {
    KEL_COMPONENT(OptionsMenuResetButton)
public:
    platform::Handle<OptionsResetProgressPopup> optionsResetProgressPopup;
    void OnRelease() override;
};

/// Resets the campaign progress and the level select's locks.
class OptionsResetProgressYesButton : public shell::ButtonDelegate {
    KEL_COMPONENT(OptionsResetProgressYesButton)
public:
    /// The level select, whose locks come back; set in the scene.
    platform::Handle<NewLevelSelect> newLevelSelect;
    platform::Handle<OptionsResetProgressPopup> optionsResetProgressPopup;
    void OnRelease() override;
};

class OptionsResetProgressNoButton : public shell::ButtonDelegate {
    KEL_COMPONENT(OptionsResetProgressNoButton)
public:
    platform::Handle<OptionsResetProgressPopup> optionsResetProgressPopup;
    void OnRelease() override;
};

class OptionsResetEditorTutorialButton : public shell::ButtonDelegate {
    KEL_COMPONENT(OptionsResetEditorTutorialButton)
public:
    void OnRelease() override;
};

/// One language of the language page.
class LanguageSelectSelectButton : public shell::ButtonDelegate {
    KEL_COMPONENT(LanguageSelectSelectButton)
public:
    platform::Handle<OptionsMenu> optionsMenu;
    platform::Handle<OptionsLanguageSelect> optionsLanguageSelect;
    animation::FLALoader::Language language = animation::FLALoader::Language::English;
    platform::Handle<animation::FLALoader> loader;
    void OnRelease() override;
};

class LanguageSelectNextButton : public shell::ButtonDelegate {
    KEL_COMPONENT(LanguageSelectNextButton)
public:
    platform::Handle<OptionsLanguageSelect> optionsLanguageSelect;
    void OnRelease() override;
};

}  // namespace menus
