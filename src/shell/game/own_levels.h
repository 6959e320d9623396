#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace puzzle {
class ValidationData;
}

namespace shell {

/// What the lower floors ask of the player's own levels (`EditorSave`, on the main controller's
/// object, reached as `Game::GetEditorSave`). Levels are known by their file name in the store.
class OwnLevels : public platform::Component {
public:
    /// An own level as lists show it.
    struct Pair {
        std::string first;   ///< the display name
        std::string second;  ///< the file name
    };

    /// The level's display name; for a file without an entry, the default name the next entry
    /// would get (no number is used up).
    virtual std::string GetLevelName(const std::string& filename) = 0;
    /// The level server's id: empty when the level was never uploaded, none without an entry.
    virtual std::optional<std::string> GetLevelID(const std::string& filename) = 0;
    virtual bool IsLevelUploaded(const std::string& filename) = 0;
    /// Marks the level uploaded (in memory; `SetLevelID` stores the index).
    virtual void LevelUploaded(const std::string& filename) = 0;
    virtual void SetLevelID(const std::string& filename, const std::string& levelID) = 0;

    /// The first free level file name; makes no entry.
    virtual std::string CreateNewLevel() = 0;
    /// "my level {0}" with the next number, which `increase` uses up.
    virtual std::string GetNewMapName(bool increase) = 0;
    /// Every own level, sorted by display name.
    virtual std::vector<Pair> GetLevels() = 0;
    /// Reads the index on its first call (a missing or damaged one is made anew); later calls do
    /// nothing. The main controller runs it first at start-up.
    virtual void RefreshLevels() {}

    /// Saves the level open in the editor with the recorded solution, or with none (a changed
    /// board then loses the one it had). True when the level already had an entry.
    virtual bool SaveEditorLevelLevel(const puzzle::ValidationData* validationData) = 0;
    /// The save after a validated test play.
    virtual void EditorLevelValidated(const puzzle::ValidationData& betterValidation) = 0;
};

}  // namespace shell
