/*
 * Sets up a target's actor as a non-trigger with its own mask.
 */
#include "puzzle/pieces/target.h"

namespace puzzle {

void Target::InitActor() {
    actor->weight = -1;
    actor->isTrigger = false;
    actor->collisionMask = kTargetMask;
}

}  // namespace puzzle
