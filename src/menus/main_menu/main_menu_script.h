#pragma once

#include "animation/fade/fade_script.h"
#include "menus/options/options_menu.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/game/screens.h"

namespace menus {

/// The main menu: the hub between the campaign, the online levels, the editor and the options.
class MainMenuScript : public shell::MainMenuScreen {
    KEL_COMPONENT(MainMenuScript)
public:
    platform::Handle<platform::SceneObject> title;
    platform::Handle<platform::SceneObject> glowes;  ///< optional
    platform::Handle<animation::FadeScript> fade;
    platform::Handle<OptionsMenu> optionsMenu;

    /// Entering the menu; `showFade` uncovers it with its own fade.
    void Activate(bool showFade) override;
    void ShowLanguageSelection() override;
    animation::FadeScript* GetFade() override { return fade.Get(); }

    void Start() override;
};

}  // namespace menus
