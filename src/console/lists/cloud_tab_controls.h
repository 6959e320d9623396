#pragma once

#include "console/lists/level_list_control.h"

namespace console {

/// The online top ten: the left trigger goes to the own levels, the right one to the recent tab.
class SwitchCloudTop10ControlScript final : public SwitchLevelListControlScript {
    KEL_COMPONENT(SwitchCloudTop10ControlScript)
public:
    void OnTriggerLeft() override;
    void OnTriggerRight() override;
};

/// The recent online levels, the last tab: the left trigger goes back to the top ten.
class SwitchCloudRecentControlScript final : public SwitchLevelListControlScript {
    KEL_COMPONENT(SwitchCloudRecentControlScript)
public:
    void OnTriggerLeft() override;
};

}  // namespace console
