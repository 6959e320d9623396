#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"
#include "puzzle/board/position.h"

// The faces of the pieces: what the rules tell the presentation (animations, sounds, trails,
// bubbles). A piece finds its face among the components of its own object, and talks to a face
// that does nothing when there is none, so the rules run the same with or without art.

namespace puzzle {

class SoapFace {
public:
    virtual ~SoapFace() = default;
    /// A move command: the running animation stops at frame 0 and the soap's sounds stop.
    virtual void MoveStarted(Direction /*direction*/) {}
    /// Plays the fall; answers its length in seconds (the restart waits for the end of it).
    virtual float Fell() { return 0.0f; }
    /// "targetreach", happy when the target has the soap's colour.
    virtual void TargetReached(bool /*ownColour*/) {}
    virtual void DustJump() {}
    /// "stuck", looping, on a one-way tile whose way out is taken.
    virtual void Stuck() {}
    virtual void AnimationStopped() {}
    /// "forwardstop": entered a one-way tile against its arrow.
    virtual void ForwardStop() {}
    virtual void TeleportedIn() {}
    virtual void TeleportedOut() {}
    /// The soap has stopped: base face, eyes at rest.
    virtual void Rested() {}
    /// "bump" with its bubbles.
    virtual void Bumped(Direction /*direction*/) {}
    /// Another soap bumped into this one, sliding in `direction`.
    virtual void Startled(Direction /*direction*/) {}
    /// The end of each step: the trail grows or a new one starts.
    virtual void Stepped(const Position& /*cell*/, Direction /*direction*/) {}
    virtual void ColorChanged(int /*color*/) {}
    virtual void Squirted(int /*startFrame*/) {}
    /// The soap cleaned a dust piece.
    virtual void CleanedDust() {}
};

class ColorWallFace {
public:
    virtual ~ColorWallFace() = default;
    virtual void Lowered(bool /*withSound*/) {}
    virtual void Raised() {}
    /// A soap ran into the wall; `colored` tells a colour wall from a plain one.
    virtual void LitUp(bool /*colored*/) {}
};

class HoleFace {
public:
    virtual ~HoleFace() = default;
    virtual void Cracked() {}
};

class TeleportFace {
public:
    virtual ~TeleportFace() = default;
    /// This end restarted its animation at frame 0; `withSound` for the end that sounds.
    virtual void Restarted(bool /*withSound*/) {}
};

class OneWayFace {
public:
    virtual ~OneWayFace() = default;
    virtual void Activated() {}
};

class StarFace {
public:
    virtual ~StarFace() = default;
    /// Set up on its cell, its shadow given: the shadow hides until the secret is picked up.
    virtual void Placed() {}
    /// The secret is drawn (on the editor board, and once picked up) or not (in play).
    virtual void SetShown(bool /*shown*/) {}
    virtual void PickedUp(std::string_view /*soundLayer*/) {}
};

class DustFace {
public:
    virtual ~DustFace() = default;
    /// The layer set of the dust's animation changed (a `Dust::Layer` value shown, others hidden).
    virtual void ShowLayer(int /*layer*/) {}
    virtual void ShowFrame(float /*frame*/) {}
    virtual void Cleaning(bool /*bySoap*/) {}
    virtual void WokeUp(int /*angryCounter*/) {}
    /// A wake-up is over and the dust sleeps again: its wake-up sounds must not follow the
    /// sleeping loop's frames.
    virtual void FellAsleep() {}
};

class TPaperFace {
public:
    virtual ~TPaperFace() = default;
    /// A soap pushed the roll (`moved`) or tried to; `animation` is the push animation's label.
    virtual void Pushed(std::string_view /*animation*/, bool /*moved*/) {}
    virtual void Settled(std::string_view /*animation*/) {}
    /// Plays the fall; answers its length in seconds.
    virtual float Fell() { return 0.0f; }
    virtual bool IsAnimating() const { return false; }
};

class BrushFace {
public:
    virtual ~BrushFace() = default;
    virtual void SweepStarted(bool /*withSound*/) {}
    /// The frame of the brush symbol for its current move.
    virtual void ShowFrame(int /*frame*/) {}
};

/// The face of type F on the object, or a shared one that does nothing.
template <class F>
F& FaceOf(const platform::SceneObject& object) {
    static F none;
    for (const auto& c : object.Components()) {
        if (auto* face = dynamic_cast<F*>(c.get())) {
            return *face;
        }
    }
    return none;
}

}  // namespace puzzle
