#pragma once

#include <functional>
#include <span>
#include <string>

#include "animation/player/symbol_instance.h"
#include "animation/player/symbol_instance_delegate.h"
#include "editor/levels/name_field.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "puzzle/play/doors.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"
#include "shell/services/screenshot_utility.h"

namespace editor {

/// One result panel of a test play: the level's name, its own animation and a back button.
class EditorFinishPanel : public platform::Component {
public:
    platform::Handle<platform::SceneObject> levelNameText;
    platform::Handle<shell::ButtonScript> backButton;

    virtual void Show();

protected:
    /// The panel's animation label.
    virtual const char* Label() const = 0;
};

/// The panel of a test play that proved the level: solved with every dust cleaned.
class ValidEditorFinishScreen : public EditorFinishPanel {
    KEL_COMPONENT(ValidEditorFinishScreen)
protected:
    const char* Label() const override { return "editorplay_end"; }
};

class InvalidEditorFinishScreen : public EditorFinishPanel {
    KEL_COMPONENT(InvalidEditorFinishScreen)
protected:
    const char* Label() const override { return "editorplay_end_notvalid"; }
};

/// Asks the player for the public name their uploads carry, typed on the platform's keyboard.
class NameYourselfPopup final : public platform::Component {
    KEL_COMPONENT(NameYourselfPopup)
public:
    using SuccessfulCallback = std::function<void()>;

    std::string debugText;
    platform::Handle<platform::SceneObject> inputField;
    platform::Handle<shell::ButtonScript> backButton;
    SuccessfulCallback successfulCallback;

    NameYourselfPopup() { input_.text = "Guest"; }

    void Show(SuccessfulCallback callback);
    void Hide();
    const std::string& Name() const { return input_.text; }
    bool KeyboardOpen() const { return input_.KeyboardOpen(); }

    void Update() override;
    void OnDisable() override { input_.Close(); }

private:
    NameField input_;
};

/// The popup that offers the uploaded level's link through the share sheet.
class EditorSharePopup : public animation::Fla::SymbolInstanceDelegate {
    KEL_COMPONENT(EditorSharePopup)
public:
    platform::Handle<animation::Fla::SymbolInstance> popup;
    platform::Handle<platform::SceneObject> levelNameText;
    platform::Handle<NameYourselfPopup> nameYourselfPopup;

    virtual void Show();
    virtual void Hide();
    void HideAll();
    void ShowNameYourselfPopup(NameYourselfPopup::SuccessfulCallback successfulCallback);
    void HideNameYourselfPopup();
};

/// The result screen of a test play of an own level, with the name popup and the share screen
/// of the upload that may follow.
class EditorFinishScreen : public puzzle::EditorFinishScreen {
    KEL_COMPONENT(EditorFinishScreen)
public:
    bool valid = false;
    bool nameYourselfShownFromValidation = false;
    platform::Handle<ValidEditorFinishScreen> validLevelEndScreen;
    platform::Handle<InvalidEditorFinishScreen> invalidLevelEndScreen;
    platform::Handle<shell::ShareScreen> shareScreen;
    platform::Handle<NameYourselfPopup> nameYourselfPopup;

    void Show(bool starPickedup, std::span<puzzle::Dust* const> dustsOnMap) override;
    void Hide() override { Object().SetActive(false); }
    void SetLevel(const std::string& /*fileName*/, const std::string& /*levelID*/) override {}
    void ShowFinish();
    void SwitchToFinishScreen() { ShowFinish(); }
    void ShowShareScreen();
    void ShowNameYourselfPopup(bool fromFinishScreen,
                               NameYourselfPopup::SuccessfulCallback successfulCallback);
    void HideNameYourselfPopup();
    void HideAll();

    /// Whether a finished test proves the level: every dust cleaned, at least one, and the secret
    /// found where it counts.
    static bool IsValid(bool starPickedup, std::span<puzzle::Dust* const> dustsOnMap);
};

class EditorSharePopupBack final : public shell::ButtonDelegate {
    KEL_COMPONENT(EditorSharePopupBack)
public:
    platform::Handle<EditorSharePopup> editorSharePopup;
    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

class EditorSharePopupShare final : public shell::ButtonDelegate {
    KEL_COMPONENT(EditorSharePopupShare)
public:
    platform::Handle<EditorSharePopup> editorSharePopup;
    void OnRelease() override;
};

class NameYourselfBackButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(NameYourselfBackButton)
public:
    platform::Handle<EditorFinishScreen> editorFinishScreen;
    platform::Handle<EditorSharePopup> editorSharePopup;
    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

}  // namespace editor
