/*
 * Runs the shop that grants secrets for a watched advert, and the panel that unlocks a level for
 * one. Both open over the level select popup or the finish screen, and their buttons act on
 * whichever of these hosts is set. A watch button hands WatchAdvert two callbacks, one that puts
 * up the host's loading sign and one that takes the result. The secrets shop stays open after its
 * reward, while the level panel closes with its host and leads into the level.
 */
#include "adverts/secrets_shop.h"

#include "adverts/help_shop.h"
#include "adverts/watch_advert.h"
#include "menus/common/popup.h"
#include "menus/common/sounds.h"
#include "menus/level_select/new_level_select.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace adverts {

// ---- The shop

void LevelSelectInappPopup::Open(bool closeHostAfterHide) {
    // Kept until Finish, which runs only after the closing animation. It should be true when the
    // host was opened just for this shop, and false when the host has other content to return to.
    closePopupAfterHide = closeHostAfterHide;
    close = false;
    Object().SetActive(true);
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        menus::PlayOnce(*s);
    }
}

void LevelSelectInappPopup::Close() {
    auto* s = Get<animation::Fla::SymbolInstance>();
    // Without a symbol, or while inactive, no animation would end and call AnimationFinished, so
    // the shop is finished directly.
    if (s == nullptr || !Object().ActiveInHierarchy()) {
        Finish();  // nothing to play backwards
        return;
    }
    close = true;
    menus::PlayBackOnce(*s);
}

void LevelSelectInappPopup::AnimationFinished() {
    // The opening animation ends here as well; close is true only during the backward playback.
    if (close) {
        Finish();
    }
}

void LevelSelectInappPopup::Finish() {
    close = false;
    Object().SetActive(false);
    if (!closePopupAfterHide) {
        return;
    }
    // Either host handle may be unset, so each is checked and deactivated on its own.
    if (auto* host = popup.Get()) {
        host->Object().SetActive(false);
    }
    if (auto* host = gameFinishScreen.Get()) {
        host->Object().SetActive(false);
    }
}

// ---- Its buttons

void InappShopWatchVideoButton::OnRelease() {
    platform::Handle<InappShopWatchVideoButton> self = this;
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
                game->EnableInput();
            }
        });
}

void InappShopWatchVideoButton::PrepareAd() {
    if (auto* host = gameFinishScreen.Get()) {
        host->ShowLoading();
    }
    if (auto* host = levelSelectPopup.Get()) {
        host->ShowLoading();
    }
}

void InappShopWatchVideoButton::HideLoading() {
    if (auto* host = gameFinishScreen.Get()) {
        host->HideLoading();
    }
    if (auto* host = levelSelectPopup.Get()) {
        host->HideLoading();
    }
}

void InappShopWatchVideoButton::HandleRewarded(bool rewarded) {
    // Comes before the check of the result, since an advert broken off must also take the loading
    // sign down.
    HideLoading();
    if (!rewarded) {
        return;
    }
    auto* game = shell::Game::Shared();
    if (auto* profile = game != nullptr ? game->GetProfile() : nullptr) {
        // The grant has to precede the two refreshes below, which would otherwise show the old
        // count.
        profile->SecretPurchased(shell::Game::GetNumberOfSecretForAd());
    }
    if (auto* host = levelSelectPopup.Get()) {
        if (auto* select = host->newLevelSelect.Get()) {
            select->UpdateStarsCount();
        }
    }
    // The help shop behind this one shows the new count too.
    if (auto* host = gameFinishScreen.Get()) {
        // The host keeps the help shop under a more general type, so the cast finds out whether it
        // is this kind. An inactive shop is skipped, because its Show reads the count afresh.
        if (auto* shop = dynamic_cast<IngameHelpShop*>(host->ingameHelpShop.Get());
            shop != nullptr && shop->Object().ActiveInHierarchy()) {
            shop->UpdateSecrets();
        }
    }
}

void InappPopupCloseInappButton::OnRelease() {
    if (auto* host = levelSelectPopup.Get()) {
        host->CloseInapp();
    }
    if (auto* host = gameFinishScreen.Get()) {
        host->CloseInapp();
    }
}

// ---- The skip-a-level panel

void LevelSelectWatchAdWatchButton::OnRelease() {
    menus::ButtonOutSound();
    platform::Handle<LevelSelectWatchAdWatchButton> self = this;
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
                game->EnableInput();
            }
        });
}

void LevelSelectWatchAdWatchButton::PrepareAd() {
    if (auto* host = levelSelectPopup.Get()) {
        host->ShowLoading();
    }
}

void LevelSelectWatchAdWatchButton::HandleRewarded(bool rewarded) {
    auto* host = levelSelectPopup.Get();
    if (rewarded) {
        // Copied by value, because start may run after a fade, when the panel is already inactive
        // and its button may hold another level or be gone.
        const int c = chapter, l = level;
        auto start = [c, l] {
            auto* game = shell::Game::Shared();
            if (game == nullptr) {
                return;
            }
            if (auto* profile = game->GetProfile()) {
                // The level is unlocked before it is opened, so the campaign does not meet a
                // locked one.
                profile->UnlockLevel(c, l);
            }
            game->ShowCampaignLevel(c, l);
        };
        // The button's own fade is preferred and the level select's is the fallback. With neither,
        // the level opens at once without a transition.
        animation::FadeScript* cover = fade.Get();
        if (cover == nullptr && host != nullptr) {
            if (auto* select = dynamic_cast<menus::NewLevelSelect*>(host->newLevelSelect.Get())) {
                cover = select->fade.Get();
            }
        }
        if (cover != nullptr) {
            cover->Object().SetActive(true);
            cover->FadeIn(start);
        } else {
            start();
        }
    }
    // The host and the panel close with or without a reward; without one the player is simply back
    // where the panel was opened.
    if (host != nullptr) {
        host->HideLoading();
        host->Object().SetActive(false);
    }
    Object().SetActive(false);
}

// Must be called for each offer before the button is pressed: the watch button on the same object
// unlocks exactly the chapter and level stored here.
void LevelSelectWatchAdLevel::SetLevel(int chapter, int level) {
    Object().SetActive(true);
    if (auto* button = Get<LevelSelectWatchAdWatchButton>()) {
        button->chapter = chapter;
        button->level = level;
    }
}

void LevelSelectWatchAdCloseButton::OnRelease() {
    menus::ButtonOutSound();
    if (auto* host = levelSelectPopup.Get()) {
        host->CloseAdUnlock();
    }
}

}  // namespace adverts
