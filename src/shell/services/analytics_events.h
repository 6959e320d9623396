#pragma once

#include <string>
#include <utility>
#include <vector>

namespace shell {

/// The analytics events the game sends, by their exact names. A debug build sends none.
class AnalyticsEvents {
public:
    /// Named parameters: numbers in decimal, flags as "true" or "false".
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    /// The preference that keeps the player's test group, drawn once per installation.
    static constexpr const char* kGroupPreference = "Group";
    static constexpr int kGroups = 9;

    AnalyticsEvents() = delete;

    static void Event(const std::string& e);
    static void Event(const std::string& e, const Parameters& parameters);

    /// "GameStarted"; on the first start also "Group_" and a group drawn from 0 to 8.
    static void GameStarted();
    static void Pause() { Event("GamePause"); }
    static void Quit() { Event("GameQuit"); }
    static void MenuCampaignOpened() { Event("MenuCampaignOpened"); }
    static void MenuEditorOpened() { Event("MenuEditorOpened"); }
    static void MenuCloudOpened() { Event("MenuCloudOpened"); }
    static void EditorLevelEdited() { Event("EditorLevelEdited"); }
    static void EditorNewLevelCreated() { Event("EditorNewLevelCreated"); }
    static void EditorLevelUploaded() { Event("EditorLevelUploaded"); }
    static void CloudRandomLevelLoaded() { Event("CloudRandomLevelLoaded"); }
    /// The same name as the random level's.
    static void CloudLevelLoaded() { Event("CloudRandomLevelLoaded"); }
    static void CloudLevelFinished() { Event("CloudRandomLevelFinished"); }
    /// "LevelStart" with "level_index" = chapter × 20 + level + 1.
    static void CampaignLevelStarted(int chapter, int level);
    /// "LevelComplete" with the level index, the two results and the retries.
    static void CampaignLevelFinished(int chapter, int level, bool alldustCleared, bool secretfound,
                                      int retries);

    static int LevelIndex(int chapter, int level) { return chapter * 20 + level + 1; }
};

}  // namespace shell
