/*
 * Keeps one copy of the online level list and decides when to request it again. A request clears
 * the old list, and its reply is parsed into named segments that the tabs read through `Segment`.
 * A shared token, held by the pending callback and watched through a weak pointer, reveals a
 * request that was dropped unanswered.
 */
#include "console/lists/switch_cloud_download_script.h"

#include "online/requests/request_manager.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene.h"

namespace console {

void SwitchCloudDownloadScript::Download() {
    // Must precede the test below, or an abandoned request would block all later downloads.
    if (downloadInProgress && request_.expired()) {
        downloadInProgress = false;  // abandoned (all requests cancelled): ask again
    }
    if (downloadInProgress) {
        return;
    }
    // With a list finished at 100, a visit at 130 keeps it and one at 161 asks again; exactly 60
    // seconds still keeps it. A failed list skips this wait.
    if (!failed_ && platform::Time().time - lastDownloadTime <= kRefreshAfter) {
        return;
    }
    RefreshList();
}

void SwitchCloudDownloadScript::RefreshList() {
    online::RequestManager* server = online::RequestManager::Shared();
    downloaded = false;
    cloudLevels.reset();
    // Without a manager the empty document takes the path of a failed reply: the tabs get an empty
    // list and the next visit asks again.
    if (server == nullptr) {
        ListLoaded(platform::XmlDocument());
        return;
    }
    // Set before the call, so that a reply delivered during `LoadList` can still clear it.
    downloadInProgress = true;
    auto token = std::make_shared<int>(0);
    request_ = token;
    server->LoadList(
        [self = platform::Handle<SwitchCloudDownloadScript>(this), token](const platform::XmlDocument& doc) {
            if (self) {
                self.Get()->ListLoaded(doc);
            }
        });
}

void SwitchCloudDownloadScript::ListLoaded(const platform::XmlDocument& doc) {
    Segments segments;
    const platform::XmlElement root = doc.Root();
    if (root) {
        for (const platform::XmlElement& segment : root.Children()) {
            std::vector<CloudLevel> levels;
            for (const platform::XmlElement& level : segment.Children()) {
                // The values are assigned by position, so their order must match the members of
                // `CloudLevel`.
                levels.push_back({level.AttributeOr("creatorName", ""), level.AttributeOr("levelName", ""),
                                  level.AttributeOr("id", ""), level.AttributeOr("base64", ""),
                                  level.AttributeOr("NumberOfPlays", ""),
                                  level.AttributeOr("NumberOfLikes", "")});
            }
            segments.emplace_back(segment.AttributeOr("name", ""), std::move(levels));
        }
    }
    cloudLevels = std::move(segments);
    ++generation;
    failed_ = !root;
    lastDownloadTime = platform::Time().time;
    downloadInProgress = false;
    downloaded = true;
}

// The pointer leads into `cloudLevels` and dies with the next refresh, so don't keep it. Of
// segments with equal names the first is found.
const std::vector<SwitchCloudDownloadScript::CloudLevel>* SwitchCloudDownloadScript::Segment(
    const std::string& name) const {
    if (!cloudLevels) {
        return nullptr;
    }
    for (const auto& [segmentName, levels] : *cloudLevels) {
        if (segmentName == name) {
            return &levels;
        }
    }
    return nullptr;
}

}  // namespace console
