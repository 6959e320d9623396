#pragma once

#include "shell/game/ad_hooks.h"
#include "shell/game/game.h"
#include "shell/game/loaded_level_data.h"
#include "shell/profile/player_profile.h"

// The board's ways into the shell: the main controller and what it reaches. Each is none when the
// scene has none (a tool's or a test's board), and the board goes on without it.

namespace puzzle::shell_links {

using MapType = shell::LoadedLevelData::MapType;

inline shell::Game* Game() {
    return shell::Game::Shared();
}

/// The loaded level; none without a main controller.
inline const shell::LoadedLevelData* Loaded() {
    shell::Game* game = Game();
    return game != nullptr ? &game->GetLoadedLevelData() : nullptr;
}

inline MapType LoadType() {
    const shell::LoadedLevelData* loaded = Loaded();
    return loaded != nullptr ? loaded->mapType : MapType::NumTypes;
}

inline bool IsCampaignLevel(int chapter, int level) {
    const shell::LoadedLevelData* loaded = Loaded();
    return loaded != nullptr && loaded->mapType == MapType::Campaign && loaded->selectedChapter == chapter &&
           loaded->selectedLevel == level;
}

inline shell::PlayerProfile* Profile() {
    shell::Game* game = Game();
    return game != nullptr ? game->GetProfile() : nullptr;
}

inline shell::AdHooks* Ads() {
    shell::Game* game = Game();
    return game != nullptr ? game->GetAd() : nullptr;
}

inline void ShowTopBanner() {
    if (shell::AdHooks* ads = Ads()) {
        ads->ShowTopBanner();
    }
}

inline void HideBanner() {
    if (shell::AdHooks* ads = Ads()) {
        ads->HideBanner();
    }
}

inline void EnableInput() {
    if (shell::Game* game = Game()) {
        game->EnableInput();
    }
}

inline void DisableInput() {
    if (shell::Game* game = Game()) {
        game->DisableInput();
    }
}

}  // namespace puzzle::shell_links
