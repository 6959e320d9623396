/*
 * Reads the switches from the shared game's profile at every call, so a change counts from the
 * next question on.
 */
#include "shell/audio/audio_switches.h"

#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace shell {

namespace {

// Null when there is no game as well as when the game has no profile.
PlayerProfile* Profile() {
    Game* game = Game::Shared();
    return game != nullptr ? game->GetProfile() : nullptr;
}

}  // namespace

bool IsMusicSwitchedOn() {
    PlayerProfile* profile = Profile();
    return profile == nullptr || profile->IsMusicEnabled();
}

bool IsSoundSwitchedOn() {
    PlayerProfile* profile = Profile();
    return profile == nullptr || profile->IsSoundEnabled();
}

}  // namespace shell
