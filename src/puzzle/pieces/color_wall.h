#pragma once

#include "puzzle/pieces/obstacle.h"

namespace puzzle {

inline constexpr int kPlainWall = -1;

/// A wall: a plain one stops everything that moves; a coloured one lets the soap of its colour pass.
class ColorWall final : public Obstacle {
    KEL_COMPONENT(ColorWall)
public:
    static constexpr int32_t kWallMask = 0xFFFF;

    int color = kPlainWall;
    int backgroundColor = 0;
    /// The plain wall's look, 0..2, chosen once per wall life (-1 until then).
    int randomize = -1;

    void SetColor(int c, int background);
    int GetColor() const { return color; }
    /// 0xFFFF, without the bit of its colour for a colour wall; also stored in the actor.
    int32_t GetCollosionMask();
    /// A soap of another colour ran into the wall.
    void LightUp();
    /// Back to a new wall's state, for a pooled wall that is reused.
    void ReInit();
    void InitActor() override;
};

}  // namespace puzzle
