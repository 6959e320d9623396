/*
 * Moves the pieces one grid cell at a time and settles who may enter which cell. FixedUpdate
 * advances the clock and calls Simulate when a new step number is reached and no delegate is still
 * animating. Simulate runs PreStep, repeats passes in which CheckCollison stops or pushes actors
 * until a pass needs no response, and ends with PostStep. During the passes `position` holds still
 * while `nextPosition` follows from the direction; the next step starts from it.
 */
#include "puzzle/simulation/collision_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/device/log.h"
#include "platform/scene/scene.h"
#include "puzzle/pieces/soap.h"

namespace puzzle {

namespace {
void AddOnce(std::vector<CollisionManager::Actor*>& list, CollisionManager::Actor* actor) {
    if (std::find(list.begin(), list.end(), actor) == list.end()) {
        list.push_back(actor);
    }
}

std::string Cell(const Position& p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}
}  // namespace

void CollisionManager::Actor::PreStep() {
    if (actorDelegate != nullptr) {
        actorDelegate->PreStep(*this);
    }
    // Cleared after the delegate has run, so its PreStep can still read whom the actor met in the
    // last step.
    collisions.clear();
}

void CollisionManager::Actor::PostStep() {
    if (actorDelegate != nullptr) {
        actorDelegate->PostStep(*this);
    }
}

void CollisionManager::Actor::Clear() {
    nextPosition = position;
    direction = NumDirections;
}

std::string CollisionManager::Actor::ToString() const {
    return name + Cell(position);
}

// Copies the settings only: the copy starts with no actors and its clock at zero, since actors
// point back to the manager that made them.
CollisionManager::CollisionManager(const CollisionManager& other)
    : platform::Component(other),
      debugLogEnabled(other.debugLogEnabled),
      stepSimulation(other.stepSimulation) {}

std::shared_ptr<CollisionManager::Actor> CollisionManager::CreateActor(platform::SceneObject& object) {
    auto actor = std::make_shared<Actor>();
    actor->collisionManager = this;
    actor->name = object.Name();
    actor->pieceObject = &object;
    actors_.push_back(actor);
    return actor;
}

void CollisionManager::DestroyActor(Actor& actor) {
    if (isInSimulate_) {
        // Queued once however often it is asked for; a second removal would use a pointer whose
        // actor may be gone.
        AddOnce(actorsToDelete_, &actor);
        return;
    }
    Remove(actor);
}

void CollisionManager::Remove(Actor& actor) {
    // Meeting lists hold raw pointers, so they are purged before the erase below, which may free
    // the actor.
    for (const auto& a : actors_) {
        auto& c = a->collisions;
        c.erase(std::remove(c.begin(), c.end(), &actor), c.end());
    }
    auto it = std::find_if(actors_.begin(), actors_.end(), [&](const auto& a) { return a.get() == &actor; });
    if (it != actors_.end()) {
        (*it)->collisions.clear();
        (*it)->collisionManager = nullptr;
        actors_.erase(it);
    }
}

void CollisionManager::Reset() {
    for (const auto& a : actors_) {
        a->collisions.clear();
        a->collisionManager = nullptr;
    }
    actors_.clear();
    actorsToDelete_.clear();
}

void CollisionManager::Collide(const Position& cell, std::vector<Actor*>& out) const {
    out.clear();
    for (const auto& a : actors_) {
        if (a->position == cell) {
            out.push_back(a.get());
        }
    }
}

bool CollisionManager::AnyAt(const Position& cell) const {
    return std::any_of(actors_.begin(), actors_.end(), [&](const auto& a) { return a->position == cell; });
}

float CollisionManager::GetT(int32_t frame, float speed) const {
    const double t = (time_ - static_cast<double>(frame)) * speed;
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

void CollisionManager::Trace(std::string_view line) const {
    if (debugLogEnabled) {
        platform::DebugLog(line);
    }
}

void CollisionManager::FixedUpdate() {
    time_ += static_cast<double>(platform::Time().fixedDeltaTime) * kSimulationSpeed;
    const auto n = static_cast<int32_t>(std::floor(time_));
    // The clock has already moved on, so waiting skips steps rather than saving them up: if the
    // last step was 7 and the drawing ends at time 9.3, one step runs, numbered 9.
    for (const auto& a : actors_) {
        if (a->actorDelegate != nullptr && !a->actorDelegate->IsAnimationFinished()) {
            return;
        }
    }
    if (n != simulationFrame_) {
        simulationFrame_ = n;
        if (stepSimulation) {
            Simulate();
        }
    }
}

void CollisionManager::Simulate() {
    isInSimulate_ = true;
    // The delegates may not add or remove actors during a step (removals are queued), so the list
    // is walked by index.
    for (size_t i = 0; i < actors_.size(); ++i) {  // NOLINT(modernize-loop-convert): see above
        Actor& a = *actors_[i];
        a.simulationWeight = a.weight;
        a.direction = NumDirections;
        a.position = a.nextPosition;
        a.orderPosition = a.nextPosition.LimitedPosition();
        a.movingFrame = simulationFrame_;
        // Runs inside the same loop, so a delegate sees earlier actors at their new cells and
        // later ones still at last step's `position`.
        a.PreStep();
    }
    Trace("Simulation start");
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        if (debugLogEnabled) {
            Trace("Step simulation " + std::to_string(pass));
        }
        for (const auto& a : actors_) {
            // Recomputed from the start cell in every pass, so a changed direction replaces the
            // move rather than adding a second cell.
            a->nextPosition = a->direction == NumDirections ? a->position : a->position.Next(a->direction);
            if (debugLogEnabled && a->direction != NumDirections) {
                Trace("[" + a->name + "] " + Cell(a->position) + " by [" +
                      std::string(DirectionName(a->direction)) + "] " + Cell(a->nextPosition));
            }
        }
        bool flag = false;
        const size_t count = actors_.size();
        for (size_t i = 0; i < count && !flag; ++i) {
            Actor& a = *actors_[i];
            // For each actor the fixed partners later in the list come first, so a wall can stop
            // it before it pushes anything. A response does not cut this loop short; the pass ends
            // after it.
            for (size_t j = i + 1; j < count; ++j) {
                if (actors_[j]->weight == -1) {
                    flag = CheckCollison(flag, a, *actors_[j]);
                }
            }
            if (flag) {
                break;
            }
            for (size_t j = i + 1; j < count; ++j) {
                if (actors_[j]->weight != -1) {
                    flag = CheckCollison(flag, a, *actors_[j]);
                }
            }
        }
        // A pass without a response means the moves stand. When kMaxPasses runs out, they are
        // taken as they are.
        if (!flag) {
            break;
        }
    }
    Trace("Result");
    for (size_t i = 0; i < actors_.size(); ++i) {  // NOLINT(modernize-loop-convert): see above
        Actor& a = *actors_[i];
        if (debugLogEnabled) {
            Trace("[" + a.name + "] " + Cell(a.position) + " => " + Cell(a.nextPosition));
        }
        a.PostStep();
    }
    isInSimulate_ = false;
    std::vector<Actor*> queued;
    queued.swap(actorsToDelete_);
    for (Actor* a : queued) {
        Remove(*a);
    }
}

bool CollisionManager::HasCollision(Actor& a, Actor& b) {
    bool met = false;
    if ((a.isTrigger || b.isTrigger) && a.position == b.position) {
        met = true;
        if (debugLogEnabled) {
            Trace("Collision by triggers " + a.name + " " + b.name);
        }
    }
    // Actors heading the same way do not meet here, so a row can move together; once its leader
    // stops, the directions differ and the next pass finds the follower running into it.
    if (a.direction != b.direction) {
        if (a.position == b.nextPosition) {
            met = true;
            if (debugLogEnabled) {
                Trace("Collision by aActor.position == bActor.nextPosition " + a.name + " " + b.name);
            }
        }
        if (b.position == a.nextPosition) {
            met = true;
            if (debugLogEnabled) {
                Trace("Collision by bActor.position == aActor.nextPosition " + a.name + " " + b.name);
            }
        }
    }
    if (a.direction != NumDirections && b.direction != NumDirections && a.nextPosition == b.nextPosition) {
        met = true;
        if (debugLogEnabled) {
            Trace("Collision by aActor.nextPosition == bActor.nextPosition " + a.name + " " + b.name);
        }
    }
    return met;
}

void CollisionManager::StopActor(Actor& a) {
    a.Clear();
    // Makes the actor a wall for the rest of the step, so others stop against it in later passes;
    // the next step restores its weight.
    a.simulationWeight = -1;
}

void CollisionManager::Push(Actor& pusher, Actor& pushed) {
    if (debugLogEnabled) {
        Trace("Collision response [" + pusher.ToString() + "] harder [" + pushed.ToString() + "] pushed");
        Trace("Restart simulaton");
    }
    // A brush at x 1 heading East meets a standing soap at 2 and gives it East. With a wall at 3,
    // the next pass stops the soap and the one after stops the brush.
    if (pushed.direction == NumDirections) {
        pushed.direction = pusher.direction;
    } else if (pushed.direction != pusher.direction) {
        // Already moving another way, the pushed actor is halted like a wall, and a pusher still
        // heading for its cell stops against it in the next pass.
        pushed.direction = NumDirections;
        pushed.simulationWeight = -1;
    }
}

bool CollisionManager::CheckCollison(bool flag, Actor& a, Actor& b) {
    if (!HasCollision(a, b)) {
        return flag;
    }
    if (!a.collisionReportingDisabled && !b.collisionReportingDisabled) {
        AddOnce(a.collisions, &b);
        AddOnce(b.collisions, &a);
    }
    // Runs in each pass in which the pair meets, so a delegate can hear the same meeting several
    // times in a step, while the lists hold it once.
    if (a.actorDelegate != nullptr) {
        a.actorDelegate->OnCollision(b);
    }
    if (b.actorDelegate != nullptr) {
        b.actorDelegate->OnCollision(a);
    }
    // Returns the flag as it came, so a meeting without a response neither restarts the passes nor
    // hides an earlier response.
    if (a.isTrigger || b.isTrigger || (a.collisionMask & b.collisionMask) == 0) {
        return flag;
    }
    if (debugLogEnabled) {
        Trace("Collision: [" + a.ToString() + "] + [" + b.ToString() + "]");
    }
    const int32_t sa = a.simulationWeight;
    const int32_t sb = b.simulationWeight;
    if (sa <= 0) {
        if (debugLogEnabled) {
            Trace("Collision response [" + a.ToString() + "] is not dynamic [" + b.ToString() + "] stops");
        }
        StopActor(b);
        return true;
    }
    if (sb <= 0) {
        if (debugLogEnabled) {
            Trace("Collision response [" + b.ToString() + "] is not dynamic [" + a.ToString() + "] stops");
        }
        StopActor(a);
        return true;
    }
    if (sa > sb) {
        Push(a, b);
        return true;
    }
    if (sb > sa) {
        Push(b, a);
        return true;
    }
    if (a.direction != NumDirections && b.direction != NumDirections && a.nextPosition == b.nextPosition) {
        if (debugLogEnabled) {
            Trace("Collision response [" + b.ToString() + "] and [" + a.ToString() +
                  "] moving to the same position");
        }
        const Soap* soapA = a.Piece<Soap>();
        const Soap* soapB = b.Piece<Soap>();
        if (soapA != nullptr && soapB != nullptr) {
            // The soap the player moved last goes on.
            if (soapA->lastPlayerInteraction < soapB->lastPlayerInteraction) {
                StopActor(a);
            } else {
                // Also taken on equal values, so the actor later in the list gives way.
                StopActor(b);
            }
        } else {
            StopActor(a);
            StopActor(b);
        }
        return true;
    }
    // A cell counts as taken even while its actor is leaving it another way. When two meet
    // head-on, a stops here and, now immovable, stops b in the next pass.
    if (a.nextPosition == b.position) {
        StopActor(a);
    } else if (b.nextPosition == a.position) {
        StopActor(b);
    } else {
        return flag;
    }
    return true;
}

}  // namespace puzzle
