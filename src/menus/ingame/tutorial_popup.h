#pragma once

#include <vector>

#include "animation/player/symbol_instance.h"
#include "platform/scene/handle.h"
#include "puzzle/play/doors.h"
#include "puzzle/play/playfield.h"
#include "shell/buttons/button_script.h"

namespace menus {

/// The picture popup that explains a rule at the start of chosen campaign levels. A tap anywhere
/// on it closes it; once its "out" has played, the level's start animation runs when asked for
/// and the running level tutorial is told.
class TutorialPopup : public shell::ButtonScript {
    KEL_COMPONENT(TutorialPopup)
public:
    bool hideAfterAnim = false;
    bool playStartAnim = false;
    platform::Handle<animation::Fla::SymbolInstance> image;  ///< optional single picture
    bool showNextFrame = false;
    std::vector<platform::Handle<animation::Fla::SymbolInstance>> images;
    /// The console button that takes the focus while the popup shows; optional.
    platform::Handle<shell::ButtonScript> consoleButton;
    /// The play field whose start animation follows the popup.
    platform::Handle<puzzle::Playfield> playfield;

    void ShowChapter1Level1() { ShowPictures(0, 0, true); }
    void ShowChapter1Level2A() { ShowPictures(12, 0, true); }
    void ShowChapter1Level2B() { ShowPictures(10, 10, false); }
    void ShowChapter1Level2C() { ShowPictures(11, 11, false); }
    void ShowChapter1Level4() { ShowPictures(8, 8, true); }
    void ShowChapter1Level5() { ShowPictures(9, 9, true); }
    void ShowChapter2Level1() { ShowPictures(1, 1, true); }
    void ShowChapter2Level2() { ShowPictures(23, 1, true); }
    void ShowChapter3() { ShowPictures(2, 2, true); }
    void ShowChapter4() { ShowPictures(3, 3, true); }
    void ShowChapter5() { ShowPictures(4, 4, true); }

    void Show();
    void Hide();
    /// Closes the popup, as a tap on it does.
    void Input() { Hide(); }
    void SetImageFrame(float frame);

    void PlayTapAnim() override {}
    void PlayReleaseAnim() override {}
    void Release(const glm::vec3& position) override;
    void OnKeyA() override { Input(); }
    void AnimationFinished() override;

private:
    void ShowPictures(float pictures, float single, bool startAnim);
};

/// The board's door to the popup: on the popup's object, it hands every call to the popup.
class TutorialPopupLink : public puzzle::TutorialPopup {
    KEL_COMPONENT(TutorialPopupLink)
public:
    void Hide() override { Call(&menus::TutorialPopup::Hide); }
    void Input() override { Call(&menus::TutorialPopup::Input); }
    void ShowChapter1Level1() override { Call(&menus::TutorialPopup::ShowChapter1Level1); }
    void ShowChapter1Level2A() override { Call(&menus::TutorialPopup::ShowChapter1Level2A); }
    void ShowChapter1Level2B() override { Call(&menus::TutorialPopup::ShowChapter1Level2B); }
    void ShowChapter1Level2C() override { Call(&menus::TutorialPopup::ShowChapter1Level2C); }
    void ShowChapter1Level4() override { Call(&menus::TutorialPopup::ShowChapter1Level4); }
    void ShowChapter1Level5() override { Call(&menus::TutorialPopup::ShowChapter1Level5); }
    void ShowChapter2Level1() override { Call(&menus::TutorialPopup::ShowChapter2Level1); }
    void ShowChapter2Level2() override { Call(&menus::TutorialPopup::ShowChapter2Level2); }
    void ShowChapter3() override { Call(&menus::TutorialPopup::ShowChapter3); }
    void ShowChapter4() override { Call(&menus::TutorialPopup::ShowChapter4); }
    void ShowChapter5() override { Call(&menus::TutorialPopup::ShowChapter5); }

private:
    void Call(void (menus::TutorialPopup::*op)()) {
        if (auto* popup = Get<menus::TutorialPopup>()) {
            (popup->*op)();
        }
    }
};

}  // namespace menus
