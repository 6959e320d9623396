/*
 * The triggers step along a row of tabs: own levels, top ten, recent. When `SharedInstance` gives
 * none, they do nothing. Both online tabs are entered through the controller's account check.
 */
#include "console/lists/cloud_tab_controls.h"

#include "console/controller/switch_kelvarin.h"

namespace console {

void SwitchCloudTop10ControlScript::OnTriggerLeft() {
    if (SwitchKelvarin* game = SwitchKelvarin::SharedInstance()) {
        game->ShowEditorLevels();
    }
}

void SwitchCloudTop10ControlScript::OnTriggerRight() {
    if (SwitchKelvarin* game = SwitchKelvarin::SharedInstance()) {
        game->ShowCloudRecent();
    }
}

void SwitchCloudRecentControlScript::OnTriggerLeft() {
    if (SwitchKelvarin* game = SwitchKelvarin::SharedInstance()) {
        game->ShowCloudTop10();
    }
}

}  // namespace console
