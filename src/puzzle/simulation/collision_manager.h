#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "puzzle/board/position.h"

namespace puzzle {

/// The board's step simulation: every piece owns an actor, and all movement happens in whole grid
/// steps resolved by pairwise passes over the actors in creation order. Nothing here is geometric:
/// cells are compared, never shapes. Stored solutions depend on the exact order of actors, passes
/// and meetings, so it is kept as it is.
class CollisionManager final : public platform::Component {
    KEL_COMPONENT(CollisionManager)
public:
    /// Simulation steps per second of game time.
    static constexpr float kSimulationSpeed = 12.0f;
    /// A step resolves its moves in at most this many passes.
    static constexpr int kMaxPasses = 10;
    static constexpr int32_t kDefaultMask = 0x0FFFFFFF;

    struct Actor;

    /// A piece's rules, applied through its actor before and after each step.
    class ActorDelegate {
    public:
        virtual ~ActorDelegate() = default;
        virtual void PreStep(Actor& /*actor*/) {}
        virtual void PostStep(Actor& /*actor*/) {}
        virtual void OnCollision(Actor& /*other*/) {}
        /// Whether the piece's drawn move has reached its target; no step runs until all have.
        virtual bool IsAnimationFinished() { return true; }
    };

    /// One piece's record in the simulation.
    struct Actor {
        CollisionManager* collisionManager = nullptr;
        /// While set on either actor of a pair, a meeting is not listed (delegates still hear it).
        bool collisionReportingDisabled = false;
        std::string name;
        ActorDelegate* actorDelegate = nullptr;
        /// Pieces recognise each other by the components on this object.
        platform::Handle<platform::SceneObject> pieceObject;
        Position position;       ///< cell at the start of the current step
        Position orderPosition;  ///< draw-order cell
        Position nextPosition;   ///< cell at the end of the current step
        Direction direction = NumDirections;
        std::vector<Actor*> collisions;  ///< met in the current step, each once
        int32_t weight = 0;              ///< -1 fixed, 1 paper roll, 2 soap, 3 brush
        int32_t collisionMask = kDefaultMask;
        int32_t movingFrame = 0;       ///< the step number at which the current step began
        int32_t simulationWeight = 0;  ///< -1 once stopped in this step
        bool isTrigger = false;        ///< reports meetings, never blocks nor is blocked

        /// The component of type T on the piece's object, or none.
        template <class T>
        T* Piece() const {
            platform::SceneObject* o = pieceObject.Get();
            return o != nullptr ? o->Get<T>() : nullptr;
        }
        void PreStep();
        void PostStep();
        void Clear();
        void Stop() { Clear(); }
        bool HasCollision() const { return !collisions.empty(); }
        std::string ToString() const;
    };

    /// Set in the scene: writes the step trace to the debug log.
    bool debugLogEnabled = false;
    /// Steps are simulated, and pieces interpolate their drawn positions, only while set.
    bool stepSimulation = true;

    CollisionManager() = default;
    CollisionManager(const CollisionManager& other);

    /// A new actor bound to the object and named after it, appended to the actors.
    std::shared_ptr<Actor> CreateActor(platform::SceneObject& object);
    /// Removes the actor from the list and from every meeting list; during a step the removal
    /// waits for the step's end.
    void DestroyActor(Actor& actor);
    /// Drops every actor; the clock stays as it is.
    void Reset();
    const std::vector<std::shared_ptr<Actor>>& Actors() const { return actors_; }

    /// The actors whose `position` is the cell, in list order, into `out` (which is cleared first).
    void Collide(const Position& cell, std::vector<Actor*>& out) const;
    /// Whether any actor's `position` is the cell.
    bool AnyAt(const Position& cell) const;
    /// Calls `f(actor)` for each actor standing on the cell, in list order.
    template <class F>
    void ForEachAt(const Position& cell, F&& f) const {
        for (const auto& a : actors_) {
            if (a->position == cell) {
                f(*a);
            }
        }
    }

    bool HasCollision(Actor& a, Actor& b);
    bool CheckCollison(bool flag, Actor& a, Actor& b);

    /// The simulation clock, in steps.
    double GetTime() const { return time_; }
    /// clamp((time - frame) * speed) to 0..1: how far a move begun at `frame` is drawn.
    float GetT(int32_t frame, float speed = 1.0f) const;
    int32_t SimulationFrame() const { return simulationFrame_; }
    bool IsInSimulate() const { return isInSimulate_; }

    /// Advances the clock by one fixed step and runs a grid step when one is due.
    void FixedUpdate() override;
    /// One grid step, whatever the clock says.
    void Simulate();

private:
    void Trace(std::string_view line) const;
    void StopActor(Actor& a);
    void Push(Actor& pusher, Actor& pushed);
    void Remove(Actor& actor);

    std::vector<std::shared_ptr<Actor>> actors_;
    std::vector<Actor*> actorsToDelete_;
    int32_t simulationFrame_ = 0;
    // The clock belongs to the board's manager rather than to the process, so that several
    // boards (a tool's, a test's) never advance each other's steps. It is never rewound, so it is a
    // double: a float stops advancing by a fifth of a step after about four days of play.
    double time_ = 0.0;
    bool isInSimulate_ = false;
};

}  // namespace puzzle
