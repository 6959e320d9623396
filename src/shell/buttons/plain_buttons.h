#pragma once

#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"

namespace shell {

/// A slot of the console's data menu: a button with no behaviour of its own.
class SaveSlotButton final : public ButtonScript {
    KEL_COMPONENT(SaveSlotButton)
};

/// A menu button's behaviour that does nothing of its own; its events are bound in the scene.
class MenuButtonScript final : public ButtonDelegate {
    KEL_COMPONENT(MenuButtonScript)
};

}  // namespace shell
