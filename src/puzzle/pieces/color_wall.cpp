/*
 * Turns a wall's colour into the collision mask its actor carries, refreshed whenever the colour
 * is set or the actor is set up.
 */
#include "puzzle/pieces/color_wall.h"

#include "platform/scene/scene.h"
#include "puzzle/pieces/faces.h"

namespace puzzle {

void ColorWall::SetColor(int c, int background) {
    color = c;
    backgroundColor = background;
    // The look is drawn only while it is -1, so a wall that is coloured and then made plain again
    // keeps it.
    if (color == kPlainWall && randomize == -1) {
        randomize = platform::Scene::Current().RandomRange(0, 1000) % 3;
    }
    if (actor) {
        actor->collisionMask = GetCollosionMask();
    }
}

int32_t ColorWall::GetCollosionMask() {
    int32_t mask = kWallMask;
    if (color != kPlainWall) {
        // Colour 3 clears bit 3, turning 0xFFFF into 0xFFF7.
        mask &= ~(1 << (color % 32));
    }
    if (actor) {
        actor->collisionMask = mask;
    }
    return mask;
}

void ColorWall::LightUp() {
    const bool colored = color != kPlainWall;
    if (board != nullptr) {
        board->Impact(colored ? Haptic::Heavy : Haptic::Light);
    }
    FaceOf<ColorWallFace>(Object()).LitUp(colored);
}

void ColorWall::ReInit() {
    color = 0;
    backgroundColor = 0;
    randomize = -1;
}

void ColorWall::InitActor() {
    actor->weight = -1;
    actor->isTrigger = false;
    actor->collisionMask = GetCollosionMask();
}

}  // namespace puzzle
