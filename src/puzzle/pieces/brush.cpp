/*
 * Drives a brush along its track. SoapFinisehd only sets movingDirection; PreStep then hands that
 * direction to the actor step by step until the track ends, and PostStep notices a sweep that was
 * stopped earlier. Either way movingDirection is cleared and direction is reversed for the next
 * sweep. FixedUpdate draws the brush between the actor's current and next cell.
 */
#include "puzzle/pieces/brush.h"

#include "puzzle/pieces/faces.h"
#include "puzzle/pieces/soap.h"

namespace puzzle {

Brush::Brush(const Brush& o)
    : Obstacle(o),
      ghost(o.ghost),
      direction(o.direction),
      isGhost(o.isGhost),
      start(o.start),
      end(o.end),
      ghostPos(o.ghostPos),
      movingDirection(o.movingDirection),
      prevDirection(o.prevDirection),
      sndCounter(o.sndCounter) {
    // The copy's delegate starts without a brush and must refer to this piece, not to the one
    // copied from.
    delegate_.brush = this;
}

void Brush::SoapFinisehd(bool soundEnabled) {
    movingDirection = direction;
    FaceOf<BrushFace>(Object()).SweepStarted(soundEnabled);
}

void Brush::SetPosition(const Position& cell) {
    if (Brush* g = ghost.Get()) {
        // The ghost keeps its place along the axis and follows only across it: a horizontal brush
        // set to (2, 5) with its ghost at x = 6 moves the ghost to (6, 5).
        Position at = cell;
        (IsHorizontal() ? at.x : at.y) = IsHorizontal() ? g->position.x : g->position.y;
        g->position = at;
        if (g->actor) {
            g->actor->position = at;
            g->actor->nextPosition = at;
        }
        g->Object().SetLocalPosition(Position::GetPostion(at));
    }
    position = cell;
    if (actor) {
        actor->position = cell;
        actor->nextPosition = cell;
    }
    Object().SetLocalPosition(Position::GetPostion(cell));
}

glm::vec3 Brush::TrackEnd(int32_t along) const {
    Position p = position;
    (IsHorizontal() ? p.x : p.y) = along;
    return Position::GetPostion(p);
}

glm::vec3 Brush::StartPosition() const {
    return TrackEnd(start);
}

glm::vec3 Brush::EndPosition() const {
    return TrackEnd(end);
}

void Brush::InitActor() {
    actor->weight = 3;
    actor->isTrigger = false;
    delegate_.brush = this;
    actor->actorDelegate = &delegate_;
}

void Brush::BrushActorDelegate::PreStep(Actor& a) {
    Brush& b = *brush;
    const Position& at = a.position;
    auto sweep = [&](bool goesOn, Direction d) {
        if (goesOn) {
            a.direction = d;
        } else {
            b.direction = Opposite(d);
            b.movingDirection = NumDirections;
        }
    };
    // North heads for start and South for end, as y grows southwards. Going East on a track from 1
    // to 4, x = 3 goes on and x = 4 ends the sweep.
    switch (b.movingDirection) {
        case East:
            sweep(at.x < b.end, East);
            break;
        case North:
            sweep(at.y > b.start, North);
            break;
        case West:
            sweep(at.x > b.start, West);
            break;
        case South:
            sweep(at.y < b.end, South);
            break;
        default:
            break;
    }
    // prevDirection still holds the direction from the step before, so the board is told once, on
    // the step where a moving actor is found at rest.
    if (b.prevDirection != NumDirections && a.direction == NumDirections && b.board != nullptr) {
        b.board->ObjectFinished(b.Object(), a.position);
    }
    b.prevDirection = a.direction;
}

void Brush::BrushActorDelegate::PostStep(Actor& a) {
    Brush& b = *brush;
    // A sweep requested but not yet handed to the actor has no prevDirection, so it is not taken
    // for a blocked one.
    if (b.prevDirection != NumDirections && a.direction != b.movingDirection) {
        // Stopped before the end of its track: the next sweep goes back.
        b.direction = Opposite(b.movingDirection);
        b.movingDirection = NumDirections;
    }
    if (b.movingDirection != NumDirections) {
        for (Actor* c : a.collisions) {
            if (Soap* soap = c->Piece<Soap>()) {
                soap->pushByBrush = true;
            }
        }
    }
}

void Brush::FixedUpdate() {
    if (!actor || actor->collisionManager == nullptr || !actor->collisionManager->stepSimulation) {
        return;
    }
    const CollisionManager& manager = *actor->collisionManager;
    const glm::vec3 from = Position::GetPostion(actor->position);
    const glm::vec3 to = Position::GetPostion(actor->nextPosition);
    Object().SetLocalPosition(from + (to - from) * manager.GetT(actor->movingFrame));
    // The brush symbol's frames: moving East, North, West, South, then at rest along and across.
    static constexpr int kPhoneFrames[] = {2, 4, 1, 5};
    static constexpr int kConsoleFrames[] = {5, 1, 4, 2};
    int frame;
    if (actor->direction != NumDirections) {
        frame = (Position::Turned() ? kConsoleFrames : kPhoneFrames)[actor->direction];
    } else {
        // At rest the turned screen swaps the two frames: a horizontal brush shows 0 normally and
        // 3 when turned.
        frame = (IsHorizontal() != Position::Turned()) ? 0 : 3;
    }
    FaceOf<BrushFace>(Object()).ShowFrame(frame);
}

}  // namespace puzzle
