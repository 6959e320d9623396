#pragma once

#include "animation/fade/fade_script.h"
#include "menus/common/doors.h"
#include "menus/options/options_menu.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_delegate.h"

// The main menu's one-line button behaviours.

namespace menus {

/// To the campaign (through the intro the first time).
class MainMenuPlayButton : public shell::ButtonDelegate {
    KEL_COMPONENT(MainMenuPlayButton)
public:
    platform::Handle<animation::FadeScript> fade;
    void OnRelease() override;
};

class MainMenuCloudPlayButton : public shell::ButtonDelegate {
    KEL_COMPONENT(MainMenuCloudPlayButton)
public:
    platform::Handle<animation::FadeScript> fade;
    void OnRelease() override;
};

class MainMenuEditorButton : public shell::ButtonDelegate {
    KEL_COMPONENT(MainMenuEditorButton)
public:
    platform::Handle<animation::FadeScript> fade;
    void OnRelease() override;
};

class MainMenuOptionsButton : public shell::ButtonDelegate {
    KEL_COMPONENT(MainMenuOptionsButton)
public:
    platform::Handle<OptionsMenu> optionsMenu;
    void OnRelease() override;
};

/// Switches the music off and on; its symbol "button_music_C.xml" shows frame 0 on, 1 off.
class MainMenuMuteMusicButton : public shell::ButtonDelegate {
    KEL_COMPONENT(MainMenuMuteMusicButton)
public:
    static constexpr const char* kIcon = "button_music_C.xml";
    void Start() override;
    void OnRelease() override;
};

/// The old level packs' entry; nothing leads there any more.
class MainMenuOldLevelsButton : public shell::ButtonDelegate {
    KEL_COMPONENT(MainMenuOldLevelsButton)
};

/// Back to the main menu from another screen; pending server requests are dropped.
class BackToMainMenu : public shell::ButtonDelegate {
    KEL_COMPONENT(BackToMainMenu)
public:
    platform::Handle<animation::FadeScript> fade;  ///< optional
    /// The level server client, on the main controller's object; set in the scene.
    platform::Handle<ServerRequests> requests;
    void OnRelease() override;
};

/// Shows the music setting on a nested symbol and toggles it; shared with the options screen.
void ShowMusicIcon(platform::Component& button, const char* icon);
void ToggleMusic(platform::Component& button, const char* icon);

}  // namespace menus
