/*
 * Moves a roll by way of its actor: the delegate gives the actor a direction before a step and
 * decides after it whether the roll keeps going, and FixedUpdate draws the slide between the two
 * cells. movingDirection carries a direction from one step into the next, with NumDirections
 * meaning none. Entering a cracked hole starts a countdown that Update runs down before it tells
 * the board.
 */
#include "puzzle/pieces/tpaper.h"

#include "platform/scene/scene.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/faces.h"
#include "puzzle/pieces/hole.h"
#include "puzzle/pieces/one_way.h"

namespace puzzle {

namespace {
/// A roll pushed off the board slides on until it is this far outside.
constexpr int kOutsideMargin = 3;
}  // namespace

TPaper::TPaper(const TPaper& o)
    : Obstacle(o),
      movingDirection(o.movingDirection),
      prevMovingDirection(o.prevMovingDirection),
      fallindDown(o.fallindDown),
      fallLeft_(o.fallLeft_),
      fallen_(o.fallen_) {
    // The delegate is not copied, so the new roll's own one must point back to it and not to the
    // source.
    delegate_.paper = this;
}

std::string_view TPaper::GetAnimName(Direction direction) {
    if (Position::Turned()) {
        direction = TurnForConsole(direction);
    }
    switch (direction) {
        case East:
            return "push RIGHT";
        case North:
            return "push UP";
        case West:
            return "push LEFT";
        case South:
            return "push DOWN";
        default:
            return "";
    }
}

void TPaper::TPaperActorDelegate::PreStep(Actor& a) {
    for (Actor* c : a.collisions) {
        // Contact is enough for dust, while a one-way or a hole acts only once the roll stands on
        // its cell.
        if (Dust* dust = c->Piece<Dust>(); dust != nullptr && dust->cleanTimer == -1.0f) {
            if (paper->board != nullptr) {
                paper->board->PickupDust(*dust, nullptr);
            }
        } else if (OneWay* oneWay = c->Piece<OneWay>(); oneWay != nullptr && c->position == a.position) {
            oneWay->Activate();
            paper->movingDirection = oneWay->GetDirection();
        } else if (Hole* hole = c->Piece<Hole>();
                   hole != nullptr && c->position == a.position && hole->IsCracked()) {
            paper->FallIntoHole();
        }
    }
    // Copied after the loop, so a one-way met in this step already steers it.
    a.direction = paper->movingDirection;
}

void TPaper::TPaperActorDelegate::PostStep(Actor& a) {
    // On the board a direction lasts one step; outside it is kept, so the roll slides on until the
    // margin check below drops it.
    paper->movingDirection = NumDirections;
    if (!a.nextPosition.IsValid()) {
        paper->movingDirection = a.direction;
    }
    if (!a.nextPosition.IsValid(kOutsideMargin)) {
        paper->movingDirection = NumDirections;
    }
    a.orderPosition = a.nextPosition.LimitedPosition();
}

void TPaper::FallIntoHole() {
    // A further call during the fall must not restart the countdown.
    if (fallindDown) {
        return;
    }
    fallindDown = true;
    fallLeft_ = FaceOf<TPaperFace>(Object()).Fell();
}

void TPaper::InitActor() {
    actor->weight = 1;
    actor->isTrigger = false;
    delegate_.paper = this;
    actor->actorDelegate = &delegate_;
}

void TPaper::Init() {
    Obstacle::Init();
    movingDirection = NumDirections;
    prevMovingDirection = NumDirections;
    fallindDown = false;
    fallen_ = false;
    fallLeft_ = 0.0f;
}

void TPaper::FixedUpdate() {
    if (!actor || actor->collisionManager == nullptr) {
        return;
    }
    const CollisionManager& manager = *actor->collisionManager;
    const glm::vec3 from = Position::GetPostion(actor->position);
    const glm::vec3 to = Position::GetPostion(actor->nextPosition);
    Object().SetLocalPosition(from + (to - from) * manager.GetT(actor->movingFrame));
    // The roll has just stopped; the label comes from the previous direction because the current
    // one is already none.
    if (prevMovingDirection != NumDirections && actor->direction == NumDirections && !fallindDown) {
        FaceOf<TPaperFace>(Object()).Settled(GetAnimName(prevMovingDirection));
    }
    prevMovingDirection = actor->direction;
}

void TPaper::Update() {
    if (fallindDown && !fallen_) {
        fallLeft_ -= platform::Time().deltaTime;
        if (fallLeft_ <= 0.0f) {
            // Set before the call, so the board hears of the fall once.
            fallen_ = true;
            if (board != nullptr) {
                board->TPaperFeltDown(*this);
            }
        }
    }
}

}  // namespace puzzle
