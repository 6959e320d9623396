/*
 * Runs a soap through the step simulation and draws it between cells. Move only stores
 * movingDirection; PreStepRules works through the actor's collisions, settles the direction and
 * copies it to the actor, and PostStepRules reads back what the step made of it. NumDirections
 * means no direction, so a rule stops the soap by storing it in movingDirection. FixedUpdate draws
 * the slide from position to the actor's nextPosition, and Update starts moves from the scene
 * flags and calls for a retry after a fall.
 */
#include "puzzle/pieces/soap.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/text/format.h"
#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/color_wall.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/faces.h"
#include "puzzle/pieces/hole.h"
#include "puzzle/pieces/one_way.h"
#include "puzzle/pieces/star.h"
#include "puzzle/pieces/target.h"
#include "puzzle/pieces/teleport.h"
#include "puzzle/pieces/tpaper.h"

namespace puzzle {

namespace {
// Added to one colour bit to form the collision mask. The bit index is the colour modulo 32:
// colour 2 gives 0x0F000004, and kLiquidColor, 100, gives bit 4 and 0x0F000010.
constexpr int32_t kSoapMaskBase = 0x0F000000;
/// A move out of a one-way tile is drawn at half speed, over two steps' time.
constexpr float kOneWaySpeed = 0.5f;

// With in set the slide starts fast and slows down, so t = 0.5 gives 1 - 0.0625 = 0.9375; without
// it the slide speeds up and 0.5 gives 0.0625.
float Ease(float t, bool in) {
    const float u = in ? 1.0f - t : t;
    const float u4 = u * u * u * u;
    return in ? 1.0f - u4 : u4;
}
}  // namespace

std::string_view ColorText(int color) {
    static constexpr std::string_view kNames[] = {"RED", "BLUE", "YELLOW", "GREEN"};
    return color >= 0 && color < 4 ? kNames[color] : "PINK";
}

// Actor, board and progress start at their defaults in a copy, so it needs its own SetActor. The
// delegate has to point at the copy, or the step rules would have no soap to run on.
Soap::Soap(const Soap& o)
    : platform::Component(o),
      color(o.color),
      moveLeft(o.moveLeft),
      moveRight(o.moveRight),
      moveUp(o.moveUp),
      moveDown(o.moveDown) {
    delegate_.soap = this;
}

SoapFace& Soap::Face() const {
    return FaceOf<SoapFace>(Object());
}

std::string Soap::StackPickuSound() const {
    return platform::Format("sfx {0}", ColorText(color));
}

std::string Soap::BumpSound() const {
    return platform::Format("sfx {0} hit", ColorText(color));
}

std::string Soap::SpaceshipSoundLayer() const {
    return StackPickuSound();  // the take-off cheers on the layer the soap's pick-up sounds on
}

std::string Soap::VoiceLayers() const {
    return platform::Format("sfx {0} 1", ColorText(color));
}

std::vector<std::string> Soap::DustKillLayers() const {
    return {platform::Format("sfx {0} 2", ColorText(color)), platform::Format("sfx {0} 3", ColorText(color))};
}

// Leaves the actor alone; it gets the direction in the next PreStepRules. playerInteraction lasts
// one step and lets the soap leave a one-way tile in the direction the player chose.
void Soap::Move(Direction direction) {
    nStep = 0;
    if (Position::Turned()) {
        direction = TurnForConsole(direction);
    }
    movingDirection = direction;
    pushByBrush = false;
    playerInteraction = true;
    retryAfterAnim = happyAfterAnim = sadAfterAnim = idleAfterAnim = false;
    lastPlayerInteraction = platform::Time().time;
    Face().MoveStarted(direction);
    steps.clear();
}

void Soap::Push(Direction direction, float /*t*/) {
    Move(direction);
    pushByBrush = true;
}

bool Soap::IsMoving() const {
    return (actor && actor->direction != NumDirections) || retryAfterAnim;
}

bool Soap::IsFinished() const {
    if (IsMoving() || !actor || actor->collisionManager == nullptr) {
        return false;
    }
    bool onOwnTarget = false;
    actor->collisionManager->ForEachAt(actor->position, [&](const Actor& a) {
        if (const Target* t = a.Piece<Target>(); t != nullptr && t->GetColor() == color) {
            onOwnTarget = true;
        }
    });
    return onOwnTarget;
}

void Soap::SetColor(int c) {
    color = c;
    Object().SetName(std::string(ColorText(c)));
    if (actor) {
        actor->collisionMask = (1 << (c % 32)) + kSoapMaskBase;
    }
    Face().ColorChanged(c);
}

// Takes cell and colour from the soap, so both have to be set first. The actor must not be null,
// and it keeps a pointer to delegate_, a member of this soap.
void Soap::SetActor(std::shared_ptr<Actor> a) {
    actor = std::move(a);
    delegate_.soap = this;
    actor->weight = 2;
    actor->isTrigger = false;
    actor->actorDelegate = &delegate_;
    actor->position = position;
    actor->nextPosition = position;
    actor->orderPosition = position.LimitedPosition();
    prevPosition = position;
    prevDirection = NumDirections;
    actor->collisionMask = (1 << (color % 32)) + kSoapMaskBase;
}

// The colour and the four scene flags keep their values.
void Soap::Reset() {
    prevDirection = NumDirections;
    prevActorDirection = NumDirections;
    prevPosition = Position();
    downColorWalls.clear();
    dustsToScare.clear();
    steps.clear();
    animT = 1.0f;
    lastPlayerInteraction = 0.0;
    dustJumpLaying = targetReachPlaying = false;
    nStep = 0;
    board = nullptr;
    position = Position();
    teleportOutPosition = Position();
    actor.reset();
    retryAfterAnim = happyAfterAnim = sadAfterAnim = idleAfterAnim = false;
    pushByBrush = false;
    onewayDropsOut = toOneWay = teleported = playerInteraction = jumpOutTeleport = false;
    movingDirection = NumDirections;
    orderPosition = Position();
    fallLeft_ = 0.0f;
    delegate_ = SoapActorDelegate();
    delegate_.soap = this;
}

void Soap::AddDustToScare(Dust& dust) {
    dustsToScare.emplace_back(&dust);
}

// Dusts start at 0, 0.1, 0.2 s and so on, in the order they were added. One that is gone still
// uses up its slot.
void Soap::ScareDusts() {
    constexpr float kScareInterval = 0.1f;
    float delay = 0.0f;
    for (auto& d : dustsToScare) {
        if (Dust* dust = d.Get()) {
            dust->Scare(delay);
        }
        delay += kScareInterval;
    }
}

void Soap::AnimationFinished() {
    targetReachPlaying = false;
    dustJumpLaying = false;
    if (retryAfterAnim) {
        return;
    }
    happyAfterAnim = sadAfterAnim = idleAfterAnim = false;
}

void Soap::JumpToDust() {
    Face().DustJump();
    dustJumpLaying = true;
}

// Cleaning a dust ends the slide. A dust whose mask is already 0 leaves movingDirection alone, so
// the soap slides on over it.
void Soap::MovedAboveDust(Actor& dust) {
    if (dust.collisionMask == 0) {
        return;  // already cleaned
    }
    if (board != nullptr) {
        board->Impact(Haptic::Medium);
        if (Dust* d = dust.Piece<Dust>()) {
            board->PickupDust(*d, this);
        }
    }
    movingDirection = NumDirections;
    idleAfterAnim = true;
}

bool Soap::CollideWithDust(bool /*stopped*/) {
    return true;
}

// Can be called twice for one target, first from two cells away and then on arrival;
// targetReachPlaying lets only the first call react until AnimationFinished clears it.
void Soap::ReachTarget(const Target& target) {
    if (targetReachPlaying) {
        return;
    }
    const bool own = target.GetColor() == color;
    Face().TargetReached(own);
    if (board != nullptr) {
        board->Impact(Haptic::Heavy);
    }
    targetReachPlaying = true;
    (own ? happyAfterAnim : sadAfterAnim) = true;
}

// Moves soap and actor together, so no slide is drawn from the entrance. The collisions gathered
// there are dropped, or the next PreStepRules would apply them at the exit.
void Soap::JumpOutTeleport(const Position& exit, Direction direction) {
    position = exit;
    if (actor) {
        actor->position = exit;
        actor->nextPosition = exit;
        actor->orderPosition = exit.LimitedPosition();
        actor->collisions.clear();
    }
    movingDirection = direction;
    jumpOutTeleport = true;
    Object().SetLocalPosition(Position::GetPostion(exit));
    if (board != nullptr) {
        board->Impact(Haptic::Light);
    }
    Face().TeleportedOut();
}

// --- The rules of a step ------------------------------------------------------------------------

void Soap::SoapActorDelegate::PreStep(Actor& a) {
    // The flag covers one step: a brush reported in OnCollision sets it, and a roll reported after
    // that brush no longer holds the soap back.
    pushByBrush = false;
    soap->PreStepRules(a);
}

void Soap::SoapActorDelegate::PostStep(Actor& a) {
    soap->PostStepRules(a);
}

void Soap::SoapActorDelegate::OnCollision(Actor& other) {
    if (other.Piece<Brush>() != nullptr) {
        pushByBrush = true;
    } else if (other.Piece<TPaper>() != nullptr) {
        // A soap that starts its move right beside a roll neither moves nor pushes it.
        Actor& a = *soap->actor;
        if (!pushByBrush && soap->nStep == 0 && a.nextPosition == other.position) {
            a.direction = NumDirections;
        }
    }
}

bool Soap::SoapActorDelegate::IsAnimationFinished() {
    return soap->animT >= 1.0f;
}

void Soap::PreStepRules(Actor& a) {
    // Has to run before the two assignments below, because it compares the walls with the cells of
    // the two earlier steps, still held in prevPosition and position.
    RaiseColorWalls();
    prevPosition = position;
    position = a.position;
    CollisionManager& manager = *a.collisionManager;

    bool onOneWay = false;
    for (Actor* c : a.collisions) {
        if (OneWay* oneWay = c->Piece<OneWay>()) {
            if (c->position != position) {
                continue;
            }
            onOneWay = true;
            if (onewayDropsOut) {
                toOneWay = false;
            }
            if (playerInteraction) {
                onewayDropsOut = false;  // the player's direction stays
            } else {
                movingDirection = oneWay->GetDirection();
                oneWay->Activate();
                if (board != nullptr) {
                    board->Impact(Haptic::Medium);
                }
                if (prevActorDirection == NumDirections) {
                    // Standing on the tile: it carries the soap out, slowly and for one cell.
                    onewayDropsOut = true;
                    if (manager.AnyAt(position.Next(movingDirection))) {
                        Face().Stuck();
                        movingDirection = NumDirections;
                    } else {
                        Face().AnimationStopped();
                    }
                }
            }
        } else if (movingDirection != NumDirections) {
            // Dust acts as soon as it is among the collisions, a hole or target only on the soap's
            // own cell. The first to stop the soap clears movingDirection, which closes this
            // branch for later pieces unless a one-way tile sets a direction again.
            if (c->Piece<Dust>() != nullptr) {
                MovedAboveDust(*c);
            } else if (Hole* hole = c->Piece<Hole>();
                       hole != nullptr && c->position == position && hole->IsCracked()) {
                // Update counts this time down and retries once no more than GetRetryDuration is
                // left: a fall of 2 s with a retry of 0.5 s waits 1.5 s.
                fallLeft_ = Face().Fell();
                retryAfterAnim = true;
                movingDirection = NumDirections;
                if (board != nullptr) {
                    board->Impact(Haptic::Heavy);
                }
            } else if (Target* target = c->Piece<Target>();
                       target != nullptr && c->position == position && prevActorDirection != NumDirections) {
                ReachTarget(*target);
                movingDirection = NumDirections;  // every target stops a sliding soap
            }
        }
        if (Star* star = c->Piece<Star>(); star != nullptr && c->position == position && board != nullptr) {
            board->PickupStar(*star, StackPickuSound());
        }
    }
    if (!onOneWay && onewayDropsOut) {
        // A drop out of a one-way tile ends one cell beyond it.
        movingDirection = NumDirections;
        onewayDropsOut = false;
    }
    // Looks two cells ahead so that the reaction to a dust or target starts one step before
    // arrival, provided the cell between is empty. A soap on the second cell rules this out, and
    // so does a one-way drop, which ends after a single cell.
    if (movingDirection != NumDirections) {
        const Position p1 = position.Next(movingDirection);
        const Position p2 = p1.Next(movingDirection);
        bool soapOnP2 = false;
        manager.ForEachAt(p2, [&](const Actor& o) { soapOnP2 = soapOnP2 || o.Piece<Soap>() != nullptr; });
        if (!manager.AnyAt(p1) && !soapOnP2 && !onewayDropsOut) {
            manager.ForEachAt(p2, [&](const Actor& o) {
                if (o.Piece<Dust>() != nullptr) {
                    JumpToDust();
                } else if (const Target* target = o.Piece<Target>()) {
                    ReachTarget(*target);
                }
            });
        }
    }
    // The step can clear a.direction, as OnCollision does, while prevDirection keeps the direction
    // that was tried. PostStepRules needs both to tell a blocked move from standing still.
    a.direction = movingDirection;
    prevDirection = movingDirection;
    // PostStepRules does not report the end of a move while teleported is set, so a soap stuck on
    // the exit is reported here, and clearing nStep keeps it to one report.
    if (teleported && jumpOutTeleport) {
        if (position != teleportOutPosition) {
            teleported = jumpOutTeleport = false;  // the soap has left the exit
        } else if (movingDirection == NumDirections && nStep != 0) {
            // Out of the teleport and blocked at once.
            if (board != nullptr) {
                board->ObjectFinished(Object(), position);
            }
            nStep = 0;
        }
    }
}

void Soap::PostStepRules(Actor& a) {
    for (Actor* c : a.collisions) {
        if (const OneWay* oneWay = c->Piece<OneWay>()) {
            // The tile ahead points against the soap. The flags slow the step onto it, and the
            // next PreStepRules turns the soap round and sends it out.
            if (a.direction != NumDirections && oneWay->GetDirection() == Opposite(a.direction) &&
                a.position != c->position) {
                onewayDropsOut = toOneWay = true;
                Face().ForwardStop();
                idleAfterAnim = true;
            }
        } else if (TPaper* paper = c->Piece<TPaper>(); paper != nullptr && !paper->fallindDown) {
            // Needs the direction that was ordered, so this loop has to come before
            // movingDirection is overwritten with a.direction, which may have been cleared.
            const std::string_view name = TPaper::GetAnimName(movingDirection);
            const bool moved = c->position != c->nextPosition;
            TPaperFace& face = FaceOf<TPaperFace>(paper->Object());
            if (!moved) {
                if (!face.IsAnimating() && board != nullptr) {
                    board->Impact(Haptic::Medium);
                }
            } else if (board != nullptr) {
                board->Impact(Haptic::Light);
            }
            face.Pushed(name, moved);
        }
    }

    movingDirection = a.direction;
    if (movingDirection != NumDirections) {
        ++nStep;
        steps.push_back({movingDirection, a.position});
        // The step just added counts too: with kMaxPasses at 3, the fourth start from one cell in
        // the same direction calls for a retry, which ends a slide that circles.
        const auto passes = std::count_if(steps.begin(), steps.end(), [&](const Step& s) {
            return s.direction == movingDirection && s.position == a.position;
        });
        if (passes > kMaxPasses && board != nullptr) {
            board->Retry(false);
        }
    }

    // Stops here clear movingDirection but not a.direction, so the current step still counts as a
    // move below and the actor gets the stop in the next PreStepRules.
    for (Actor* c : a.collisions) {
        if (c->Piece<TPaper>() != nullptr) {
            if (c->position != c->nextPosition) {
                movingDirection = NumDirections;  // a soap stops after pushing a roll one cell
            }
        } else if (ColorWall* wall = c->Piece<ColorWall>()) {
            if (wall->GetColor() != color) {
                wall->LightUp();
            }
        } else if (Teleport* teleport = c->Piece<Teleport>()) {
            // teleported keeps the soap from going straight back in while it is on the exit.
            // ActivateIn needs the direction for the way out, so movingDirection is cleared only
            // after it.
            if (c->position == a.nextPosition && !teleported && teleport->IsOutFree()) {
                if (board != nullptr) {
                    board->Impact(Haptic::Medium);
                }
                Face().TeleportedIn();
                teleport->ActivateIn(*this, movingDirection);
                movingDirection = NumDirections;
                teleported = true;
                jumpOutTeleport = false;
            }
        } else if (Hole* hole = c->Piece<Hole>()) {
            // The hole cracks as the soap leaves it, so the first crossing passes and a later
            // arrival falls in PreStepRules.
            if (a.position != a.nextPosition && c->position == a.position && !hole->IsCracked()) {
                if (board != nullptr) {
                    board->Impact(Haptic::Medium);
                }
                hole->CrackGamePlay();
            }
        }
    }

    if (movingDirection == NumDirections) {
        if (prevActorDirection != NumDirections) {
            Face().Rested();
        }
        bool hit = false;
        for (Actor* c : a.collisions) {
            if (const ColorWall* wall = c->Piece<ColorWall>()) {
                hit |= wall->GetColor() != color;
            } else if (c->Piece<Brush>() != nullptr) {
                if (board != nullptr) {
                    board->Impact(Haptic::Light);
                }
                hit = true;
            } else if (Soap* other = c->Piece<Soap>()) {
                // Leaves a neighbour alone if the soap has not changed cell and either tries no
                // direction or has already slid in this move. A fresh push from a standstill still
                // startles it.
                if (!((nStep != 0 || prevDirection == NumDirections) && prevPosition == a.nextPosition)) {
                    other->Face().Startled(prevDirection);
                    hit = true;
                    if (board != nullptr) {
                        board->Impact(Haptic::Light);
                    }
                }
            }
        }
        const bool moved = prevPosition != a.nextPosition;
        // A move blocked before its first cell bumps whatever is in the way: nStep is 0 and
        // prevDirection holds the direction tried. After a slide it takes a hit on a wall of
        // another colour, a brush or a soap; moved turns false once the soap stays put, so the
        // bump does not repeat.
        const bool bump = nStep == 0 ? ((hit && moved) || prevDirection != NumDirections) : (hit && moved);
        if (bump) {
            Face().Bumped(prevDirection);
        }
    } else {
        LowerColorWalls(a);
    }

    playerInteraction = false;
    Face().Stepped(a.nextPosition, a.direction);
    // Reports the end at the first step without a direction after one that had it, so a move
    // blocked at once reports nothing. nStep is cleared this late because the bump test reads it.
    if (a.direction == NumDirections && prevActorDirection != NumDirections && !teleported) {
        if (board != nullptr) {
            board->ObjectFinished(Object(), a.position);
        }
        nStep = 0;
    }
    prevActorDirection = a.direction;
}

// Raises a wall once the soap is clear of it. With a wall on cell 3 and a slide over 3, 4 and 5,
// the call at 4 still finds 3 in position; the call at 5 finds it only in prevPosition and raises
// the wall. Returning true drops the handle, also when the wall is gone.
void Soap::RaiseColorWalls() {
    if (!actor) {
        return;
    }
    auto raise = [&](platform::Handle<ColorWall>& h) {
        ColorWall* wall = h.Get();
        if (wall == nullptr) {
            return true;
        }
        if (wall->position != prevPosition || wall->position == position ||
            wall->position == actor->position) {
            return false;
        }
        if (wall->actor) {
            wall->actor->collisionMask = wall->GetCollosionMask();
            wall->actor->collisionReportingDisabled = false;
        }
        FaceOf<ColorWallFace>(wall->Object()).Raised();
        return true;
    };
    downColorWalls.erase(std::remove_if(downColorWalls.begin(), downColorWalls.end(), raise),
                         downColorWalls.end());
}

// Opens walls of the soap's colour on the cell this step enters and on the one after, ahead of its
// arrival there. A piece on the first cell that will stop or turn the soap keeps both up, since
// the slide will not go on to the second.
void Soap::LowerColorWalls(Actor& a) {
    if (onewayDropsOut) {
        return;
    }
    const Position p1 = a.position.Next(a.direction);
    bool blocked = false;
    a.collisionManager->ForEachAt(p1, [&](const Actor& o) {
        if (o.Piece<Dust>() != nullptr) {
            blocked = CollideWithDust(blocked);
        } else if (const OneWay* oneWay = o.Piece<OneWay>()) {
            blocked = blocked || oneWay->GetDirection() != a.direction;
        } else if (const Hole* hole = o.Piece<Hole>()) {
            blocked = blocked || hole->IsCracked();
        } else if (const Teleport* teleport = o.Piece<Teleport>()) {
            blocked = blocked || teleport->IsOutFree();
        } else if (o.Piece<Target>() != nullptr) {
            blocked = true;
        }
    });
    if (blocked) {
        return;
    }
    LowerWallsOn(p1, false);
    LowerWallsOn(p1.Next(a.direction), true);
}

void Soap::LowerWallsOn(const Position& cell, bool withSound) {
    actor->collisionManager->ForEachAt(cell, [&](Actor& o) {
        ColorWall* wall = o.Piece<ColorWall>();
        if (wall == nullptr || wall->GetColor() != color) {
            return;
        }
        // Listed walls are skipped so that sound and impact do not repeat; the list is also how
        // RaiseColorWalls finds a wall to restore its mask and reporting.
        const bool down = std::any_of(downColorWalls.begin(), downColorWalls.end(),
                                      [&](const auto& h) { return h.Get() == wall; });
        if (down) {
            return;
        }
        FaceOf<ColorWallFace>(wall->Object()).Lowered(withSound);
        downColorWalls.emplace_back(wall);
        if (board != nullptr) {
            board->Impact(Haptic::Light);
        }
        o.collisionMask = 0;
        o.collisionReportingDisabled = true;
    });
}

// --- Drawing and the per-frame rules ------------------------------------------------------------

void Soap::FixedUpdate() {
    if (!actor || actor->collisionManager == nullptr) {
        return;
    }
    const CollisionManager& manager = *actor->collisionManager;
    if (manager.stepSimulation) {
        const glm::vec3 from = Position::GetPostion(position);
        const glm::vec3 to = Position::GetPostion(actor->nextPosition);
        float t = manager.GetT(actor->movingFrame, onewayDropsOut ? kOneWaySpeed : 1.0f);
        // Takes the progress before easing, and is 1 at once when both cells are the same, so
        // IsAnimationFinished answers true for a standing soap.
        animT = from == to ? 1.0f : t;
        if (onewayDropsOut) {
            t = Ease(t, toOneWay);  // slowing down into the tile, speeding up out of it
        }
        Object().SetLocalPosition(from + (to - from) * t);
    }
    orderPosition = position.LimitedPosition();
    if (Position::Turned()) {
        orderPosition.x += actor->direction == East ? 1 : 0;
        orderPosition.y -= actor->direction == North ? 1 : 0;
    } else {
        orderPosition.x -= actor->direction == West ? 1 : 0;
        orderPosition.y += actor->direction == South ? 1 : 0;
    }
}

void Soap::Update() {
    // Flags wait until the soap stands and no move is pending. One is used per call, left first;
    // the others stay set for a later standstill.
    if (actor && actor->direction == NumDirections && movingDirection == NumDirections) {
        if (moveLeft) {
            moveLeft = false;
            Move(West);
        } else if (moveRight) {
            moveRight = false;
            Move(East);
        } else if (moveUp) {
            moveUp = false;
            Move(North);
        } else if (moveDown) {
            moveDown = false;
            Move(South);
        }
    }
    if (board == nullptr) {
        return;
    }
    if (retryAfterAnim) {
        fallLeft_ -= platform::Time().deltaTime;
        if (fallLeft_ <= board->GetRetryDuration()) {
            board->Retry(false);
        }
    }
    if (!position.IsValid()) {
        board->Retry(false);
    }
}

}  // namespace puzzle
