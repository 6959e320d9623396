/*
 * Wipes the profile's progress first and only then rebuilds the locks, because InitLocks reads the
 * profile to decide which locks to hide.
 */
#include "menus/level_select/reset_profile_script.h"

#include "menus/level_select/new_level_select.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace menus {

void ResetProfileScript::OnRelease() {
    auto* game = shell::Game::Shared();
    if (auto* profile = game != nullptr ? game->GetProfile() : nullptr) {
        profile->ResetProgress();
    }
    if (auto* select = newLevelSelect.Get()) {
        select->InitLocks();
    }
}

}  // namespace menus
