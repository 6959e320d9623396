/*
 * Passes events of the one-way tile and the star on to their faces; a star reacts to one pick-up
 * until Init runs again.
 */
#include "puzzle/pieces/faces.h"
#include "puzzle/pieces/one_way.h"
#include "puzzle/pieces/star.h"

namespace puzzle {

void OneWay::Activate() {
    FaceOf<OneWayFace>(Object()).Activated();
}

void Star::Init() {
    Obstacle::Init();
    pickedUp = false;
    FaceOf<StarFace>(Object()).Placed();
}

void Star::PickUp(std::string_view soundLayer) {
    if (pickedUp) {
        return;
    }
    pickedUp = true;
    FaceOf<StarFace>(Object()).PickedUp(soundLayer);
}

}  // namespace puzzle
