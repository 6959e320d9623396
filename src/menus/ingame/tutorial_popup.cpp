/*
 * Puts a tutorial picture on the popup and walks it through its "in" and "out" animations.
 * `ShowPictures` notes whether the level's start animation is to follow, shows the popup and sets
 * the frame; `Hide` only starts "out". The object stays active until `AnimationFinished`, where
 * `hideAfterAnim` tells the end of "out" from the end of "in".
 */
#include "menus/ingame/tutorial_popup.h"

#include "menus/common/sounds.h"
#include "puzzle/play/level_tutorial.h"
#include "shell/game/game.h"

namespace menus {

void TutorialPopup::ShowPictures(float pictures, float single, bool startAnim) {
    showNextFrame = false;
    playStartAnim = startAnim;
    Show();
    // A set `image` wins over the `images` list: for chapter 2, level 2 it gets frame 1, while the
    // list would get frame 23.
    if (auto* picture = image.Get()) {
        if (picture->FirstFrame() != single) {
            picture->SetFirstFrame(single);
        }
        return;
    }
    SetImageFrame(pictures);
}

void TutorialPopup::SetImageFrame(float frame) {
    for (auto& picture : images) {
        if (picture) {
            picture->SetFirstFrame(frame);
        }
    }
}

void TutorialPopup::Show() {
    if (shell::Game::Switch()) {
        shell::Game::Shared()->FocusOnButton(consoleButton.Get());
    }
    hideAfterAnim = false;
    Object().SetActive(true);
    if (auto* s = Symbol()) {
        s->PlayAnimation("in", false);
        s->update = true;
    }
    PopupInSound();
}

void TutorialPopup::Hide() {
    PopupOutSound();
    hideAfterAnim = true;
    if (auto* s = Symbol()) {
        s->PlayAnimation("out", false);
    }
}

void TutorialPopup::Release(const glm::vec3& /*position*/) {
    if (validTap) {
        Input();
    }
}

void TutorialPopup::AnimationFinished() {
    if (!hideAfterAnim) {
        return;
    }
    hideAfterAnim = false;
    Object().SetActive(false);
    if (auto* field = playfield.Get(); field != nullptr && playStartAnim) {
        field->PlayStartAnim();
    }
    if (auto* tutorial = puzzle::LevelTutorial::Active()) {
        tutorial->TutorialPopupClosed();
    }
}

}  // namespace menus
