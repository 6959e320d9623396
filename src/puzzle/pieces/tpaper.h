#pragma once

#include <string_view>

#include "puzzle/pieces/obstacle.h"

namespace puzzle {

/// A roll of toilet paper: soaps and brushes push it a cell at a time; it follows one-way tiles,
/// cleans dust it rolls onto and falls into open holes.
class TPaper final : public Obstacle {
    KEL_COMPONENT(TPaper)
public:
    class TPaperActorDelegate final : public CollisionManager::ActorDelegate {
    public:
        TPaper* paper = nullptr;
        void PreStep(Actor& actor) override;
        void PostStep(Actor& actor) override;
    };

    /// The roll's own direction for the next step, normally none.
    Direction movingDirection = NumDirections;
    Direction prevMovingDirection = NumDirections;
    bool fallindDown = false;

    TPaper() = default;
    TPaper(const TPaper& o);

    /// The label of the push animation for a push in `direction`; empty for none.
    static std::string_view GetAnimName(Direction direction);
    void FallIntoHole();
    bool HasFallen() const { return fallen_; }

    void InitActor() override;
    void Init() override;
    void FixedUpdate() override;
    void Update() override;

private:
    TPaperActorDelegate delegate_;
    float fallLeft_ = 0.0f;
    bool fallen_ = false;
};

}  // namespace puzzle
