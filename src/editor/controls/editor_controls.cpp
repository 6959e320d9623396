/*
 * Handles the editor's back, rename and play buttons and shows or hides the test-play bar. Back
 * and play look at the board first, then pass the screen change to the board's fade as a callback,
 * or run it at once when there is no fade. Rename and play callbacks hold a handle to their
 * component and look it up again when they run, since it may be gone by then.
 */
#include "editor/controls/editor_controls.h"

#include <algorithm>

#include "animation/player/symbol_instance.h"
#include "animation/text/text_instance.h"
#include "editor/levels/rename_popup.h"
#include "editor/store/editor_save.h"
#include "editor/surface/editor.h"
#include "menus/common/popup.h"
#include "menus/common/sounds.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/playfield.h"
#include "shell/game/game.h"
#include "shell/save/save_data.h"
#include "shell/services/taptic.h"

namespace editor {

// --- EditorGUI ---

void EditorGUI::Show(bool showUploadButton) {
    Object().SetActive(true);
    if (auto* player = Get<animation::Fla::SymbolInstance>()) {
        player->update = true;
    }
    if (platform::SceneObject* upload = uploadToCloudButton.Get()) {
        upload->SetActive(showUploadButton);
    }
}

void EditorGUI::Hide() {
    Object().SetActive(false);
}

bool EditorGUI::IsVisible() const {
    return Object().ActiveInHierarchy();
}

// --- EditorBackButton ---

void EditorBackButton::OnRelease() {
    menus::ButtonOutSound();
    shell::Game* game = shell::Game::Shared();
    // A changed board stops here: the box opens, the autosave stays on disk and the screen does
    // not change. A missing editor counts as unchanged and goes on to leave.
    if (editor && editor->IsChanged()) {
        menus::PopupInSound();
        if (platform::SceneObject* box = areYouSureMessageBox.Get()) {
            box->SetActive(true);
            if (auto* player = box->Get<animation::Fla::SymbolInstance>()) {
                menus::PlayOnce(*player);
            }
        }
        if (game != nullptr) {
            game->SetBackButton(backButton.Get());
        }
        shell::Taptic::Notification(shell::Taptic::NotificationFeedback::Warning);
        return;
    }
    if (game == nullptr) {
        return;
    }
    // Reached just with nothing to keep, so the autosave can go before the fade starts.
    if (shell::SaveData* store = game->GetSaveData()) {
        store->DeleteFile(EditorSave::kAutosave);
    }
    puzzle::Playfield* board = editor ? editor->playfield.Get() : nullptr;
    animation::FadeScript* fade = board != nullptr ? board->fade.Get() : nullptr;
    auto leave = [] {
        if (shell::Game* g = shell::Game::Shared()) {
            g->ShowEditorLevels();
        }
    };
    if (fade == nullptr) {
        leave();
        return;
    }
    fade->Object().SetActive(true);
    fade->FadeInWithoutBubble(leave);
}

// --- EditorRename ---

void EditorRename::Tap(const glm::vec3& /*position*/) {
    auto* player = Symbol();
    // A press during the label's own animation does not count, and Release will then ignore it. A
    // label without a player can be pressed at any time.
    counted_ = player == nullptr || !player->playing;
}

void EditorRename::Release(const glm::vec3& /*position*/) {
    if (!counted_) {
        return;
    }
    // Cleared before anything else, so a second release without a new tap does nothing.
    counted_ = false;
    shell::Game* game = shell::Game::Shared();
    RenamePopup* popup = renamePopup.Get();
    if (game == nullptr || popup == nullptr) {
        return;
    }
    // The popup keeps this callback until the name is saved, so it holds a handle rather than a
    // bare pointer to the label.
    platform::Handle<EditorRename> self(this);
    popup->RenameLevel(game->GetLoadedLevelData().LevelID(), [self](const std::string& name) {
        if (EditorRename* label = self.Get()) {
            if (auto* text = label->Object().GetInChildrenFirst<animation::Fla::TextInstance>()) {
                text->SetText(name);
            }
        }
    });
}

// --- PlayEditorButton ---

int PlayEditorButton::BackgroundColor(const puzzle::Playfield& board) {
    // Starting at 0 gives the answer for a board with no soaps or just liquid ones; colours 2 and
    // 5 beside a liquid soap give 5.
    int color = 0;
    for (const puzzle::Soap* soap : board.Soaps()) {
        if (soap->GetColor() != puzzle::kLiquidColor) {
            color = std::max(color, soap->GetColor());
        }
    }
    return color;
}

void PlayEditorButton::OnRelease() {
    menus::ButtonInSound();
    puzzle::Playfield* board = editor.Get();
    // An invalid board starts no test; the press is answered by the button sound alone.
    if (board == nullptr || !board->IsValid()) {
        return;
    }
    platform::Handle<PlayEditorButton> self(this);
    auto start = [self] {
        PlayEditorButton* me = self.Get();
        puzzle::Playfield* from = me != nullptr ? me->editor.Get() : nullptr;
        puzzle::Playfield* play = me != nullptr ? me->playfield.Get() : nullptr;
        if (from == nullptr || play == nullptr) {
            return;
        }
        // A changed board has lost its proof; an unchanged one hands its record on.
        const puzzle::LevelDocument document = from->IsChanged() ? from->GetXML(true) : from->GetXML();
        // The document is a local of this callback, so the pointer passed here is good only until
        // the callback returns. The play board is loaded and its start animation set up before the
        // game switches to it.
        play->LoadEditor(from->FileName(), &document, "", BackgroundColor(*from));
        play->SetupStartAnim();
        if (shell::Game* game = shell::Game::Shared()) {
            game->ShowPlayfieldFromEditor();
        }
    };
    animation::FadeScript* fade = board->fade.Get();
    if (fade == nullptr) {
        start();
        return;
    }
    fade->Object().SetActive(true);
    fade->FadeInWithoutBubble(start);
}

}  // namespace editor
