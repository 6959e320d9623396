#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/xml/xml.h"

namespace online {

/// The local history of online levels, the document "mycloud.xml" in the save store's Permanent
/// table: which levels were opened from a browser card (`downloaded`) and which of those were
/// finished (`finished`). The game only records it; it is never shown.
class CloudMyLevels : public platform::Component {
    KEL_COMPONENT(CloudMyLevels)
public:
    /// A level's stored data, names and values in order.
    using Properties = std::vector<std::pair<std::string, std::string>>;

    static constexpr const char* kFileName = "mycloud.xml";

    /// The published instance, or none.
    static CloudMyLevels* sharedInstance() { return Shared().Get(); }

    platform::XmlDocument levels;

    CloudMyLevels() = default;
    /// A copy holds a copy of the history.
    CloudMyLevels(const CloudMyLevels& other);

    int StartPriority() const override;
    void Start() override;

    /// Reads the stored history; a missing or broken one becomes an empty history in memory,
    /// stored only at its first change.
    void Load();
    void Save();
    /// A level opened from a card: out of `finished`, into `downloaded` with the card's data.
    void LevelDownloaded(const std::string& levelID, const Properties& properties);
    /// A level finished with Like or Meh: from `downloaded` into `finished`; saved even when it
    /// was not in `downloaded`.
    void LevelFinished(const std::string& levelID);
    platform::XmlElement DownloadedList() const;
    platform::XmlElement FinishedList() const;
    /// Takes the level's entry out of the list and returns its attributes; empty without one.
    static Properties RemoveFromNode(platform::XmlElement list, const std::string& levelID);
    /// Appends an entry, unless the properties are empty or the list has the level already.
    static void AddToNode(platform::XmlElement list, const std::string& levelID,
                          const Properties& properties);

    void OnDestroy() override;

private:
    static platform::Handle<CloudMyLevels>& Shared() {
        static platform::Handle<CloudMyLevels> shared;
        return shared;
    }
};

}  // namespace online
