#pragma once

#include "animation/fade/fade_script.h"
#include "editor/levels/rename_popup.h"
#include "editor/surface/editor.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "puzzle/play/doors.h"
#include "puzzle/play/playfield.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"

namespace editor {

/// The editor's bar during the test play of an own level, in place of the in-level menu.
class EditorGUI : public puzzle::EditorGUI {
    KEL_COMPONENT(EditorGUI)
public:
    /// The bar's upload button; none while the level server client is not part of the game.
    platform::Handle<platform::SceneObject> uploadToCloudButton;

    void Show(bool showUploadButton) override;
    void Hide() override;
    bool IsVisible() const;
};

/// Leaves the editor: at once when nothing changed (dropping the autosave), else through the
/// keep-your-changes box.
class EditorBackButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(EditorBackButton)
public:
    platform::Handle<platform::SceneObject> areYouSureMessageBox;
    platform::Handle<Editor> editor;
    /// The box's own back button, the back key's target while it shows.
    platform::Handle<shell::ButtonScript> backButton;

    void OnRelease() override;
};

/// The editor's level-name label: a tap opens the rename popup for the level being edited.
class EditorRename final : public shell::ButtonScript {
    KEL_COMPONENT(EditorRename)
public:
    platform::Handle<RenamePopup> renamePopup;

    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& /*position*/) override {}
    void Cancel(const glm::vec3& /*position*/) override {}
    void Release(const glm::vec3& position) override;

private:
    bool counted_ = false;
};

/// Starts a test play: the edited board, copied into the play board, recording every move.
class PlayEditorButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(PlayEditorButton)
public:
    platform::Handle<puzzle::Playfield> editor;
    platform::Handle<puzzle::Playfield> playfield;

    void OnRelease() override;
    /// The test's background: the highest plain soap colour on the board (0 without soaps). A
    /// liquid soap's marker colour is no bathroom, so it does not count.
    static int BackgroundColor(const puzzle::Playfield& board);
};

}  // namespace editor
