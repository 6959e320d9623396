/*
 * Walks the actors of the collision manager and appends x and y of each one's next position, then
 * of its object's local position when that object still exists.
 */
#include "puzzle/play/motion_snapshot.h"

#include "puzzle/play/playfield.h"

namespace puzzle {

std::vector<float> MotionSnapshot(const Playfield& board) {
    std::vector<float> s;
    for (const auto& a : const_cast<Playfield&>(board).Collisions().Actors()) {
        s.push_back(static_cast<float>(a->nextPosition.x));
        s.push_back(static_cast<float>(a->nextPosition.y));
        if (const platform::SceneObject* o = a->pieceObject.Get()) {
            s.push_back(o->LocalPosition().x);
            s.push_back(o->LocalPosition().y);
        }
    }
    return s;
}

}  // namespace puzzle
