#pragma once

#include "menus/effects/bubble_script.h"
#include "menus/ingame/ingame_menu.h"
#include "menus/ingame/tutorial_popup.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_script.h"

// The console's small variants of the play screen's parts.

namespace console {

/// The in-level bar, with the console's key hints for pause and help beside it.
class SwitchIngameMenu : public menus::IngameMenu {
    KEL_COMPONENT(SwitchIngameMenu)
public:
    platform::Handle<platform::SceneObject> pauseObject;
    platform::Handle<platform::SceneObject> helpObject;

    void Show(bool showHelpButton, bool helpBought) override;
};

/// The tutorial card's button: A closes the card; the finger and the direction pad do nothing.
class SwitchTutorialPopupButton : public shell::ButtonScript {
    KEL_COMPONENT(SwitchTutorialPopupButton)
public:
    void Tap(const glm::vec3&) override {}
    void Touch(const glm::vec3&) override {}
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3&) override {}
    void OnKeyA() override;
    /// B and minus close the card too, so that no card can hold the controller.
    void OnKeyB() override { OnKeyA(); }
    void OnKeyMinus() override { OnKeyA(); }
    void OnCursorUp() override {}
    void OnCursorDown() override {}
    void OnCursorLeft() override {}
    void OnCursorRight() override {}
    void OnTriggerLeft() override {}
    void OnTriggerRight() override {}
};

/// The tutorial card of the console: once it has closed, the controller plays again.
class SwitchTutorialPopup : public menus::TutorialPopup {
    KEL_COMPONENT(SwitchTutorialPopup)
public:
    void AnimationFinished() override;
};

/// The menu bubbles over the wide screen: they start anywhere across it and live shorter.
class SwitchBubbleScript : public menus::BubbleScript {
    KEL_COMPONENT(SwitchBubbleScript)
public:
    static constexpr float kConsolePosXMax = 1363;

    float PosXMin() override { return -83; }
    float PosXMax() override { return kConsolePosXMax; }
    float Life() override { return 0; }
};

}  // namespace console
