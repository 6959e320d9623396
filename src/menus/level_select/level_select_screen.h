#pragma once

#include "shell/game/screens.h"

namespace menus {

/// What the level select's popups ask of the level select (`NewLevelSelect`), beside what the main
/// controller asks of it.
class LevelSelectScreen : public shell::CampaignScreen {
public:
    /// Rebuilds the buttons and opens a chapter that was opened meanwhile.
    virtual void CheckLocks() = 0;
    /// Counts the secrets counter to the player's secrets.
    virtual void UpdateStarsCount() = 0;
    /// Shows or hides the name on a 1-based chapter's page.
    virtual void SetChapterNameVisible(int chapter, bool visible) = 0;
};

}  // namespace menus
