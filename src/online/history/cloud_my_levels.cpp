/*
 * Keeps two lists of levels in one XML document and moves entries between them, saving after each
 * move. Start publishes the instance and loads the document, which has to come before any move
 * because the moves work on its two list nodes. An entry's attributes travel with it: removing
 * returns them and adding writes them back. Adding leaves a list alone when it already has the id.
 */
#include "online/history/cloud_my_levels.h"

#include "shell/game/game.h"
#include "shell/game/start_order.h"
#include "shell/save/save_data.h"

namespace online {
namespace {

constexpr const char* kRoot = "cloud";
constexpr const char* kDownloaded = "downloaded";
constexpr const char* kFinished = "finished";
constexpr const char* kLevel = "level";
constexpr const char* kLevelID = "levelID";

shell::SaveData* Store() {
    shell::Game* game = shell::Game::Shared();
    return game != nullptr ? game->GetSaveData() : nullptr;
}

}  // namespace

CloudMyLevels::CloudMyLevels(const CloudMyLevels& other) : platform::Component(other) {
    // A document without a root, as before Load, has nothing to copy.
    if (other.levels.Root()) {
        levels.Parse(other.levels.ToString());
    }
}

int CloudMyLevels::StartPriority() const {
    return shell::start_order::kSharedInstances;
}

void CloudMyLevels::Start() {
    Shared() = this;
    Load();
}

void CloudMyLevels::OnDestroy() {
    // An instance started later has replaced this one and must stay published.
    if (Shared().Get() == this) {
        Shared() = nullptr;
    }
}

void CloudMyLevels::Load() {
    shell::SaveData* store = Store();
    std::optional<platform::XmlDocument> stored = store != nullptr ? store->LoadXml(kFileName) : std::nullopt;
    // A stored history without its two lists is as good as none.
    if (stored && stored->Root().Name() == kRoot && stored->Root().FirstChild(kDownloaded) &&
        stored->Root().FirstChild(kFinished)) {
        levels = std::move(*stored);
        return;
    }
    platform::XmlElement root = levels.CreateRoot(kRoot);
    root.AppendChild(kDownloaded);
    root.AppendChild(kFinished);
}

void CloudMyLevels::Save() {
    if (shell::SaveData* store = Store()) {
        store->SaveXML(kFileName, levels, shell::SaveData::Storage::Permanent);
    }
}

platform::XmlElement CloudMyLevels::DownloadedList() const {
    return levels.Root().FirstChild(kDownloaded);
}

platform::XmlElement CloudMyLevels::FinishedList() const {
    return levels.Root().FirstChild(kFinished);
}

CloudMyLevels::Properties CloudMyLevels::RemoveFromNode(platform::XmlElement list,
                                                        const std::string& levelID) {
    for (const platform::XmlElement& level : list.Children()) {
        if (level.Attribute(kLevelID) == levelID) {
            // Copied out before the entry goes; returning at once also avoids walking on through a
            // changed list.
            Properties properties = level.Attributes();
            list.RemoveChild(level);
            return properties;
        }
    }
    return {};
}

void CloudMyLevels::AddToNode(platform::XmlElement list, const std::string& levelID,
                              const Properties& properties) {
    if (properties.empty() || !list) {
        return;
    }
    for (const platform::XmlElement& level : list.Children()) {
        if (level.Attribute(kLevelID) == levelID) {
            return;
        }
    }
    platform::XmlElement level = list.AppendChild(kLevel);
    level.SetAttribute(kLevelID, levelID);
    // Properties taken from the other list include the id again, so this rewrites it with the same
    // value.
    for (const auto& [name, value] : properties) {
        level.SetAttribute(name, value);
    }
}

void CloudMyLevels::LevelDownloaded(const std::string& levelID, const Properties& properties) {
    // The attributes of a finished entry are dropped here; the card's current data replaces them.
    RemoveFromNode(FinishedList(), levelID);
    AddToNode(DownloadedList(), levelID, properties);
    Save();
}

void CloudMyLevels::LevelFinished(const std::string& levelID) {
    // When a level is finished twice in a row, the second call finds nothing in `downloaded`, gets
    // empty properties and leaves the entry in `finished` as it is.
    const Properties properties = RemoveFromNode(DownloadedList(), levelID);
    AddToNode(FinishedList(), levelID, properties);
    Save();
}

}  // namespace online
