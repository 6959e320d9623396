/*
 * Applies the choices of the options screen to the player profile and opens or closes its pages.
 * Settings are written to the profile first, and the icons and pages are refreshed from there
 * afterwards. The targets are handles that are checked at each press, so a button whose page is
 * not set skips that step and still does the rest. The music button shares its code with the main
 * menu's and differs in the symbol name.
 */
#include "menus/options/options_buttons.h"

#include "animation/player/symbol_instance.h"
#include "menus/common/sounds.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "shell/game/ad_hooks.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"
#include "shell/services/store_links.h"

namespace menus {
namespace {

shell::PlayerProfile* Profile() {
    auto* game = shell::Game::Shared();
    return game != nullptr ? game->GetProfile() : nullptr;
}

void ShowSoundIcon(platform::Component& button) {
    auto* profile = Profile();
    if (auto* s = button.Get<animation::Fla::SymbolInstance>(); s != nullptr && profile != nullptr) {
        s->SetSymbolFrame(OptionsMenuSoundButton::kIcon, profile->IsSoundEnabled() ? 0 : 1);
    }
}

}  // namespace

void OptionsMenuBackButton::OnRelease() {
    ButtonOutSound();
    auto* game = shell::Game::Shared();
    // The banner is asked for only when the game has an ad object; the options close in either
    // case.
    if (auto* ad = game != nullptr ? game->GetAd() : nullptr) {
        ad->ShowTopBanner();
    }
    if (auto* options = optionsMenu.Get()) {
        options->Hide();
    }
}

void OptionsMenuMusicButton::Start() {
    ShowMusicIcon(*this, kIcon);
}

void OptionsMenuMusicButton::OnRelease() {
    ButtonInSound();
    ToggleMusic(*this, kIcon);
}

void OptionsMenuSoundButton::Start() {
    ShowSoundIcon(*this);
}

void OptionsMenuSoundButton::OnRelease() {
    // Asked for before the switch, while the old sound setting still holds.
    ButtonInSound();
    if (auto* profile = Profile()) {
        profile->SetSoundEnabled(!profile->IsSoundEnabled());
    }
    // Unlike ToggleMusic, the switch above does not touch the icon, so it is refreshed here.
    ShowSoundIcon(*this);
}

void OptionsMenuLanguageButton::OnRelease() {
    ButtonInSound();
    if (auto* page = optionsLanguageSelect.Get()) {
        page->Show();
    }
}

void OptionsMenuIntroButton::OnRelease() {
    ButtonInSound();
    if (auto* options = optionsMenu.Get()) {
        options->Hide();
    }
    if (auto* game = shell::Game::Shared()) {
        game->ShowIntroFromOptions();
    }
}

void OptionsMenuContactButton::OnRelease() {
    ButtonInSound();
    shell::ContactMail::Open();
}

void OptionsMenuResetButton::OnRelease() {
    ButtonInSound();
    if (auto* popup = optionsResetProgressPopup.Get()) {
        popup->Show();
    }
}

void OptionsResetProgressYesButton::OnRelease() {
    ButtonInSound();
    if (auto* profile = Profile()) {
        profile->ResetProgress();
    }
    // Follows the reset, so that whatever the locks read from the profile is already cleared.
    if (auto* select = newLevelSelect.Get()) {
        select->InitLocks();
    }
    if (auto* popup = optionsResetProgressPopup.Get()) {
        popup->Hide();
    }
}

void OptionsResetProgressNoButton::OnRelease() {
    ButtonOutSound();
    if (auto* popup = optionsResetProgressPopup.Get()) {
        popup->Hide();
    }
}

void OptionsResetEditorTutorialButton::OnRelease() {
    ButtonInSound();
    if (auto* profile = Profile()) {
        profile->ResetEditorTutorial();
    }
}

void LanguageSelectSelectButton::OnRelease() {
    if (auto* profile = Profile()) {
        profile->SetLanguage(language);
    }
    // Only leaves the wanted language with the loader; the change itself is not made here.
    if (auto* l = loader.Get()) {
        l->languageToChange = language;
    }
    if (auto* options = optionsMenu.Get()) {
        options->InitLanguageButton();
    }
    if (auto* page = optionsLanguageSelect.Get()) {
        // The buttons are set up again after the profile has the new language, and before the page
        // is told of the choice.
        page->InitButtons();
        page->LanguageSelected();
    }
}

void LanguageSelectNextButton::OnRelease() {
    if (auto* page = optionsLanguageSelect.Get()) {
        // Closes the page without touching the language, which a LanguageSelectSelectButton has
        // stored by itself.
        page->Hide();
    }
}

}  // namespace menus
