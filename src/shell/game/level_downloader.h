#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace shell {

/// What a deep link asks of the online floor: download an online level by its id and play it
/// (`CloudLevelDownload`, which publishes itself when it starts).
class LevelDownloader : public platform::Component {
public:
    /// The published instance, or none (always none once its scene has ended).
    static LevelDownloader* Shared() { return SharedHandle().Get(); }
    static void Publish(LevelDownloader* downloader) { SharedHandle() = downloader; }

    /// `levelID` is a plain id (`IsPlainLevelId`).
    virtual void DownloadLevel(const std::string& levelID) = 0;

private:
    static platform::Handle<LevelDownloader>& SharedHandle() {
        static platform::Handle<LevelDownloader> shared;
        return shared;
    }
};

}  // namespace shell
