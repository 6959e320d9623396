// The intro: the phone's five picture panels, upright in the middle of the wide screen over a
// dimmed backdrop, laid over the screen it starts from.
#include <string>
#include <vector>

#include "console/menus/switch_main_menu.h"
#include "menus/intro/intro_popup.h"
#include "scenes/console/console_parts.h"
#include "scenes/console/focus_mark.h"

namespace scenes::console {

namespace {

using platform::SceneObject;

template <class Script>
void Panel(ConsoleParts& parts, menus::IntroPopup& intro, SceneObject* root, int k) {
    SceneKit& kit = parts.kit;
    const std::string name = "intro_panel_" + std::to_string(k + 1) + ".xml";
    SceneKit::Player* panel = kit.OpenPart(root, name);
    if (panel == nullptr) {
        return;
    }
    panel->Object().Add<Script>();
    intro.frames[k] = &panel->Object();
    SceneObject* part = kit.Part(&panel->Object(), "button_continue.xml");
    if (part == nullptr) {
        return;
    }
    auto& next = part->Add<::console::SwitchIntroContinueButton>();
    next.intropopup = &intro;
    part->Add<menus::IntroContinueButton>().introPopup = &intro;
    intro.frameButtons[k] = &next;
    parts.focusMark->Mark(&next);
}

}  // namespace

void BuildIntro(ConsoleParts& parts) {
    SceneKit& kit = parts.kit;
    // The intro plays its own symbol, which carries the phone's story; the main controller puts
    // the camera on the intro's root, so the root stays at the stage's origin.
    auto& player = kit.Expanded(parts.stage, "intro", "console_intro");
    SceneObject* root = &player.Object();
    auto& intro = root->Add<menus::IntroPopup>();
    SceneKit::Player* story = kit.OpenPart(root, "intro.xml");
    SceneObject* storyRoot = story != nullptr ? &story->Object() : root;
    if (story != nullptr) {
        // Its frame sounds are the story's own, on the nested player.
        story->EnableSoundEffectsOnLayers(std::vector<std::string>{"sfx", "sfx 2"});
    }
    Panel<menus::IntroFrameOneScript>(parts, intro, storyRoot, 0);
    Panel<menus::IntroFrameTwoScript>(parts, intro, storyRoot, 1);
    Panel<menus::IntroFrameThreeScript>(parts, intro, storyRoot, 2);
    Panel<menus::IntroFrameFourScript>(parts, intro, storyRoot, 3);
    Panel<menus::IntroFrameFiveScript>(parts, intro, storyRoot, 4);
    if (intro.frames[3]) {
        intro.frames[3]->Get<menus::IntroFrameFourScript>()->introPopup = &intro;
    }
    intro.fade = &kit.Cover(root, kScreenCentre);
    root->SetActive(false);
    parts.game->intro = root;
}

}  // namespace scenes::console
