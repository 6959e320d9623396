/*
 * Runs the shop that sells a level's solution help, for secrets or for a watched advert. Show and
 * Hide play one animation forwards and backwards, and the hide flag tells AnimationFinished which
 * of the two has ended. The buttons do not close the shop themselves but go through the finish
 * screen that hosts it. The secrets shown are read from the profile at each refresh, so the
 * profile has to change first.
 */
#include "adverts/help_shop.h"

#include <string>

#include "adverts/watch_advert.h"
#include "menus/common/popup.h"
#include "menus/common/sounds.h"
#include "shell/game/ad_hooks.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace adverts {

namespace {
// Secrets are what the profile counts as stars. Without a game or profile the shop shows 0.
int Secrets() {
    auto* game = shell::Game::Shared();
    auto* profile = game != nullptr ? game->GetProfile() : nullptr;
    return profile != nullptr ? profile->GetNumberOfStars() : 0;
}
shell::AdHooks* Ads() {
    auto* game = shell::Game::Shared();
    return game != nullptr ? game->GetAd() : nullptr;
}
}  // namespace

// ---- The shop

void IngameHelpShop::Show() {
    if (auto* ad = Ads()) {
        ad->HideBanner();
    }
    // Also cancels a closing still in progress: the end of its playback would otherwise be free to
    // deactivate the shop just opened.
    hide = false;
    Object().SetActive(true);
    if (auto* price = oneHelpPrice.Get()) {
        price->SetText(kPriceText, std::to_string(shell::Game::GetOneHelpPrice()));
    }
    if (auto* counter = bubbleCounter.Get()) {
        counter->SetNumberWithoutAnim(Secrets());
    }
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        menus::PlayOnce(*s);
    }
    if (auto* game = shell::Game::Shared()) {
        game->SetBackButton(backButton.Get());
    }
}

void IngameHelpShop::Hide() {
    if (auto* ad = Ads()) {
        ad->ShowTopBanner();
    }
    if (auto* counter = bubbleCounter.Get()) {
        counter->SetNumberWithoutAnim(Secrets());
    }
    // Set before the playback starts, so that AnimationFinished takes its end for a closing.
    hide = true;
    if (auto* game = shell::Game::Shared()) {
        // The back key returns to the play screen as soon as closing begins, not when the
        // animation ends.
        game->SetBackButton(playfieldBackButton.Get());
    }
    auto* s = Get<animation::Fla::SymbolInstance>();
    if (s == nullptr || !Object().ActiveInHierarchy()) {
        Finish();  // nothing to play backwards
        return;
    }
    menus::PlayBackOnce(*s);
}

// Called for the opening animation too, whose end must leave the shop on screen.
void IngameHelpShop::AnimationFinished() {
    if (hide) {
        Finish();
    }
}

// Deactivates the host along with the shop, since it was showing only for the shop's sake.
void IngameHelpShop::Finish() {
    hide = false;
    Object().SetActive(false);
    if (auto* host = gameFinishScreen.Get()) {
        host->Object().SetActive(false);
    }
}

void IngameHelpShop::UpdateSecrets() {
    if (auto* counter = bubbleCounter.Get()) {
        counter->SetNumber(Secrets());
    }
}

// ---- Its buttons

void HelpShopBuyForSecretsButton::OnRelease() {
    menus::ButtonInSound();
    auto* game = shell::Game::Shared();
    auto* host = gameFinishScreen.Get();
    if (game == nullptr) {
        return;
    }
    // A failed purchase leads to the secrets shop, and this one stays open behind it. Only a
    // successful one shows the help and closes.
    if (game->BuyHelpWithSecrets()) {
        if (auto* board = playfield.Get()) {
            board->ShowHelp();
        }
        if (host != nullptr) {
            host->HideHelpShop();
        }
    } else if (host != nullptr) {
        host->ShowInapp();
    }
}

void HelpShopCloseButton::OnRelease() {
    menus::ButtonOutSound();
    if (auto* host = gameFinishScreen.Get()) {
        host->HideHelpShop();
    }
}

void HelpShopWatchVideoButton::OnRelease() {
    menus::ButtonInSound();
    // The shop may disappear while the advert plays, so both callbacks look the button up through
    // a handle.
    platform::Handle<HelpShopWatchVideoButton> self = this;
    WatchAdvert(
        [self] {
            if (auto* b = self.Get()) {
                b->PrepareAd();
            }
        },
        [self](bool rewarded) {
            if (auto* b = self.Get()) {
                b->HandleRewarded(rewarded);
            } else if (auto* game = shell::Game::Shared()) {
                game->EnableInput();  // the shop is gone; the game must not stay without input
            }
        });
}

void HelpShopWatchVideoButton::PrepareAd() {
    if (auto* host = gameFinishScreen.Get()) {
        host->ShowLoading();
    }
}

// Whatever the result, the loading sign goes and the shop closes. The help is booked and shown
// only for a reward.
void HelpShopWatchVideoButton::HandleRewarded(bool rewarded) {
    if (rewarded) {
        if (auto* game = shell::Game::Shared()) {
            game->BuyHelpWithAd();
        }
        if (auto* board = playfield.Get()) {
            board->ShowHelp();
        }
    }
    if (auto* host = gameFinishScreen.Get()) {
        host->HideLoading();
        host->HideHelpShop();
    }
}

}  // namespace adverts
