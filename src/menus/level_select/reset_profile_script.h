#pragma once

#include "platform/scene/handle.h"
#include "shell/buttons/button_delegate.h"

namespace menus {

class NewLevelSelect;

/// A debugging button: its release starts the campaign afresh and puts the level select's locks
/// back, without the options' question.
class ResetProfileScript final : public shell::ButtonDelegate {
    KEL_COMPONENT(ResetProfileScript)
public:
    /// The level select whose locks come back; set in the scene.
    platform::Handle<NewLevelSelect> newLevelSelect;

    void OnRelease() override;
};

}  // namespace menus
