#pragma once

#include "shell/buttons/button_script.h"

namespace shell {

/// One choice of the console's rumble-strength menu: its symbol shows the choice at `firstFrame`,
/// chosen one frame later, and the focus as its "select" layer. It plays no press or release
/// animation of its own.
class RumbleButton : public ButtonScript {
    KEL_COMPONENT(RumbleButton)
public:
    static constexpr const char* kSelectLayer = "select";

    float firstFrame = 0;

    void Select();
    void Deselect();

    void BecameFocus() override;
    void ResignFocus() override;
    void PlayTapAnim() override {}
    void PlayReleaseAnim() override {}
    void ResetOnHide() override;
    void AnimationFinished() override;
};

}  // namespace shell
