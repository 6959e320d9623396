/*
 * Shows the online result screen, then focuses its control script, which turns keys into button
 * presses.
 */
#include "console/lists/switch_cloud_finish_screen.h"

#include "console/controller/switch_kelvarin.h"

namespace console {

void SwitchCloudFinishScreen::Show() {
    CloudFinishScreen::Show();
    if (SwitchKelvarin* game = SwitchKelvarin::SharedInstance()) {
        game->FocusOnButton(Get<SwitchCloudFinishScreenControlScript>());
    }
}

void SwitchCloudFinishScreenControlScript::Press(shell::ButtonScript* button) {
    if (button != nullptr) {
        // The buttons expect a whole press, so the tap precedes the release.
        button->Tap(glm::vec3(0));
        button->Release(glm::vec3(0));
    }
}

}  // namespace console
