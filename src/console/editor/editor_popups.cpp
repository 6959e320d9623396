/*
 * Opens and closes the editor's popups and result panels and moves the controller focus along with
 * them. One button at a time hears the controller, so each popup that opens here hands the focus
 * to one of its own buttons, and closing has to pass it on. The leave question returns it to the
 * editor's controller directly, while the share popup reopens the editor through the game.
 */
#include "console/editor/editor_popups.h"

#include "console/editor/editor_control.h"
#include "console/editor/switch_editor.h"
#include "editor/levels/name_field.h"
#include "menus/finish/game_finish_screen.h"
#include "shell/game/game.h"

namespace console {

namespace {

void Focus(shell::ButtonScript* button) {
    if (shell::Game* game = shell::Game::Shared()) {
        game->FocusOnButton(button);
    }
}

}  // namespace

// --- Leave the editor? ---

void SwitchEditorAreYouSureBox::Show() {
    OpenPopup();
    Focus(yesButton.Get());
}

void SwitchEditorAreYouSureBox::Hide() {
    ClosePopup(false);
    Focus(switchEditorControlScript.Get());
}

// --- The test play's bar ---

void SwitchEditorGUI::Show(bool /*showUploadButton*/) {
    // The upload flag is ignored and the base `Show` is not called; only the retry object is
    // switched on.
    if (platform::SceneObject* retry = retryuButton.Get()) {
        retry->SetActive(true);
    }
}

// --- The share popup ---

void SwitchEditorSharePopup::Show() {
    if (menus::GameFinishScreen* host = gameFinishScreen.Get()) {
        host->Object().SetActive(true);
        // The host's panels are hidden before the share popup opens, so `HideAll` cannot act on
        // what the base `Show` brings up.
        host->HideAll();
    }
    EditorSharePopup::Show();
    // The name the store keeps: a level made new is loaded under a placeholder name.
    editor::NameField::Show(levelNameText.Get(), SwitchEditor::ShownName());
    Focus(goToCloud.Get());
}

void SwitchEditorSharePopup::Hide() {
    // The editor is shown at once, without waiting for the picture to finish playing back.
    if (auto* picture = popup.Get()) {
        menus::PlayBackOnce(*picture);
    }
    if (shell::Game* game = shell::Game::Shared()) {
        game->ShowEditor();
    }
}

void SwitchEditorSharePopupGoToCloud::OnRelease() {
    if (shell::Game* game = shell::Game::Shared()) {
        game->ShowCloudLevels();
    }
}

void SwitchEditorSharePopupGoToCloud::OnBack() {
    if (editor::EditorSharePopup* popup = editorSharePopup.Get()) {
        popup->Hide();
    }
}

// --- The result panels ---

void SwitchValidEditorFinishScreen::Show() {
    ValidEditorFinishScreen::Show();
    // Set after the base `Show`, so this focus is the last one given.
    Focus(backToEditorButton.Get());
}

void SwitchInvalidEditorFinishScreen::Show() {
    InvalidEditorFinishScreen::Show();
    Focus(retryButton.Get());
}

}  // namespace console
