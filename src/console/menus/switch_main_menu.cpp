/*
 * Connects the console main menu's buttons to the options screen and its language, data and rumble
 * pages. Pages and buttons reach each other through scene handles, and an empty handle makes its
 * step do nothing. Closing a page also names the button that takes the controller focus next, so
 * focus travels back along the path that opened the page. The language page finds its buttons by
 * following their next-button links, marks the profile's language and focuses it.
 */
#include "console/menus/switch_main_menu.h"

#include "menus/common/sounds.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace console {

namespace {

void Focus(shell::ButtonScript* button) {
    if (auto* game = shell::Game::Shared()) {
        game->FocusOnButton(button);
    }
}

}  // namespace

void SwitchMainMenu::CloseOptions() {
    if (auto* options = optionsMenu.Get()) {
        options->Hide();
    }
}

void SwitchMainMenuOptionsButtonScript::OnRelease() {
    auto* menu = switchMainMenu.Get();
    if (auto* options = menu != nullptr ? menu->optionsMenu.Get() : nullptr) {
        options->Show();
    }
}

// ---- Options

void SwitchOptionsMenu::Show() {
    // Switched off directly, not through Hide, which on the console's language page would also
    // move the focus.
    if (auto* page = optionsLanguageSelect.Get()) {
        page->Object().SetActive(false);
    }
    menus::PopupInSound();
    // Reopening during the closing animation must drop the flag that Hide set.
    closing = false;
    Object().SetActive(true);
    if (auto* s = Symbol()) {
        s->PlayAnimation(kLoadIn, false);
        s->update = true;
    }
    Focus(rewatchIntroButton.Get());
}

void SwitchOptionsMenu::Hide() {
    menus::PopupOutSound();
    if (auto* game = shell::Game::Shared()) {
        game->SetBackButton(nullptr);
    }
    // Only a visible card is played backwards, and it stays active with `closing` set while that
    // runs. A hidden one has nothing to play and is deactivated at once.
    if (auto* s = Symbol(); s != nullptr && Object().ActiveInHierarchy()) {
        s->PlayAnimationReverse(kLoadIn, false);
        closing = true;
    } else {
        Object().SetActive(false);
    }
    Focus(mainMenuOptionsButton.Get());
}

void SwitchOptionsMenu::OnLanguages() {
    if (auto* page = optionsLanguageSelect.Get()) {
        page->Show();
    }
}

void SwitchOptionsMenu::OnData() {
    if (auto* page = optionsDataMenu.Get()) {
        page->Show();
    }
}

void SwitchOptionsMenu::CloseData() {
    if (auto* page = optionsDataMenu.Get()) {
        page->Hide();
    }
    // Set after the page's Hide, so this focus is the one that stands over any that Hide sets.
    Focus(dataButton.Get());
}

void SwitchOptionsMenu::OnRumble() {
    if (auto* page = optionsRumbleMenu.Get()) {
        page->Show();
    }
}

void SwitchOptionsMenu::CloseRumble() {
    if (auto* page = optionsRumbleMenu.Get()) {
        page->Hide();
    }
    Focus(rumbleButton.Get());
}

void SwitchOptionsMenu::OnIntro() {
    if (auto* game = shell::Game::Shared()) {
        game->ShowIntroFromOptions();
    }
}

// ---- Languages

void SwitchOptionsLanguageMenu::Show() {
    OptionsLanguageSelect::Show();
    MarkLanguage();
}

void SwitchOptionsLanguageMenu::Hide() {
    // Opened at the first start, the page closes the whole options screen, which hands the focus
    // to the main menu.
    const bool alone = !hideOptions;
    OptionsLanguageSelect::Hide();
    if (alone) {
        Focus(optionsLanguageButton.Get());
    } else {
        // The page lies beside the options card, not on it: it closes with it.
        ClosePopup(false);
    }
}

void SwitchOptionsLanguageMenu::MarkLanguage() {
    shell::ButtonScript* first = englishButton.Get();
    if (first == nullptr) {
        return;
    }
    // Visits the buttons from `first` until the visitor returns true, a link is empty or the ring
    // comes round: A, B, C linked back to A gives three visits. The test comes last because the
    // walk starts on its own stop value. Links must lead back to `first` or end; a loop bypassing
    // it would never stop.
    auto each = [first](auto&& visit) {
        shell::ButtonScript* b = first;
        do {
            if (visit(*b)) {
                return;
            }
            b = b->nextButton.Get();
        } while (b != nullptr && b != first);
    };
    // Clears every mark before the profile is looked up, so without a profile no language stays
    // marked and the focus does not move.
    each([](shell::ButtonScript& b) {
        if (auto* choice = dynamic_cast<shell::RumbleButton*>(&b)) {
            choice->Deselect();
        }
        return false;
    });
    auto* game = shell::Game::Shared();
    auto* profile = game != nullptr ? game->GetProfile() : nullptr;
    if (profile == nullptr) {
        return;
    }
    const auto language = profile->GetLanguage();
    bool found = false;
    // Stops at the first button carrying the profile's language; buttons without the language
    // behaviour are passed over.
    each([&](shell::ButtonScript& b) {
        auto* behaviour = b.Get<SwitchOptionsLanguageButton>();
        if (behaviour == nullptr || behaviour->language != language) {
            return false;
        }
        if (auto* choice = dynamic_cast<shell::RumbleButton*>(&b)) {
            choice->Select();
        }
        Focus(&b);
        found = true;
        return true;
    });
    // No language chosen yet: the focus starts on the ring's first button.
    if (!found) {
        Focus(first);
    }
}

void SwitchOptionsLanguageButton::OnBack() {
    if (auto* page = switchOptionsLanguageMenu.Get()) {
        page->Hide();
    }
}

// ---- Intro

void SwitchIntroContinueButton::OnKeyA() {
    // Holding the focus is not enough: a press while the button is hidden must not advance the
    // story.
    if (auto* intro = intropopup.Get(); intro != nullptr && Object().ActiveInHierarchy()) {
        intro->Step();
    }
}

}  // namespace console
