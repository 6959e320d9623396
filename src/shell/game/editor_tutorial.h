#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace shell {

class ButtonScript;

/// The editor's guided first steps (`EditorTutorialScript`), as the main controller sees them: a
/// gate on taps while a routine runs, and the moments it waits for. It publishes itself when it
/// is created; while none is published, the input dispatch drops every tap.
class EditorTutorial : public platform::Component {
public:
    /// The published instance, or none (always none once its scene has ended).
    static EditorTutorial* Shared() { return SharedHandle().Get(); }
    static void Publish(EditorTutorial* tutorial) { SharedHandle() = tutorial; }

    /// True while a routine runs and the button is not among the ones it allows.
    virtual bool IsButtonDisabled(const ButtonScript* button) const = 0;

    virtual void EditorOpened() = 0;
    /// The editor opened on a level whose test play proved it solvable.
    virtual void ValidLevelOpened() = 0;
    virtual void LevelListLoaded() = 0;
    /// The list opened with a level in it after the editor tutorial was played.
    virtual void LevelListLoadedWithSavedMap() = 0;
    virtual void NewLevelCreated() = 0;

private:
    static platform::Handle<EditorTutorial>& SharedHandle() {
        static platform::Handle<EditorTutorial> shared;
        return shared;
    }
};

}  // namespace shell
