#include "console/play/play_variants.h"

#include "menus/ingame/tutorial_popup.h"

namespace console {

void SwitchIngameMenu::Show(bool showHelpButton, bool helpBought) {
    IngameMenu::Show(showHelpButton, helpBought);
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

}  // namespace console
