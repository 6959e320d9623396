/*
 * Carries a soap between two paired ends, timed by each end's playhead. ActivateIn, called on the
 * entrance, hands soap and direction to the exit and restarts both playheads; the exit's Update
 * then calls JumpOutTeleport on the soap. inAnimPlaying separates the roles: the end where it is
 * set does not send the soap out.
 */
#include "puzzle/pieces/teleport.h"

#include "platform/scene/scene.h"
#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/faces.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/tpaper.h"

namespace puzzle {

namespace {
constexpr float kFramesPerSecond = 24.0f;
}

Teleport::Teleport(const Teleport& o)
    : Obstacle(o),
      master(o.master),
      inAnimPlaying(o.inAnimPlaying),
      other(o.other),
      teleportedSoap(o.teleportedSoap),
      teleportDirection(o.teleportDirection),
      playhead_(o.playhead_),
      spanStart_(o.spanStart_) {
    // The copy's delegate has to name the copy; the partner in other stays the one of the source
    // until Pair is called.
    delegate_.teleport = this;
}

void Teleport::Pair(Teleport& a, Teleport& b) {
    a.other = &b;
    b.other = &a;
}

bool Teleport::IsOutFree() const {
    const Teleport* exit = other.Get();
    if (exit == nullptr || !exit->actor || actor == nullptr || actor->collisionManager == nullptr) {
        return false;
    }
    bool free = true;
    actor->collisionManager->ForEachAt(exit->position, [&](const Actor& a) {
        if (a.Piece<Soap>() != nullptr || a.Piece<TPaper>() != nullptr || a.Piece<Brush>() != nullptr) {
            free = false;
        }
    });
    return free;
}

void Teleport::ActivateIn(Soap& soap, Direction direction) {
    Teleport* exit = other.Get();
    if (exit == nullptr) {
        return;
    }
    // The soap compares its cell with this one to know when it has left the exit.
    soap.teleportOutPosition = exit->position;
    teleportedSoap = &soap;
    exit->teleportedSoap = &soap;
    inAnimPlaying = true;
    exit->inAnimPlaying = false;
    exit->teleportDirection = direction;
    Restart();
    exit->Restart();
    FaceOf<TeleportFace>(Object()).Restarted(true);
    FaceOf<TeleportFace>(exit->Object()).Restarted(false);
}

void Teleport::ActivateOut() {
    Restart();
    FaceOf<TeleportFace>(Object()).Restarted(true);
}

void Teleport::PlayIdle() {
    spanStart_ = kIdleStart;
    playhead_ = kIdleStart;
}

void Teleport::Restart() {
    spanStart_ = 0.0f;
    playhead_ = 0.0f;
}

void Teleport::InitActor() {
    MakeTrigger();
    delegate_.teleport = this;
    actor->actorDelegate = &delegate_;
}

void Teleport::OnEnable() {
    inAnimPlaying = false;
    teleportedSoap = nullptr;
    teleportDirection = NumDirections;
}

void Teleport::Update() {
    // Past frame 118 the playhead returns to spanStart_, which becomes 25 after the first pass, so
    // the transit from frame 0 plays once and the idle part repeats.
    playhead_ += platform::Time().deltaTime * kFramesPerSecond;
    if (playhead_ > kLastFrame + 1.0f) {
        playhead_ = spanStart_;
    }
    const float t = playhead_;
    // At 24 frames a second the soap comes out once the playhead has passed frame 4, about 0.17 s
    // after the restart.
    const bool midTransit = t > kJumpOutFrame && t < kIdleStart;
    if (inAnimPlaying) {
        Teleport* exit = other.Get();
        if (midTransit && exit != nullptr && exit->playhead_ >= kIdleStart) {
            exit->ActivateOut();
        }
    } else if (Soap* soap = teleportedSoap.Get(); soap != nullptr && midTransit) {
        // Cleared first, so the soap is sent out once although the transit lasts for more frames.
        teleportedSoap = nullptr;
        soap->JumpOutTeleport(position, teleportDirection);
    }
    if (playhead_ > kIdleStart) {
        spanStart_ = kIdleStart;
    }
}

}  // namespace puzzle
