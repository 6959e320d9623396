/*
 * Requests a level by id and, in the reply's callback, decodes and parses the payload, loads it
 * into the play screen and switches the game to it.
 */
#include "online/download/cloud_level_download.h"

#include "online/requests/request_manager.h"
#include "platform/device/log.h"
#include "puzzle/level/level_document.h"
#include "shell/game/game.h"
#include "shell/game/start_order.h"

namespace online {
namespace {

/// The background colour of every online level.
constexpr int kCloudBackground = 0;

}  // namespace

int CloudLevelDownload::StartPriority() const {
    return shell::start_order::kSharedInstances;
}

void CloudLevelDownload::DownloadLevel(const std::string& levelID) {
    RequestManager* server = RequestManager::Shared();
    if (server == nullptr) {
        return;
    }
    // The callback holds a handle, not a plain this, so it can tell when the component is gone by
    // the time the reply comes.
    server->GetLevelAndAddToInbox(levelID, [self = platform::Handle<CloudLevelDownload>(this), levelID](
                                               const std::string& name, const std::string& payload) {
        shell::Game* game = shell::Game::Shared();
        if (!self || game == nullptr) {
            return;
        }
        const std::optional<std::string> text = RequestManager::Base64Decode(payload);
        // A payload that is not base64 goes on as empty text.
        const puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(text.value_or(""));
        if (!parsed) {
            platform::DebugLog("The shared level does not read: " + parsed.error);
            return;
        }
        game->GetLoadedLevelData().CloudLoaded(levelID, name);
        if (shell::PlayScreen* play = self->playfield.Get()) {
            // The pointer leads into `parsed`, which lives only until this callback returns.
            play->LoadFromCloud(kFileName, &*parsed.document, levelID, kCloudBackground);
            play->Play(true);
        }
        game->ShowPlayfieldFromCloud(levelID, name);
    });
}

}  // namespace online
