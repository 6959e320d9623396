/*
 * Ties a piece to its cell and its actor; position must be set before SetActor, which copies it
 * into the actor and calls InitActor last, when actor can be used.
 */
#include "puzzle/pieces/obstacle.h"

namespace puzzle {

void Obstacle::SetActor(std::shared_ptr<Actor> a) {
    actor = std::move(a);
    actor->position = position;
    actor->nextPosition = position;
    actor->orderPosition = position.LimitedPosition();
    InitActor();
}

void Obstacle::Init() {
    Object().SetLocalPosition(Position::GetPostion(position));
}

void Obstacle::MakeTrigger() {
    actor->weight = -1;
    actor->isTrigger = true;
}

}  // namespace puzzle
