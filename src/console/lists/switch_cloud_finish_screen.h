#pragma once

#include "online/finish/cloud_finish_screen.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_script.h"

namespace console {

/// The console's result of a solved online level: the phone's, with the controller's focus on
/// its control script.
class SwitchCloudFinishScreen final : public online::CloudFinishScreen {
    KEL_COMPONENT(SwitchCloudFinishScreen)
public:
    void Show() override;
};

/// A likes the level, B leaves it without a like, both through the screen's own buttons; every
/// other key does nothing.
class SwitchCloudFinishScreenControlScript final : public shell::ButtonScript {
    KEL_COMPONENT(SwitchCloudFinishScreenControlScript)
public:
    platform::Handle<shell::ButtonScript> mehButton;
    platform::Handle<shell::ButtonScript> likeButton;

    void BecameFocus() override {}
    void ResignFocus() override {}
    void PlayTapAnim() override {}
    void PlayReleaseAnim() override {}
    void Tap(const glm::vec3&) override {}
    void Touch(const glm::vec3&) override {}
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3&) override {}

    void OnKeyA() override { Press(likeButton.Get()); }
    void OnKeyB() override { Press(mehButton.Get()); }
    void OnKeyMinus() override {}
    void OnCursorUp() override {}
    void OnCursorDown() override {}
    void OnLeftJoysticUp() override {}
    void OnLeftJoysticDown() override {}

private:
    static void Press(shell::ButtonScript* button);
};

}  // namespace console
