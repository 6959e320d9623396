/*
 * Opens and closes the options screen and its language page, and sets the language pictures on
 * both from the player's profile. The profile is read again through the shared game at each
 * opening, and a missing game, profile or scene object makes the step that needs it drop out.
 * `hideOptions` on the language page decides whether closing it closes that page or goes to the
 * options popup instead.
 */
#include "menus/options/options_menu.h"

#include <string>

#include "shell/game/ad_hooks.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"
#include "shell/services/store_links.h"

namespace menus {
namespace {

using Language = animation::FLALoader::Language;
constexpr const char* kLanguagePicture = "button_language.xml";
constexpr const char* kMark = "Layer 3";

shell::PlayerProfile* Profile() {
    auto* game = shell::Game::Shared();
    return game != nullptr ? game->GetProfile() : nullptr;
}

/// Draws a symbol at frame 0 and then at its open frame, without animation.
void ShowOpen(animation::Fla::SymbolInstance* s) {
    if (s == nullptr) {
        return;
    }
    s->StopAnimation();
    s->SetFirstFrame(0);
    s->UpdateFla(0);
    s->SetFirstFrame(OptionsMenu::kOpenFrame);
    s->UpdateFla(OptionsMenu::kOpenFrame);
}

}  // namespace

// English has no case of its own and falls to frame 0, as `NumLanguages` does. The frames 0 to 8
// double as indexes into the language page's buttons, so the cases here and `kLanguages` have to
// change together.
float LanguageFrame(Language language) {
    switch (language) {
        case Language::Spanish:
            return 1;
        case Language::German:
            return 2;
        case Language::French:
            return 3;
        case Language::Italian:
            return 4;
        case Language::Russian:
            return 5;
        case Language::Japanese:
            return 6;
        case Language::ChineseSimplified:
            return 7;
        case Language::ChineseTraditional:
            return 8;
        default:
            return 0;
    }
}

// ---- Options

void OptionsMenu::InitLanguageButton() {
    auto* button = languageButton.Get();
    auto* profile = Profile();
    if (button == nullptr || profile == nullptr) {
        return;
    }
    button->MakeLocal();
    button->SetSymbolFrame(kLanguagePicture, LanguageFrame(profile->GetLanguage()));
    button->SetLayerVisible(kMark, false);
}

void OptionsMenu::Show() {
    InitLanguageButton();
    if (auto* page = optionsLanguageSelect.Get()) {
        page->Object().SetActive(false);
    }
    auto* game = shell::Game::Shared();
    if (auto* ad = game != nullptr ? game->GetAd() : nullptr) {
        ad->HideBanner();
    }
    OpenPopup();
    if (game != nullptr) {
        game->SetBackButton(backButton.Get());
    }
    if (auto* text = bubblesPoppedText.Get(); text != nullptr && Profile() != nullptr) {
        text->SetText(std::to_string(Profile()->GetNumberOfBubblesPopped()));
    }
    if (auto* text = versionText.Get()) {
        auto* links = shell::StoreLinks::Shared();
        std::string line = kVersionLine;
        line.replace(line.find("{0}"), 3,
                     links != nullptr ? links->version : shell::StoreLinks::kDefaultVersion);
        text->SetText(line);
    }
}

void OptionsMenu::Hide() {
    if (auto* game = shell::Game::Shared()) {
        game->SetBackButton(nullptr);
    }
    ClosePopup();
}

// Does without `OpenPopup`: both cards are activated and put straight at their open frame, with
// `closing` reset by hand. `hideOptions` is left alone and is true until the page's own `Show` has
// run.
void OptionsMenu::ShowLanguageSelection() {
    closing = false;
    Object().SetActive(true);
    ShowOpen(Symbol());
    if (auto* page = optionsLanguageSelect.Get()) {
        page->closing = false;
        page->Object().SetActive(true);
        page->InitButtons();
        ShowOpen(page->Get<animation::Fla::SymbolInstance>());
    }
}

// ---- The language page

void OptionsLanguageSelect::Show() {
    hideOptions = false;
    InitButtons();
    OpenPopup(false);
}

void OptionsLanguageSelect::Hide() {
    if (hideOptions) {
        if (auto* options = optionsMenu.Get()) {
            options->Hide();
        }
        return;
    }
    ClosePopup(false);
}

// With `hideOptions` set the page stays open after a choice.
void OptionsLanguageSelect::LanguageSelected() {
    if (!hideOptions) {
        Hide();
    }
}

void OptionsLanguageSelect::InitButtons() {
    auto* profile = Profile();
    if (profile == nullptr) {
        return;
    }
    // A profile holding `NumLanguages` is given English, and the loader is told the same, so the
    // two agree before the buttons are drawn.
    if (profile->GetLanguage() == Language::NumLanguages) {
        profile->SetLanguage(Language::English);
        if (auto* l = loader.Get()) {
            l->languageToChange = Language::English;
        }
    }
    const float current = LanguageFrame(profile->GetLanguage());
    // Button i shows picture i. With German, `current` is 2 and only button 2 gets the mark;
    // comparing floats is exact for such small whole numbers.
    for (int i = 0; i < kLanguages; ++i) {
        auto* button = buttons[i].Get();
        if (button == nullptr) {
            continue;
        }
        button->MakeLocal();
        button->SetSymbolFrame(kLanguagePicture, static_cast<float>(i));
        button->SetLayerVisible(kMark, static_cast<float>(i) == current);
    }
}

}  // namespace menus
