#pragma once

#include "puzzle/pieces/obstacle.h"

namespace puzzle {

/// A target: every sliding soap stops on it; the level is solved when each soap rests on one of
/// its own colour. Paper rolls and brushes cannot enter it.
class Target final : public Obstacle {
    KEL_COMPONENT(Target)
public:
    static constexpr int32_t kTargetMask = 0x00F00000;

    int color = 0;

    void SetColor(int c) { color = c; }
    int GetColor() const { return color; }
    void InitActor() override;
};

}  // namespace puzzle
