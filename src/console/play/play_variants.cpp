/*
 * Adapts the level bar and tutorial card to the controller, adding key hints and returning the
 * focus after a card.
 */
#include "console/play/play_variants.h"

#include "console/play/play_control.h"
#include "menus/ingame/tutorial_popup.h"

namespace console {

void SwitchIngameMenu::Show(bool showHelpButton, bool helpBought) {
    IngameMenu::Show(showHelpButton, helpBought);
    // Both hints show whatever the two arguments say.
    if (auto* pause = pauseObject.Get()) {
        pause->SetActive(true);
    }
    if (auto* help = helpObject.Get()) {
        help->SetActive(true);
    }
}

void SwitchTutorialPopupButton::OnKeyA() {
    if (auto* popup = Get<menus::TutorialPopup>()) {
        popup->Input();
    }
}

void SwitchTutorialPopup::AnimationFinished() {
    // Read before the base call, which may change the flag.
    const bool closing = hideAfterAnim;
    TutorialPopup::AnimationFinished();
    if (closing) {
        SwitchPlayfieldControlScript::ReturnToPlay();
    }
}

}  // namespace console
