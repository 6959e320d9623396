#pragma once

#include <vector>

#include "platform/scene/handle.h"

namespace animation::Fla {
class SymbolInstance;
}

namespace puzzle {

class Playfield;
class Soap;
class Target;

/// The level's opening: soaps and their targets start their "start" animations one after the
/// other, dust is scared, and input comes back once the last one has started.
class Opening {
public:
    explicit Opening(Playfield& board) : board_(&board) {}
    void Rebind(Playfield& board) { board_ = &board; }

    /// True starts the opening; false only poses the board.
    void Play(bool play);
    void PlayStartAnim();
    void SetupStartAnim();
    /// Levels that open a tutorial popup, whose closing starts the held opening.
    bool IsTutorialPlaying() const;
    /// The per-frame step.
    void Step(float dt);
    bool Running() const { return startAnimTimer != 0.0f; }
    bool HasAnimations() const { return built_; }
    float Timer() const { return startAnimTimer; }
    void SetTimer(float t) { startAnimTimer = t; }
    /// Animations still to start.
    int Left() const { return static_cast<int>(startAnims.size()); }

private:
    /// A target and its shadow at rest on their last frame.
    static void ShowPosed(Target& target);

    struct Start {
        platform::Handle<animation::Fla::SymbolInstance> player;
        platform::Handle<Soap> soap;  // none for a target
    };

    Playfield* board_;
    std::vector<Start> startAnims;
    float startAnimTimer = 0.0f;
    bool built_ = false;
    bool firstFrame_ = false;
};

}  // namespace puzzle
