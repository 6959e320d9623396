#include "menus/main_menu/main_menu_script.h"

#include "animation/player/symbol_instance.h"
#include "menus/common/popup.h"

namespace menus {

void MainMenuScript::Activate(bool showFade) {
    // A link or the intro replay may have taken the player away with the options open; the menu
    // comes back without them, as the back button they registered is gone.
    for (Popup* popup : Object().GetInChildren<Popup>()) {
        if (popup->Object().ActiveSelf()) {
            popup->closing = false;
            popup->Object().SetActive(false);
        }
    }
    auto* f = fade.Get();
    if (f == nullptr) {
        return;
    }
    if (!showFade) {
        f->Object().SetActive(false);
        return;
    }
    f->Object().SetActive(true);
    platform::Handle<animation::FadeScript> cover = f;
    f->FadeOut([cover]() {
        if (auto* c = cover.Get()) {
            c->Object().SetActive(false);
        }
    });
}

void MainMenuScript::ShowLanguageSelection() {
    if (auto* options = optionsMenu.Get()) {
        options->ShowLanguageSelection();
    }
}

void MainMenuScript::Start() {
    for (auto* o : {title.Get(), glowes.Get()}) {
        if (auto* s = o != nullptr ? o->Get<animation::Fla::SymbolInstance>() : nullptr) {
            s->Play(true);
        }
    }
}

}  // namespace menus
