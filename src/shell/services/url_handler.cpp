/*
 * Turns a deep link into a screen change, a level download, or neither. Links are taken from the
 * phone service once at the start and then on updates while input is on, or are passed in directly
 * by a caller; all of them end in the same handler.
 */
#include "shell/services/url_handler.h"

#include "platform/device/files.h"
#include "platform/device/log.h"
#include "platform/device/phone.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"
#include "shell/game/level_downloader.h"
#include "shell/game/start_order.h"
#include "shell/services/level_id.h"

namespace shell {

int URLHandler::StartPriority() const {
    return start_order::kDeepLinks;
}

void URLHandler::Start() {
    SharedHandle() = this;
    if (platform::Preferences* preferences = platform::Device().preferences) {
        preferences->GetString(kStartUrlPreference);
        preferences->DeleteKey(kStartUrlPreference);
        preferences->Save();
    }
    platform::PhoneServices* phone = platform::Device().phone;
    const std::string url = phone != nullptr ? phone->TakeStartUrl() : std::string();
    platform::DebugLog("Start URL: {0}", url);
    // Empty means that no link is waiting or that there is no phone service.
    if (!url.empty()) {
        HandleURL(url);
    }
}

void URLHandler::Update() {
    // A link waits while a screen change or a wait is under way with input off: a screen it
    // switched to then would leave that change's cover unfinished and the input off for good.
    if (const Game* game = Game::Shared(); game != nullptr && !game->IsInputEnabled()) {
        // Leaving before the link is taken keeps it with the phone service, for a later frame to
        // pick up.
        return;
    }
    if (platform::PhoneServices* phone = platform::Device().phone) {
        if (const std::string url = phone->TakeStartUrl(); !url.empty()) {
            HandleURL(url);
        }
    }
}

void URLHandler::HandleURL(const std::string& url) {
    if (Game* game = Game::Shared()) {
        if (url == kCreateNewLevel) {
            game->CreateNewLevel();
        } else if (url == kOpenCloud) {
            game->ShowCloudLevels();
        } else if (url == kOpenRandomCloud) {
            game->GetRandomLevel();
        }
    }
    // The last mark counts, so "x?a?b" gives the id "b". The screen texts have no mark and end
    // here.
    const size_t mark = url.rfind('?');
    if (mark == std::string::npos) {
        return;
    }
    const std::string levelID = url.substr(mark + 1);
    // The id comes from outside the game, so its form is checked before the downloader gets it.
    if (!IsPlainLevelId(levelID)) {
        platform::DebugLog("Ignoring a link whose level id is not plain");
        return;
    }
    if (LevelDownloader* downloader = LevelDownloader::Shared()) {
        downloader->DownloadLevel(levelID);
    }
}

}  // namespace shell
