#pragma once

#include "platform/scene/handle.h"
#include "puzzle/pieces/obstacle.h"

namespace puzzle {

class Soap;

/// One end of the teleport pair. A soap that slides into one end while the other end is free is
/// placed on the other end a few animation frames later and slides on in its direction.
class Teleport final : public Obstacle {
    KEL_COMPONENT(Teleport)
public:
    /// The first frame of the idle loop and the last frame of the symbol.
    static constexpr float kIdleStart = 25.0f;
    static constexpr float kLastFrame = 117.0f;
    /// Past this frame of its animation the exit end sends the soap out.
    static constexpr float kJumpOutFrame = 4.0f;

    /// The answers of the rules' defaults: a teleport end has no rules of its own in a step.
    class TeleportActorDelegate final : public CollisionManager::ActorDelegate {
    public:
        Teleport* teleport = nullptr;
    };

    /// The end that the level document describes.
    bool master = false;
    /// This end received the soap.
    bool inAnimPlaying = false;
    platform::Handle<Teleport> other;
    platform::Handle<Soap> teleportedSoap;
    /// The direction in which the soap will leave this end.
    Direction teleportDirection = NumDirections;

    Teleport() = default;
    Teleport(const Teleport& o);

    /// Links two ends both ways.
    static void Pair(Teleport& a, Teleport& b);

    /// Whether the soap could come out at the other end: no soap, roll or brush stands there. An
    /// end without a partner has no way out.
    bool IsOutFree() const;
    void ActivateIn(Soap& soap, Direction direction);
    void ActivateOut();
    void PlayIdle();
    /// The playhead of the end's animation, in animation frames.
    float Playhead() const { return playhead_; }

    void InitActor() override;
    void OnEnable() override;
    void Start() override { PlayIdle(); }
    void Update() override;

private:
    void Restart();

    TeleportActorDelegate delegate_;
    float playhead_ = kIdleStart;
    float spanStart_ = kIdleStart;
};

}  // namespace puzzle
