/*
 * Shows the result of a solved online level and handles its two buttons. Show fills in the name
 * and starts the animations, while each button fades in its cover and records the level as
 * finished in the local history. Screen and buttons share no fields: they take the level's name
 * and id from the game's loaded-level data.
 */
#include "online/finish/cloud_finish_screen.h"

#include "animation/text/text_instance.h"
#include "menus/common/popup.h"
#include "menus/common/sounds.h"
#include "online/history/cloud_my_levels.h"
#include "online/requests/request_manager.h"
#include "shell/game/game.h"

namespace online {
namespace {

std::string LoadedLevelID() {
    shell::Game* game = shell::Game::Shared();
    return game != nullptr ? game->GetLoadedLevelData().LevelID() : std::string();
}

void RecordFinished() {
    // With no history published, the finish simply goes unrecorded.
    if (CloudMyLevels* history = CloudMyLevels::sharedInstance()) {
        history->LevelFinished(LoadedLevelID());
    }
}

}  // namespace

void CloudFinishScreen::Show() {
    shell::Game* game = shell::Game::Shared();
    if (game != nullptr) {
        game->SetBackButton(backButton.Get());
    }
    if (auto* name = levelNameText.Get(); name != nullptr && game != nullptr) {
        const std::string& levelName = game->GetLoadedLevelData().LevelName();
        name->SetText(kLevelNameText, levelName);
        // The object may itself carry a text, so the name is also set there directly.
        if (auto* text = name->Get<animation::Fla::TextInstance>()) {
            text->SetText(levelName);
        }
    }
    Object().SetActive(true);
    if (auto* symbol = Get<animation::Fla::SymbolInstance>()) {
        menus::PlayOnce(*symbol);
    }
    for (const auto& layer : glitterLayers) {
        if (!layer) {
            continue;
        }
        for (platform::SceneObject* child : layer->Children()) {
            if (auto* glitter = child->Get<animation::Fla::SymbolInstance>()) {
                glitter->Play(0, -1, true);
            }
        }
    }
}

void CloudFinishScreen::Hide() {
    Object().SetActive(false);
}

void LikeLevelButton::OnRelease() {
    // Cleared first, since a true left from an earlier like would let the cover lift before this
    // request ends.
    requestFinished = false;
    animation::FadeScript* cover = fade.Get();
    if (cover == nullptr) {
        return;
    }
    const platform::Handle<LikeLevelButton> self(this);
    cover->FadeInWithoutBubble(
        [self] {
            // Recorded before the request, so the history does not depend on the server's answer.
            RecordFinished();
            RequestManager* server = RequestManager::Shared();
            if (server == nullptr) {
                if (shell::Game* game = shell::Game::Shared()) {
                    game->ShowCloudLevels();
                }
                return;
            }
            server->LikeLevel(LoadedLevelID(), [self] {
                // The button may be gone when the answer comes; the lift condition below then
                // counts as met without the flag.
                if (self) {
                    self.Get()->requestFinished = true;
                }
            });
        },
        [self] { return !self || self.Get()->requestFinished; });
}

void CloudFinishMehButton::OnRelease() {
    if (animation::FadeScript* cover = fade.Get()) {
        cover->FadeInWithoutBubble([] {
            RecordFinished();
            if (shell::Game* game = shell::Game::Shared()) {
                game->ShowCloudLevels();
            }
        });
    }
}

}  // namespace online
