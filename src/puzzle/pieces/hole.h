#pragma once

#include "puzzle/pieces/obstacle.h"

namespace puzzle {

/// A hole: open, it swallows a soap or roll that slides onto it; closed, its floor cracks open
/// once a soap has left it.
class Hole final : public Obstacle {
    KEL_COMPONENT(Hole)
public:
    /// The frame of the crack animation that shows an open hole.
    static constexpr float kOpenFrame = 16.0f;

    /// The crack has been started during play.
    bool played = false;

    bool IsCracked() const { return played ? playhead_ != 0.0f : shownFrame_ != 0.0f; }
    /// A soap left the closed hole: the floor starts to crack.
    void CrackGamePlay();
    void CrackEditor() { shownFrame_ = kOpenFrame; }
    void FixEditor() { shownFrame_ = 0.0f; }
    void FixGamePlay();

    void InitActor() override;
    void Init() override;
    void Update() override;

private:
    float shownFrame_ = kOpenFrame;
    float playhead_ = 0.0f;
    float playRate_ = 0.0f;  // animation frames a second; negative backwards
};

}  // namespace puzzle
