#pragma once

#include <string>

#include "platform/scene/handle.h"
#include "shell/game/level_downloader.h"
#include "shell/game/screens.h"

namespace online {

/// Opens a shared level by its id (a deep link): fetches it, puts it into the player's inbox on
/// the server and plays it. A level the server does not know, or a failed request, does nothing.
class CloudLevelDownload : public shell::LevelDownloader {
    KEL_COMPONENT(CloudLevelDownload)
public:
    static constexpr const char* kFileName = "cloudlevel";

    platform::Handle<shell::PlayScreen> playfield;

    int StartPriority() const override;
    void Start() override { Publish(this); }
    void DownloadLevel(const std::string& levelID) override;
};

}  // namespace online
