/*
 * Takes the player from the main menu to another screen behind a fade, opens the options, switches
 * the music and leads back to the menu. CoverThen receives the screen change as a callback and
 * runs it from the fade's own callback, or at once without a fade. Screens and settings are
 * reached through the shared game object, looked up at each use. ShowMusicIcon and ToggleMusic
 * take a component and a symbol name, so buttons of other screens can share them.
 */
#include "menus/main_menu/main_menu_buttons.h"

#include "animation/player/symbol_instance.h"
#include "menus/common/sounds.h"
#include "shell/audio/music_player.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"
#include "shell/services/analytics_events.h"

namespace menus {
namespace {

shell::PlayerProfile* Profile() {
    auto* game = shell::Game::Shared();
    return game != nullptr ? game->GetProfile() : nullptr;
}

/// Covers with the fade, hides the cover's object and runs `then`; without a fade at once.
template <class Then>
void CoverThen(const platform::Handle<animation::FadeScript>& fade, Then then,
               animation::Music music = animation::Music::NumMusic) {
    auto* f = fade.Get();
    if (f == nullptr) {
        then();
        return;
    }
    // The callback below switches the cover's object off, so it has to be made active again before
    // each fade.
    f->Object().SetActive(true);
    f->FadeIn(
        [cover = fade, then]() {
            // The callback keeps a handle and looks it up again, as the cover may be gone by then;
            // `then` runs either way.
            if (auto* c = cover.Get()) {
                c->Object().SetActive(false);
            }
            then();
        },
        music);
}

}  // namespace

void MainMenuPlayButton::OnRelease() {
    shell::AnalyticsEvents::MenuCampaignOpened();
    ButtonInSound();
    auto* profile = Profile();
    // Read before the fade starts, as it picks the music handed to it.
    const bool intro = profile != nullptr && !profile->GetIntroPlayed();
    CoverThen(
        fade,
        [] {
            if (auto* g = shell::Game::Shared()) {
                g->ShowCampaignLevels();
            }
        },
        intro ? animation::Music::Intro : animation::Music::NumMusic);
}

void MainMenuCloudPlayButton::OnRelease() {
    ButtonInSound();
    shell::AnalyticsEvents::MenuCloudOpened();
    CoverThen(fade, [] {
        if (auto* g = shell::Game::Shared()) {
            g->ShowCloudLevels();
        }
    });
}

void MainMenuEditorButton::OnRelease() {
    ButtonInSound();
    shell::AnalyticsEvents::MenuEditorOpened();
    CoverThen(fade, [] {
        if (auto* g = shell::Game::Shared()) {
            g->ShowEditorLevels();
        }
    });
}

void MainMenuOptionsButton::OnRelease() {
    ButtonInSound();
    if (auto* options = optionsMenu.Get()) {
        options->Show();
    }
}

void ShowMusicIcon(platform::Component& button, const char* icon) {
    auto* profile = Profile();
    // Without a symbol or a profile the icon keeps the frame it has.
    if (auto* s = button.Get<animation::Fla::SymbolInstance>(); s != nullptr && profile != nullptr) {
        s->SetSymbolFrame(icon, profile->IsMusicEnabled() ? 0 : 1);
    }
}

void ToggleMusic(platform::Component& button, const char* icon) {
    auto* game = shell::Game::Shared();
    auto* profile = Profile();
    if (profile == nullptr) {
        return;
    }
    // `game` needs no check of its own: Profile() returns a profile only when the shared game
    // exists.
    auto* music = game->GetMusic();
    if (profile->IsMusicEnabled()) {
        profile->SetMusicEnabled(false);
        if (music != nullptr) {
            music->PauseMenuMusic();
        }
    } else {
        profile->SetMusicEnabled(true);
        if (music != nullptr) {
            music->ResumeMenuMusic();
        }
    }
    // The icon is read back from the profile, so this has to follow the switch.
    ShowMusicIcon(button, icon);
}

void MainMenuMuteMusicButton::Start() {
    ShowMusicIcon(*this, kIcon);
}

void MainMenuMuteMusicButton::OnRelease() {
    ToggleMusic(*this, kIcon);
}

void BackToMainMenu::OnRelease() {
    ButtonOutSound();
    auto* game = shell::Game::Shared();
    if (game == nullptr) {
        return;
    }
    if (auto* server = requests.Get()) {
        server->CancelAllRequests();
    }
    auto* f = fade.Get();
    if (f == nullptr) {
        // No cover has closed here, so the menu gets false; the fade's callback below passes true.
        game->ShowMainMenu(false);
        return;
    }
    platform::Handle<animation::FadeScript> cover = fade;
    f->Object().SetActive(true);
    f->FadeInWithoutBubble([cover]() {
        if (auto* c = cover.Get()) {
            c->Object().SetActive(false);
        }
        if (auto* g = shell::Game::Shared()) {
            g->ShowMainMenu(true);
        }
    });
}

}  // namespace menus
