#pragma once

// The phone edition's whole scene, played by touches through the game driver.

#include <string>

#include "game_driver.h"
#include "shell/game/editor_tutorial.h"
#include "shell/profile/player_profile.h"

namespace scenes::test {

/// Stands in for the editor's tutorial, which gates every tap, while the scene has none.
class OpenTutorialGate final : public shell::EditorTutorial {
    KEL_COMPONENT(OpenTutorialGate)
public:
    void Awake() override { Publish(this); }
    bool IsButtonDisabled(const shell::ButtonScript*) const override { return false; }
    void EditorOpened() override {}
    void ValidLevelOpened() override {}
    void LevelListLoaded() override {}
    void LevelListLoadedWithSavedMap() override {}
    void NewLevelCreated() override {}
};

struct Phone : driver::GameDriver {
    explicit Phone(int width = 750, int height = 1334, const std::string& language = "English")
        : GameDriver({width, height, language}) {
        if (Error().empty() && shell::EditorTutorial::Shared() == nullptr) {
            platform::SceneObject::Create("tutorial gate")->Add<OpenTutorialGate>();
        }
    }
    /// With KEL_PICTURES set, the picture now goes into that folder under the name.
    void Picture(const std::string& name);
    /// Stores a level document (with its recorded solution) as a new own level, as the editor
    /// saves a proven one; answers its file name, or nothing when the document does not read.
    std::string AddOwnLevel(const std::string& document);
    /// The editor's first-visit tutorial, as a player who has seen it.
    void SkipEditorTutorial();
    /// The level server answers every shared link with this level document under the name, and
    /// every other request with nothing.
    void ServeSharedLevel(const std::string& level, const std::string& name);
};

}  // namespace scenes::test
