#pragma once

#include <functional>
#include <string>

#include "animation/player/symbol_instance.h"
#include "animation/player/symbol_instance_delegate.h"
#include "animation/tree/layer.h"
#include "editor/levels/name_field.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"

namespace editor {

class LevelsListElement;

/// Edits an own level's display name with the platform's text keyboard. It serves the list's
/// rows, the editor's level-name label and the result screens of a test play. It sits on the
/// object of its own picture, `renameSymbol`.
class RenamePopup final : public animation::Fla::SymbolInstanceDelegate {
    KEL_COMPONENT(RenamePopup)
public:
    using LevelRenamedCallback = std::function<void(const std::string&)>;

    bool hide = false;
    std::string txt = "NoName";
    platform::Handle<platform::SceneObject> text;
    platform::Handle<animation::Layer> layer;
    platform::Handle<animation::Fla::SymbolInstance> renameSymbol;
    /// Set on a result screen: closing ends that screen's animation instead of the popup's own.
    platform::Handle<animation::Fla::SymbolInstance> levelEndScreen;
    platform::Handle<platform::SceneObject> levelNameText;
    platform::Handle<platform::SceneObject> editorNameText;
    platform::Handle<LevelsListElement> elemToRename;
    std::string editorText;
    std::string levelToRename;
    LevelRenamedCallback levelRenamedCallback;

    RenamePopup() = default;
    /// Out of line: the row is only declared here.
    RenamePopup(const RenamePopup& other);

    void RenameLevel(const std::string& levelID);
    void RenameLevel(const std::string& levelID, LevelRenamedCallback callback);
    void RenameLevel(LevelsListElement& elem);
    void Save();
    void Cancel() { Hide(); }
    void Hide();
    bool KeyboardOpen() const { return input_.KeyboardOpen(); }

    void Update() override;
    void AnimationFinished() override;
    void OnDisable() override { input_.Close(); }

private:
    void Open(const std::string& name);

    NameField input_;
};

class RenameLevelOk final : public shell::ButtonDelegate {
    KEL_COMPONENT(RenameLevelOk)
public:
    platform::Handle<RenamePopup> popup;
    void OnRelease() override;
};

class RenameLevelCancel final : public shell::ButtonDelegate {
    KEL_COMPONENT(RenameLevelCancel)
public:
    platform::Handle<RenamePopup> popup;
    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

/// The result screen's rename button: the level loaded in the editor.
class RenameLevelButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(RenameLevelButton)
public:
    platform::Handle<animation::Fla::SymbolInstance> endScreen;
    platform::Handle<RenamePopup> renamePopup;
    void OnRelease() override;
};

/// Swallows the touches behind the rename popup.
class RenameBackground final : public shell::ButtonScript {
    KEL_COMPONENT(RenameBackground)
public:
    void Tap(const glm::vec3&) override {}
    void Touch(const glm::vec3&) override {}
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3&) override {}
};

}  // namespace editor
