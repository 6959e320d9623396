/*
 * Runs two options pages that are steered by focus: one stores a rumble strength, the other opens
 * and closes a list of slots by animation. Each rumble choice goes through Store to the profile
 * and then back to the buttons. On the data page a single symbol plays both the page and the
 * slots, forwards to open and in reverse to close.
 */
#include "menus/options/console_pages.h"

#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace menus {

namespace {

void Focus(shell::ButtonScript* button) {
    if (auto* game = shell::Game::Shared()) {
        game->FocusOnButton(button);
    }
}

}  // namespace

void OptionsRumbleMenu::Show() {
    OpenPopup();
    UpdateButtons();
}

void OptionsRumbleMenu::UpdateButtons() {
    // The index is the stored strength, so the order matters; a value outside 0 to 3 marks `off`.
    shell::RumbleButton* choices[] = {off.Get(), rumble1.Get(), rumble2.Get(), rumble3.Get()};
    for (auto* choice : choices) {
        if (choice != nullptr) {
            choice->Deselect();
        }
    }
    auto* game = shell::Game::Shared();
    auto* profile = game != nullptr ? game->GetProfile() : nullptr;
    int strength = profile != nullptr ? profile->Rumble() : 0;
    if (strength < 0 || strength > 3) {
        strength = 0;
    }
    if (auto* chosen = choices[strength]) {
        chosen->Select();
        Focus(chosen);
    }
}

void OptionsRumbleMenu::Store(int strength) {
    auto* game = shell::Game::Shared();
    if (auto* profile = game != nullptr ? game->GetProfile() : nullptr) {
        profile->SetRumble(strength);
    }
    UpdateButtons();
}

void OptionsDataMenu::Show() {
    closing = false;
    Object().SetActive(true);
    if (auto* s = Symbol()) {
        s->PlayAnimation(kPage, false);
        s->update = true;
    }
    Focus(saveButton.Get());
}

void OptionsDataMenu::Hide() {
    auto* s = Symbol();
    // Without a symbol or while hidden there is no animation to wait for, so the page goes at
    // once.
    if (s == nullptr || !Object().ActiveInHierarchy()) {
        Object().SetActive(false);
        return;
    }
    closing = true;
    s->PlayAnimationReverse(kPage, false);
}

void OptionsDataMenu::OpenSlots() {
    if (auto* s = Symbol()) {
        s->PlayAnimation(kSlots, false);
    }
    Focus(slotButtons[0].Get());
}

void OptionsDataMenu::CloseSlots() {
    if (auto* s = Symbol()) {
        s->PlayAnimationReverse(kSlots, false);
    }
    Focus(saveButton.Get());
}

}  // namespace menus
