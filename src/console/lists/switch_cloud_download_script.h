#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/lists/level_tabs.h"
#include "platform/scene/component.h"
#include "platform/xml/xml.h"

namespace console {

/// Fetches the online level list for both online tabs of the level lists: at the first visit,
/// then at most once a minute, and again at the next visit after a list that could not be
/// loaded. It lives on the level lists' root for the game's lifetime.
class SwitchCloudDownloadScript final : public platform::Component, public SwitchTabDownload {
    KEL_COMPONENT(SwitchCloudDownloadScript)
public:
    /// A list younger than this (seconds of game time) is shown again without a new request.
    static constexpr double kRefreshAfter = 60;

    /// One online level, with every value as the reply wrote it.
    struct CloudLevel {
        std::string userName, name, id, base64, numberOfPlays, numberOfLikes;
    };
    /// The levels of each segment, in the reply's order of segments.
    using Segments = std::vector<std::pair<std::string, std::vector<CloudLevel>>>;

    /// When the last download finished; far enough back at first that the first visit asks.
    double lastDownloadTime = -kRefreshAfter;
    bool downloadInProgress = false;
    /// A list is there to show (an empty one after a failed request).
    bool downloaded = false;
    /// None until a download has finished.
    std::optional<Segments> cloudLevels;
    /// Counts the lists read, so that a tab that shows an older one fills itself again.
    int generation = 0;

    /// Asks for the list unless one is on its way or the last one is younger than a minute.
    void Download() override;
    /// Asks for the list now.
    void RefreshList();
    /// Reads a list reply; a document without a root is a list that could not be loaded.
    void ListLoaded(const platform::XmlDocument& doc);

    /// The levels of the segment named `name`; none when the list has no such segment.
    const std::vector<CloudLevel>* Segment(const std::string& name) const;

private:
    /// The last list could not be loaded, so the next visit asks again.
    bool failed_ = false;
    /// Held by the request while it is on its way: once it has expired without an answer the
    /// request was abandoned, and the download is no longer in progress.
    std::weak_ptr<int> request_;
};

}  // namespace console
