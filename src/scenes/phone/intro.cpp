// The intro: five picture panels of the soaps' morning, laid over the screen it starts from.
#include <string>

#include "menus/intro/intro_popup.h"
#include "scenes/phone/phone_parts.h"

namespace scenes::phone {

namespace {

using platform::SceneObject;

template <class Script>
void Panel(SceneKit& kit, menus::IntroPopup& intro, SceneObject* root, int k) {
    const std::string name = "intro_panel_" + std::to_string(k + 1) + ".xml";
    SceneKit::Player* panel = kit.OpenPart(root, name);
    if (panel == nullptr) {
        return;
    }
    panel->Object().Add<Script>();
    intro.frames[k] = &panel->Object();
    if (auto* next = kit.PartButton<menus::IntroContinueButton>(&panel->Object(), "button_continue.xml")) {
        next->introPopup = &intro;
        intro.frameButtons[k] = next->Get<shell::ButtonScript>();
    }
}

}  // namespace

void BuildIntro(PhoneParts& parts) {
    SceneKit& kit = parts.kit;
    // The story's player is the screen root itself: the intro plays its own symbol.
    auto& player = kit.Expanded(parts.stage, "intro", "intro");
    SceneObject* root = &player.Object();
    SceneObject* screen = root;
    auto& intro = root->Add<menus::IntroPopup>();
    Panel<menus::IntroFrameOneScript>(kit, intro, root, 0);
    Panel<menus::IntroFrameTwoScript>(kit, intro, root, 1);
    Panel<menus::IntroFrameThreeScript>(kit, intro, root, 2);
    Panel<menus::IntroFrameFourScript>(kit, intro, root, 3);
    Panel<menus::IntroFrameFiveScript>(kit, intro, root, 4);
    if (intro.frames[3]) {
        intro.frames[3]->Get<menus::IntroFrameFourScript>()->introPopup = &intro;
    }
    intro.fade = &kit.Cover(screen, kScreenCentre);
    screen->SetActive(false);
    parts.game->intro = screen;
}

}  // namespace scenes::phone
