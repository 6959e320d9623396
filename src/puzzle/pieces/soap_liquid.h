#pragma once

#include "puzzle/pieces/soap.h"

namespace puzzle {

/// The liquid soap: slides like a soap but ignores dust, and squirts at a neighbouring cell,
/// cleaning a dust piece there or turning a soap there to the colour of the next target.
class SoapLiquid final : public Soap {
    KEL_COMPONENT(SoapLiquid)
public:
    /// A squirt animation is playing.
    bool squirting = false;

    void Up() override { PlayAnim(2, West); }
    void Down() override { PlayAnim(6, East); }
    void Left() override { PlayAnim(4, North); }
    void Right() override { PlayAnim(0, South); }
    void PlayAnim(int start, Direction direction);

    void AnimationFinished() override;
    void JumpToDust() override {}
    void MovedAboveDust(Actor& /*dust*/) override {}
    bool CollideWithDust(bool stopped) override { return stopped; }
};

}  // namespace puzzle
