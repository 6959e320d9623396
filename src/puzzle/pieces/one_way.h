#pragma once

#include "puzzle/pieces/obstacle.h"

namespace puzzle {

/// A tile that sends whatever enters it on in the direction of its arrow.
class OneWay final : public Obstacle {
    KEL_COMPONENT(OneWay)
public:
    void SetDirection(Direction d) { direction = d; }
    Direction GetDirection() const { return direction; }

    /// Ripples the water; called by whatever the tile has just sent on.
    void Activate();
    void InitActor() override { MakeTrigger(); }

private:
    Direction direction = North;
};

}  // namespace puzzle
