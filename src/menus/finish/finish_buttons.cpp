/*
 * Decides where the buttons of the finish screens lead, for the next and menu buttons by the map
 * type of the loaded level. Routes through LeaveWithAdChance or a fade hand over a callback, which
 * looks up the game again when it runs. After a campaign level those two buttons ask ShowCompleted
 * first, and stop there when it returns true.
 */
#include "menus/finish/finish_buttons.h"

#include "menus/common/ad_chance.h"
#include "menus/common/sounds.h"
#include "shell/game/ad_hooks.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"
#include "shell/services/store_links.h"

namespace menus {
namespace {

using MapType = shell::LoadedLevelData::MapType;

shell::FullscreenLoadingPopup* Loading(const platform::Handle<GameFinishScreen>& host) {
    auto* h = host.Get();
    return h != nullptr ? h->fullscreenLoadingPopup.Get() : nullptr;
}

void HideBanner(shell::Game& game) {
    if (auto* ad = game.GetAd()) {
        ad->HideBanner();
    }
}

/// Covers without bubble switching to the menu music, then `then` on the controller.
template <class Then>
void CoverToMenu(const platform::Handle<animation::FadeScript>& fade, Then then) {
    // `go` may run well after the release, once the fade calls it, so it captures nothing but
    // `then` and finds the controller itself. Without a fade it runs at once, and no music change
    // is requested.
    auto go = [then]() {
        if (auto* g = shell::Game::Shared()) {
            then(*g);
        }
    };
    auto* f = fade.Get();
    if (f == nullptr) {
        go();
        return;
    }
    f->Object().SetActive(true);
    f->FadeInWithoutBubble(go, animation::Music::Menu);
}

}  // namespace

void GameFinishNextButton::OnRelease() {
    ButtonInSound();
    auto* game = shell::Game::Shared();
    if (game == nullptr) {
        return;
    }
    switch (game->GetLoadedLevelData().mapType) {
        case MapType::Campaign:
            // Comes before ShowCompleted, so the banner is told to hide whichever way this goes.
            HideBanner(*game);
            if (auto* host = gameFinishScreen.Get(); host != nullptr && host->ShowCompleted()) {
                return;
            }
            LeaveWithAdChance(Loading(gameFinishScreen), [] {
                if (auto* g = shell::Game::Shared()) {
                    g->ShowNextLevel();
                }
            });
            break;
        case MapType::Editor:
            // An editor level goes straight back to the editor, with no advert chance.
            game->ShowEditor();
            break;
        case MapType::Cloud:
            HideBanner(*game);
            LeaveWithAdChance(Loading(gameFinishScreen), [] {
                if (auto* g = shell::Game::Shared()) {
                    g->ShowCloudLevels();
                }
            });
            break;
        default:
            break;
    }
}

void GameFinishMenuButton::ShowMenu() {
    CoverToMenu(fade, [](shell::Game& g) { g.ShowCampaignLevels(); });
}

void GameFinishMenuButton::OnRelease() {
    ButtonOutSound();
    auto* game = shell::Game::Shared();
    if (game == nullptr) {
        return;
    }
    switch (game->GetLoadedLevelData().mapType) {
        case MapType::Campaign: {
            HideBanner(*game);
            if (auto* host = gameFinishScreen.Get(); host != nullptr && host->ShowCompleted()) {
                return;
            }
            // A handle instead of a bare `this`: the button may be gone when the callback runs,
            // and then ShowMenu is not called.
            platform::Handle<GameFinishMenuButton> self = this;
            LeaveWithAdChance(Loading(gameFinishScreen), [self] {
                if (auto* me = self.Get()) {
                    me->ShowMenu();
                }
            });
            break;
        }
        case MapType::Editor:
            game->ShowEditor();
            break;
        case MapType::Cloud:
            game->ShowCloudLevels();
            break;
        default:
            break;
    }
}

void ChapterFinishNextButton::OnRelease() {
    ButtonInSound();
    // Unlike the level's next button, this does not ask ShowCompleted, and goes to the next level
    // whatever the map type.
    LeaveWithAdChance(Loading(gameFinishScreen), [] {
        if (auto* g = shell::Game::Shared()) {
            g->ShowNextLevel();
        }
    });
}

void GameDoneMenuButton::OnRelease() {
    ButtonInSound();
    CoverToMenu(fade, [](shell::Game& g) { g.ShowCampaignLevels(); });
}

void GameDoneEditorButton::OnRelease() {
    ButtonInSound();
    CoverToMenu(fade, [](shell::Game& g) { g.ShowEditorLevels(); });
}

void GameDoneCloudButton::OnRelease() {
    ButtonInSound();
    CoverToMenu(fade, [](shell::Game& g) { g.ShowCloudLevels(); });
}

void LevelFinishSkipAnim::Skip() {
    auto* host = gameFinishScreen.Get();
    if (auto* result = host != nullptr ? host->campaignFinishScreen.Get() : nullptr) {
        result->SkipFinishAnim();
    }
}

void LevelFinishSkipAnim::AnimationFinished() {
    // A release held back for the end of the animation is dropped, while a held-back cancel is
    // delivered now. Its flag is cleared before the call, so that OnCancel may set it anew.
    ReleaseAfterFinish = false;
    if (CancelAfterFinish) {
        CancelAfterFinish = false;
        if (auto* d = GetDelegate()) {
            d->OnCancel();
        }
    }
}

void RatepopupRateButton::OnRelease() {
    ButtonInSound();
    shell::NativeRate::Rate();
    StartTask(RateThenGoOn());
}

platform::Task RatepopupRateButton::RateThenGoOn() {
    // The game and the host are looked up after the wait, since either may have gone during it.
    // The profile is marked as rated whatever the player did, as nothing is read back from Rate.
    co_await platform::WaitSeconds{kWait};
    auto* game = shell::Game::Shared();
    if (game == nullptr) {
        co_return;
    }
    if (auto* profile = game->GetProfile()) {
        profile->SetGameRated();
    }
    if (auto* host = gameFinishScreen.Get()) {
        host->HideRate();
    }
    game->NextCampaignLevel();
}

void RatepopupCloseButton::OnRelease() {
    ButtonOutSound();
    if (auto* host = gameFinishScreen.Get()) {
        // Goes on the same way as after rating, but at once and without marking the profile.
        host->HideRate();
    }
    if (auto* game = shell::Game::Shared()) {
        game->NextCampaignLevel();
    }
}

}  // namespace menus
