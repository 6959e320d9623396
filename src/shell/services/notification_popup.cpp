/*
 * Shows the reminder prompt, passes the answer to the player's profile and closes the screens
 * around it. Closing takes two steps: `Hide` plays the animation backwards and sets `close`, then
 * `AnimationFinished` switches the objects off and may move on to the next level.
 */
#include "shell/services/notification_popup.h"

#include "animation/player/symbol_instance.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace shell {

namespace {

PlayerProfile* Profile() {
    Game* game = Game::Shared();
    return game != nullptr ? game->GetProfile() : nullptr;
}

}  // namespace

void NotificationPopup::Show() {
    Object().SetActive(true);
    if (auto* symbol = Object().Get<animation::Fla::SymbolInstance>()) {
        symbol->Play();
        symbol->Refresh();
    }
    if (PlayerProfile* profile = Profile()) {
        // Recorded on showing, not on answering, so a No also counts as asked.
        profile->AskedForNotifications();
    }
}

void NotificationPopup::OnYes() {
    if (PlayerProfile* profile = Profile()) {
        profile->SetNotificationsAllowed();
    }
    Hide();
}

void NotificationPopup::Hide() {
    if (auto* symbol = Object().Get<animation::Fla::SymbolInstance>()) {
        symbol->PlayReverse(-1, -1, false);
    }
    close = true;
}

void NotificationPopup::AnimationFinished() {
    // The end of the opening animation must not close the prompt.
    if (!close) {
        return;
    }
    close = false;
    if (popup) {
        popup->SetActive(false);
    }
    if (gameFinishScreen) {
        gameFinishScreen->SetActive(false);
        if (Game* game = Game::Shared()) {
            game->NextCampaignLevel();
        }
    }
}

}  // namespace shell
