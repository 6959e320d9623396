#pragma once

#include "puzzle/pieces/obstacle.h"

namespace puzzle {

class Soap;

/// A sleeping dust creature: a soap or a roll that slides onto it cleans it up; a poke near it
/// wakes it for a while.
class Dust final : public Obstacle {
    KEL_COMPONENT(Dust)
public:
    enum Layer { Sleeping, Pushing, Wakeup1, Wakeup2, Wakeup3, Cleaning, Start, NumLayers };
    /// Frames of the cleaning animation, played once before the piece goes.
    static constexpr float kCleaningFrames = 10.0f;

    float offset = 0.0f;     ///< phase of the sleeping loop
    float pokeTimer = 0.0f;  ///< frame of the poke, 0 when not poked
    int angryCounter = 0;    ///< wake-ups so far, 0..3
    bool poking = false;     ///< a poke arrived since the last fixed step
    bool dieAfterAnim = false;
    float angryTimer = 0.0f;   ///< frame of the wake-up, 0 when none
    float cleanTimer = -1.0f;  ///< -1 until cleaned, then 0
    double scareTime = 0.0;    ///< fixed-step time at which the scare began, 0 when none

    void Scare(float delay);
    void Poke();
    void PickedUp(Soap* soap);
    bool IsPickedUp() const { return actor && actor->collisionMask == 0; }

    void InitActor() override { MakeTrigger(); }
    void Init() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void ShowLayer(Layer layer);
    float cleaningLeft_ = 0.0f;  // seconds of the cleaning animation still to play
};

}  // namespace puzzle
