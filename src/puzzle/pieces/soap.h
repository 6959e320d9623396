#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "puzzle/board/board.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle {

class ColorWall;
class Dust;
class SoapFace;
class Target;

inline constexpr int kLiquidColor = 100;

/// "RED", "BLUE", "YELLOW", "GREEN" for colours 0 to 3, "PINK" for every other colour.
std::string_view ColorText(int color);

/// The piece the player moves. A move sets it sliding; the step simulation carries it a cell a
/// step, and its rules, applied before and after every step, decide where it turns, stops, falls,
/// teleports, cleans dust or finds the secret, and when its move is over. Its look is its face.
class Soap : public platform::Component {
    KEL_COMPONENT(Soap)
public:
    using Actor = CollisionManager::Actor;

    /// A step made since the latest move command: its direction and the cell it started from.
    struct Step {
        Direction direction = NumDirections;
        Position position;
    };

    class SoapActorDelegate final : public CollisionManager::ActorDelegate {
    public:
        Soap* soap = nullptr;
        /// A brush met the soap in the current step.
        bool pushByBrush = false;
        void PreStep(Actor& actor) override;
        void PostStep(Actor& actor) override;
        void OnCollision(Actor& other) override;
        bool IsAnimationFinished() override;
    };

    /// A soap leaving one cell in one direction more often than this within a move restarts.
    static constexpr int kMaxPasses = 3;

    Direction prevDirection = NumDirections;
    Direction prevActorDirection = NumDirections;
    Position prevPosition;
    std::vector<platform::Handle<ColorWall>> downColorWalls;
    std::vector<platform::Handle<Dust>> dustsToScare;
    std::vector<Step> steps;
    /// Progress 0..1 of the drawn slide of the current step; 1 when standing.
    float animT = 1.0f;
    /// Game time, in seconds, of the latest move command.
    double lastPlayerInteraction = 0.0;
    bool dustJumpLaying = false;
    bool targetReachPlaying = false;
    /// Cells moved since the latest move command.
    int32_t nStep = 0;
    Board* board = nullptr;
    Position position;
    Position teleportOutPosition;
    std::shared_ptr<Actor> actor;
    bool retryAfterAnim = false;
    bool happyAfterAnim = false;
    bool sadAfterAnim = false;
    bool idleAfterAnim = false;
    /// The soap was set moving by a brush.
    bool pushByBrush = false;
    int color = 0;
    bool onewayDropsOut = false;
    bool toOneWay = false;
    bool teleported = false;
    bool playerInteraction = false;
    bool jumpOutTeleport = false;
    Direction movingDirection = NumDirections;
    Position orderPosition;
    /// Set in the scene only: a standing soap starts a move and clears the flag.
    bool moveLeft = false;
    bool moveRight = false;
    bool moveUp = false;
    bool moveDown = false;

    Soap() = default;
    Soap(const Soap& o);

    void Move(Direction direction);
    void MoveUp() { Move(North); }
    void MoveDown() { Move(South); }
    void MoveLeft() { Move(West); }
    void MoveRight() { Move(East); }
    void Push(Direction direction, float t);
    bool IsMoving() const;
    /// Standing on a target of its own colour.
    bool IsFinished() const;
    int GetColor() const { return color; }
    void SetColor(int c);
    /// Binds the actor: weight 2, the soap's rules, the soap's cell.
    void SetActor(std::shared_ptr<Actor> a);
    /// Every field back to its first value; actor and board forgotten.
    void Reset();
    void AddDustToScare(Dust& dust);
    void ScareDusts();
    /// Called by the exit end of the teleport: the soap comes out there.
    void JumpOutTeleport(const Position& exit, Direction direction);
    /// The face calls this when one of the soap's animations that does not loop has ended.
    virtual void AnimationFinished();

    // The liquid soap squirts through these; the plain soap does nothing.
    virtual void Up() {}
    virtual void Down() {}
    virtual void Left() {}
    virtual void Right() {}
    virtual void JumpToDust();
    virtual void MovedAboveDust(Actor& dust);
    virtual bool CollideWithDust(bool stopped);

    /// The soap's sound layers, with its colour text in place of {0}.
    std::string StackPickuSound() const;
    std::string BumpSound() const;
    std::string SpaceshipSoundLayer() const;
    /// The soap's voice: on a target, falling, shocked on another colour's target.
    std::string VoiceLayers() const;
    std::vector<std::string> DustKillLayers() const;

    SoapFace& Face() const;
    void FixedUpdate() override;
    void Update() override;

protected:
    SoapActorDelegate delegate_;

private:
    void PreStepRules(Actor& a);
    void PostStepRules(Actor& a);
    void ReachTarget(const Target& target);
    void RaiseColorWalls();
    void LowerColorWalls(Actor& a);
    void LowerWallsOn(const Position& cell, bool withSound);

    float fallLeft_ = 0.0f;  // seconds of the fall animation still to play
};

}  // namespace puzzle
