/*
 * Sends the open level to the server and moves the player between the naming, upload and share
 * views. A press either uploads at once or opens a name popup whose OK button renames the player
 * and then calls back into UploadLevel. Requests answer later through callbacks, so these hold
 * handles to their buttons and look each one up again before use. Input is switched off before
 * each request and on again in its callback.
 */
#include "editor/upload/upload_to_cloud.h"

#include "animation/player/symbol_instance.h"
#include "menus/common/sounds.h"
#include "online/requests/request_manager.h"
#include "puzzle/play/playfield.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"
#include "shell/services/screenshot_utility.h"

namespace editor {

namespace {
/// The button's own picture back at rest.
void Rest(platform::Component& button) {
    if (auto* player = button.Get<animation::Fla::SymbolInstance>()) {
        player->StopAnimation();
        player->SetFirstFrame(0.0f);
        player->playbackTime = 0.0f;
    }
}
}  // namespace

void UploadToCloud::OnRelease() {
    menus::ButtonInSound();
    shell::Game* game = shell::Game::Shared();
    shell::PlayerProfile* profile = game != nullptr ? game->GetProfile() : nullptr;
    // Without a stored name the upload waits: the popup below gets it as a callback and runs it
    // once the name has been sent.
    if (profile != nullptr && profile->CloudPlayerName()) {
        UploadLevel();
        return;
    }
    platform::Handle<UploadToCloud> self(this);
    if (EditorFinishScreen* finish = editorFinishScreen.Get()) {
        finish->ShowNameYourselfPopup(onFinishScreen, [self] {
            UploadToCloud* me = self.Get();
            if (me == nullptr) {
                return;
            }
            // If the button is no longer active by the time the name has been sent, the finish
            // screen is switched back to before the upload begins.
            if (!me->Object().ActiveInHierarchy()) {
                if (EditorFinishScreen* screen = me->editorFinishScreen.Get()) {
                    screen->SwitchToFinishScreen();
                }
            }
            me->UploadLevel();
        });
    }
    if (EditorSharePopup* popup = editorSharePopup.Get()) {
        popup->ShowNameYourselfPopup([self] {
            if (UploadToCloud* me = self.Get()) {
                me->UploadLevel();
            }
        });
    }
}

void UploadToCloud::OnBack() {
    if (shell::Game* game = shell::Game::Shared()) {
        game->ShowEditor();
    }
}

void UploadToCloud::UploadLevel() {
    shell::Game* game = shell::Game::Shared();
    online::RequestManager* server = online::RequestManager::Shared();
    puzzle::Playfield* board = editor ? editor->playfield.Get() : nullptr;
    // Checked before input is disabled, as an early return after that point would leave it off
    // with no callback to restore it.
    if (game == nullptr || server == nullptr || board == nullptr) {
        return;
    }
    game->DisableInput();
    platform::Handle<UploadToCloud> self(this);
    // The level travels as XML text made at this moment, under the board's file name. On success,
    // whichever of the two share views is set gets shown.
    server->UploadLevel(board->GetXML().ToXml(), board->FileName(), [self](bool success) {
        UploadToCloud* me = self.Get();
        if (me != nullptr && success) {
            if (EditorFinishScreen* finish = me->editorFinishScreen.Get()) {
                finish->ShowShareScreen();
            }
            if (EditorSharePopup* popup = me->editorSharePopup.Get()) {
                popup->Show();
            }
        }
        // Runs on failure too, so the button's picture doesn't keep its animation.
        if (me != nullptr) {
            Rest(*me);
        }
        // Outside the test for the button: input must come back even if the button was destroyed
        // during the request.
        if (shell::Game* g = shell::Game::Shared()) {
            g->EnableInput();
        }
    });
}

void NameYourselfOkButton::OnRelease() {
    menus::ButtonInSound();
    shell::Game* game = shell::Game::Shared();
    online::RequestManager* server = online::RequestManager::Shared();
    NameYourselfPopup* popup = nameYourselfPopup.Get();
    if (game == nullptr || server == nullptr || popup == nullptr) {
        return;
    }
    game->DisableInput();
    if (auto* player = Get<animation::Fla::SymbolInstance>()) {
        player->PlayAnimation("cloudup_loading", true);
    }
    platform::Handle<NameYourselfOkButton> self(this);
    server->Rename(popup->Name(), [self] {
        NameYourselfOkButton* me = self.Get();
        NameYourselfPopup* shown = me != nullptr ? me->nameYourselfPopup.Get() : nullptr;
        if (shown != nullptr) {
            // Copied out before Hide, so the call below doesn't depend on what hiding does to the
            // popup's field.
            NameYourselfPopup::SuccessfulCallback next = shown->successfulCallback;
            shown->Hide();
            if (next) {
                next();
            }
        }
        if (me != nullptr) {
            Rest(*me);
        }
        if (shell::Game* g = shell::Game::Shared()) {
            g->EnableInput();
        }
    });
}

void ShareScreenShareButton::OnRelease() {
    menus::ButtonInSound();
    shell::ShareLoadedLevel();
}

void ShareScreenBackButton::OnRelease() {
    menus::ButtonOutSound();
    if (EditorFinishScreen* finish = editorFinishScreen.Get()) {
        finish->Hide();
    }
    if (shell::Game* game = shell::Game::Shared()) {
        game->GoBackToEditor();
    }
}

}  // namespace editor
