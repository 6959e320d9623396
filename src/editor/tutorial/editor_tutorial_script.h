#pragma once

#include <vector>

#include "animation/player/symbol_instance.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/task.h"
#include "shell/buttons/button_script.h"
#include "shell/game/editor_tutorial.h"

namespace editor {

/// A speech bubble of the editor tutorial. The bubble is itself the button that closes it.
class EditorTutorialPopup final : public shell::ButtonScript {
    KEL_COMPONENT(EditorTutorialPopup)
public:
    // The pages: the bubble's picture frame, with the place it moves to.
    static constexpr float kWelcome = 0, kCreateNew = 1, kDrag = 2, kRename = 3, kTest = 4, kDelete = 5;
    static constexpr float kChangeColor = 6, kEnd = 7, kValid = 8, kUpload = 9;
    static constexpr const char* kPicture = "popup_tuts_editor.xml";

    bool hide = false;
    /// Its children include the pointing arrows and their effects.
    platform::Handle<platform::SceneObject> arrow;
    std::vector<platform::Handle<animation::Fla::SymbolInstance>> tuts;
    std::vector<platform::Handle<platform::SceneObject>> positions;

    /// Shows a page; a position of -1 leaves the bubble where it is.
    void Show(float frame, int position);
    void Hide();
    void ShowWelcome() { Show(kWelcome, 0); }
    void ShowCreateNew() { Show(kCreateNew, 1); }
    void ShowDrag() { Show(kDrag, 0); }
    void ShowRename() { Show(kRename, 1); }
    void ShowTest() { Show(kTest, 2); }
    void ShowDelete() { Show(kDelete, 3); }
    void ShowChangeColor() { Show(kChangeColor, 4); }
    void ShowEnd() { Show(kEnd, 5); }
    void ShowValid() { Show(kValid, 6); }
    void ShowUpload() { Show(kUpload, 0); }

    void AnimationFinished() override;
    void BecameFocus() override {}
    void ResignFocus() override {}
    void PlayTapAnim() override {}
    void PlayReleaseAnim() override {}
    void Release(const glm::vec3& position) override;
};

/// Guides a first-time player through the own-levels list and the editor with speech bubbles,
/// and while one of its routines runs lets taps reach only the buttons the current step allows.
/// Three routines, each played once per player (flags in the profile): the main tutorial on the
/// first visit of the list, a hint about uploading on a later visit with saved levels, and a hint
/// when a proven level opens in the editor. The component is enabled exactly while one runs.
///
/// The back key is not gated; leaving the screen of the current bubble with it ends the routine
/// without its flag, so that it starts again on the next visit.
class EditorTutorialScript final : public shell::EditorTutorial {
    KEL_COMPONENT(EditorTutorialScript)
public:
    platform::Handle<EditorTutorialPopup> levelListPopup;
    platform::Handle<EditorTutorialPopup> editorPopup;
    platform::Handle<shell::ButtonScript> createNewLevelButton;
    bool editorOpened = false;
    bool newLevelCreated = false;
    bool popupClosed = false;
    std::vector<platform::Handle<shell::ButtonScript>> enabledButtons;

    bool IsButtonDisabled(const shell::ButtonScript* button) const override;
    void LevelListLoaded() override;
    void LevelListLoadedWithSavedMap() override;
    void ValidLevelOpened() override;
    void EditorOpened() override;
    void NewLevelCreated() override;
    void EditorTutorialPopupClosed();
    /// Which routine runs; none between routines.
    enum class Routine { None, Main, Upload, Valid };
    Routine Running() const { return Enabled() ? routine_ : Routine::None; }

    void Awake() override;
    void OnDestroy() override;

private:
    platform::Task MainTutorial(int generation);
    platform::Task SinglePage(int generation, EditorTutorialPopup* bubble, float page, int position);
    void Begin(Routine routine);
    /// Ends the running routine; `played` stores its flag.
    void End(bool played);
    /// The bubble's screen is gone: the player left it with the back key.
    static bool ScreenLeft(const EditorTutorialPopup* bubble);

    Routine routine_ = Routine::None;
    int generation_ = 0;
};

}  // namespace editor
