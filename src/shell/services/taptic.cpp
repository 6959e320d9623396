/*
 * Translates the game's feedback requests into a kind of vibration and a strength, all through one
 * helper that does nothing on a device without haptics. The mapping is not one to one: several
 * requests share a kind and differ in strength alone.
 */
#include "shell/services/taptic.h"

#include "platform/device/device.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"

namespace shell {

namespace {

using Kind = platform::Haptics::Kind;

// Strengths from 0 to 1.
constexpr float kLight = 0.3f;
constexpr float kMedium = 0.6f;
constexpr float kHeavy = 1.0f;

void Play(Kind kind, float strength) {
    if (platform::Haptics* haptics = platform::Device().haptics) {
        haptics->Play(kind, strength);
    }
}

}  // namespace

void Taptic::Notification(NotificationFeedback feedback) {
    switch (feedback) {
        case NotificationFeedback::Success:
            Play(Kind::Move, kMedium);
            break;
        case NotificationFeedback::Warning:
            Play(Kind::Warning, kMedium);
            break;
        // The same kind as a warning, told apart by strength: 1.0 against 0.6.
        case NotificationFeedback::Error:
            Play(Kind::Warning, kHeavy);
            break;
    }
}

void Taptic::Impact(ImpactFeedback feedback) {
    switch (feedback) {
        // A light impact feels the same as a selection; wall hits begin at medium.
        case ImpactFeedback::Light:
            Play(Kind::Move, kLight);
            break;
        case ImpactFeedback::Medium:
            Play(Kind::WallHit, kMedium);
            break;
        case ImpactFeedback::Heavy:
            Play(Kind::WallHit, kHeavy);
            break;
    }
}

void Taptic::Selection() {
    Play(Kind::Move, kLight);
}

void Taptic::Retry() {
    Play(Kind::Restart, kHeavy);
}

}  // namespace shell
