#pragma once

#include "shell/buttons/button_script.h"

namespace console {

/// A button of a row of buttons (Yes beside No, a card's buttons side by side): left and right
/// move the focus along its chain as up and down do.
class SwitchRowButton final : public shell::ButtonScript {
    KEL_COMPONENT(SwitchRowButton)
public:
    void OnCursorLeft() override { OnCursorUp(); }
    void OnCursorRight() override { OnCursorDown(); }
    void OnLeftJoysticLeft() override { OnCursorUp(); }
    void OnLeftJoysticRight() override { OnCursorDown(); }
};

}  // namespace console
