#pragma once

#include "editor/surface/editor.h"
#include "editor/testplay/editor_finish_screen.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_delegate.h"

namespace editor {

/// Uploads the level open in the editor to the level server, from the editor's bar or a result
/// card; before the first upload the player chooses a public name. After a successful upload
/// the share screen (or the share popup) offers the level's link.
class UploadToCloud final : public shell::ButtonDelegate {
    KEL_COMPONENT(UploadToCloud)
public:
    platform::Handle<Editor> editor;
    platform::Handle<EditorFinishScreen> editorFinishScreen;
    platform::Handle<EditorSharePopup> editorSharePopup;
    /// Passed to the finish screen's name popup: it was opened from the result view.
    bool onFinishScreen = false;

    UploadToCloud() = default;
    UploadToCloud(const UploadToCloud& other) = default;

    void OnRelease() override;
    void OnBack() override;
    void UploadLevel();
};

/// The name popup's OK: sends the name as the player's public name, then goes on with the upload
/// whatever the server answered.
class NameYourselfOkButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(NameYourselfOkButton)
public:
    platform::Handle<NameYourselfPopup> nameYourselfPopup;
    void OnRelease() override;
};

/// The share screen's share button: the level's link and picture to the share sheet.
class ShareScreenShareButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(ShareScreenShareButton)
public:
    void OnRelease() override;
};

/// The share screen's back button: back to the editor with the level.
class ShareScreenBackButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(ShareScreenBackButton)
public:
    platform::Handle<EditorFinishScreen> editorFinishScreen;
    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

}  // namespace editor
