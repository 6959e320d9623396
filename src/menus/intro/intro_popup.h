#pragma once

#include <array>

#include "animation/fade/fade_script.h"
#include "animation/player/symbol_instance.h"
#include "animation/player/symbol_instance_delegate.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"
#include "shell/game/screens.h"

namespace menus {

/// The picture story in five panels before the campaign's first level, and again on request from
/// the options. Each `Step` starts the next panel; the fifth step ends the intro.
class IntroPopup : public shell::IntroScreen {
    KEL_COMPONENT(IntroPopup)
public:
    static constexpr int kPanels = 5;

    std::array<platform::Handle<platform::SceneObject>, kPanels> frames;      ///< `frameOne` ..
    std::array<platform::Handle<shell::ButtonScript>, kPanels> frameButtons;  ///< continue buttons
    platform::Handle<animation::FadeScript> fade;                             ///< optional
    bool startLevelOne = false;
    int phase = 0;

    void SetVisible() override;
    void StartMovie(bool startLevelOne) override;
    void Step();
    void StartGame();
};

/// A panel: plays "play" once and then "loop" looping, or (panel one) "loop" at once.
class IntroFrameScript : public animation::Fla::SymbolInstanceDelegate {
    KEL_COMPONENT(IntroFrameScript)
public:
    bool loopOnly = false;
    virtual void StartPanel();
    void AnimationFinished() override;
};

/// Panel one loops from the start; panels two, three and five play once and then loop.
class IntroFrameOneScript : public IntroFrameScript {
    KEL_COMPONENT(IntroFrameOneScript)
public:
    IntroFrameOneScript() { loopOnly = true; }
};
class IntroFrameTwoScript : public IntroFrameScript {
    KEL_COMPONENT(IntroFrameTwoScript)
};
class IntroFrameThreeScript : public IntroFrameScript {
    KEL_COMPONENT(IntroFrameThreeScript)
};
class IntroFrameFiveScript : public IntroFrameScript {
    KEL_COMPONENT(IntroFrameFiveScript)
};

/// Panel four: plays its whole symbol once and then moves the intro on by itself.
class IntroFrameFourScript : public IntroFrameScript {
    KEL_COMPONENT(IntroFrameFourScript)
public:
    platform::Handle<IntroPopup> introPopup;
    void StartPanel() override;
    void AnimationFinished() override;
};

class IntroContinueButton : public shell::ButtonDelegate {
    KEL_COMPONENT(IntroContinueButton)
public:
    platform::Handle<IntroPopup> introPopup;
    void OnRelease() override;
};

}  // namespace menus
