#pragma once

#include "editor/controls/editor_controls.h"
#include "editor/testplay/editor_finish_screen.h"
#include "menus/common/popup.h"
#include "menus/finish/game_finish_screen.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"

namespace console {

class SwitchEditorControlScript;

/// Leave the editor and keep the changes? Opens with Yes focused; when it closes the focus goes
/// back to the editor's controller. Its Yes and No are the shared leave-editor answers.
class SwitchEditorAreYouSureBox final : public menus::Popup {
    KEL_COMPONENT(SwitchEditorAreYouSureBox)
public:
    platform::Handle<shell::ButtonScript> yesButton;
    platform::Handle<SwitchEditorControlScript> switchEditorControlScript;

    void Show();
    /// Also what the back keys on its answers do, after their clicks.
    void Hide();
};

/// The test play's bar on the console: only its hints, no upload button.
class SwitchEditorGUI final : public editor::EditorGUI {
    KEL_COMPONENT(SwitchEditorGUI)
public:
    platform::Handle<platform::SceneObject> retryuButton;

    void Show(bool showUploadButton) override;
};

/// After an upload: the level is online now; A goes to the online levels, B back to the editor.
class SwitchEditorSharePopup final : public editor::EditorSharePopup {
    KEL_COMPONENT(SwitchEditorSharePopup)
public:
    platform::Handle<shell::ButtonScript> goToCloud;
    platform::Handle<menus::GameFinishScreen> gameFinishScreen;

    void Show() override;
    void Hide() override;
    void AnimationFinished() override {}
};

class SwitchEditorSharePopupGoToCloud final : public shell::ButtonDelegate {
    KEL_COMPONENT(SwitchEditorSharePopupGoToCloud)
public:
    platform::Handle<editor::EditorSharePopup> editorSharePopup;
    void OnRelease() override;
    void OnBack() override;
};

/// The test play's result panels: the phone's, with the focus on their first button.
class SwitchValidEditorFinishScreen final : public editor::ValidEditorFinishScreen {
    KEL_COMPONENT(SwitchValidEditorFinishScreen)
public:
    platform::Handle<shell::ButtonScript> backToEditorButton;
    void Show() override;
};

class SwitchInvalidEditorFinishScreen final : public editor::InvalidEditorFinishScreen {
    KEL_COMPONENT(SwitchInvalidEditorFinishScreen)
public:
    platform::Handle<shell::ButtonScript> retryButton;
    void Show() override;
};

}  // namespace console
