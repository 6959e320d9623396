#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "puzzle/board/board.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle {

using Actor = CollisionManager::Actor;

/// The base of every board piece but the soap: its board, its cell and its actor.
class Obstacle : public platform::Component {
public:
    Board* board = nullptr;
    Position position;
    std::shared_ptr<Actor> actor;

    /// Keeps the actor, puts it on the piece's cell and lets the piece set it up.
    void SetActor(std::shared_ptr<Actor> a);
    /// Sets the actor's weight, mask, trigger flag and delegate.
    virtual void InitActor() {}
    /// Places the piece on its cell.
    virtual void Init();

protected:
    /// A fixed piece that only reports meetings.
    void MakeTrigger();
};

}  // namespace puzzle
