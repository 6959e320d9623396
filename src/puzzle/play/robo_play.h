#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/task.h"

namespace puzzle {

class Playfield;

/// A development aid: plays campaign levels by themselves from their stored solutions, one after
/// another, once `isPlaying` is set in the scene.
class RoboPlay final : public platform::Component {
    KEL_COMPONENT(RoboPlay)
public:
    platform::Handle<Playfield> playfield;
    /// Set to start a run; cleared when it starts.
    bool isPlaying = false;
    int currentChapter = 0;
    int currentLevel = 1;

    void Update() override;

private:
    platform::Task Run();
    void Log(const std::string& line) const;
    bool TutorialShows() const;
    /// The game takes touches; true without a main controller.
    static bool InputEnabled();
};

}  // namespace puzzle
