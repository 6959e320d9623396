#pragma once

#include <string>

namespace shell {

/// What level is loaded, as every screen reads it: its source and, by source, the campaign
/// numbers or the own or online level's id and name. Owned by the main controller, made with it
/// and never replaced (`Kelvarin::LoadedLevelData`).
class LoadedLevelData {
public:
    enum class MapType { Campaign = 0, Editor = 1, Cloud = 2, NumTypes = 3 };

    MapType mapType = MapType::NumTypes;  ///< `NumTypes` until a level is loaded
    int selectedChapter = 0;              ///< 0-based
    int selectedLevel = 0;                ///< 0-based
    std::string levelID;                  ///< an own level's file name or an online level's id
    std::string levelName;                ///< the display name

    MapType LoadType() const { return mapType; }
    int SelectedChapter() const { return selectedChapter; }
    int SelectedLevel() const { return selectedLevel; }
    const std::string& LevelID() const { return levelID; }
    const std::string& LevelName() const { return levelName; }

    // Each sets its source and its own fields; the other source's fields stay as they were.
    void CampaignLoaded(int chapter, int level) {
        mapType = MapType::Campaign;
        selectedChapter = chapter;
        selectedLevel = level;
    }
    void EditorLoaded(const std::string& id, const std::string& name) { Loaded(MapType::Editor, id, name); }
    void CloudLoaded(const std::string& id, const std::string& name) { Loaded(MapType::Cloud, id, name); }

private:
    void Loaded(MapType type, const std::string& id, const std::string& name) {
        mapType = type;
        levelID = id;
        levelName = name;
    }
};

}  // namespace shell
