#pragma once

#include "platform/scene/handle.h"
#include "puzzle/pieces/obstacle.h"

namespace puzzle {

/// A brush that sweeps along its track (a stretch of its row or column) after the player's moves,
/// pushing soaps and rolls ahead of it; each sweep runs the other way from the last.
class Brush final : public Obstacle {
    KEL_COMPONENT(Brush)
public:
    class BrushActorDelegate final : public CollisionManager::ActorDelegate {
    public:
        Brush* brush = nullptr;
        void PreStep(Actor& actor) override;
        void PostStep(Actor& actor) override;
    };

    /// On the editor board, the faint copy at the other end of the track; none in play.
    platform::Handle<Brush> ghost;
    /// The direction of the next sweep.
    Direction direction = East;
    bool isGhost = false;
    /// The track's ends along the brush's axis, start <= end.
    int32_t start = 0;
    int32_t end = 0;
    /// The far end of the track; only its coordinate along the axis is read.
    Position ghostPos;
    /// The sweep in progress; none while the brush rests.
    Direction movingDirection = NumDirections;
    Direction prevDirection = NumDirections;
    /// Selects the sweep sound; set in the scene.
    bool sndCounter = false;

    Brush() = default;
    Brush(const Brush& o);

    /// Starts a sweep, when a soap's move is over.
    void SoapFinisehd(bool soundEnabled);
    bool IsMoving() const { return movingDirection != NumDirections; }
    bool IsHorizontal() const { return direction == East || direction == West; }
    void SetPosition(const Position& cell);
    /// Board coordinates of the track's ends.
    glm::vec3 StartPosition() const;
    glm::vec3 EndPosition() const;

    void InitActor() override;
    void FixedUpdate() override;

private:
    glm::vec3 TrackEnd(int32_t along) const;

    BrushActorDelegate delegate_;
};

}  // namespace puzzle
