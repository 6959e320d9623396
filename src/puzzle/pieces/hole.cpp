/*
 * Runs the crack animation as a playhead that moves at playRate_ frames a second, forwards to open
 * and backwards to close, and stops at either end; until played is set, shownFrame_ alone decides
 * whether the hole is open.
 */
#include "puzzle/pieces/hole.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "puzzle/pieces/faces.h"

namespace puzzle {

namespace {
constexpr float kFramesPerSecond = 24.0f;
}

void Hole::CrackGamePlay() {
    playhead_ = 0.0f;
    playRate_ = kFramesPerSecond;
    played = true;
    FaceOf<HoleFace>(Object()).Cracked();
}

void Hole::FixGamePlay() {
    playhead_ = kOpenFrame;
    playRate_ = -kFramesPerSecond;
    played = true;
}

void Hole::InitActor() {
    MakeTrigger();
    // Setting the actor opens the hole, so a closed one needs FixEditor afterwards.
    CrackEditor();
}

void Hole::Init() {
    Obstacle::Init();
    playRate_ = 0.0f;
    playhead_ = 0.0f;
    played = false;
}

void Hole::Update() {
    if (playRate_ != 0.0f) {
        playhead_ = std::clamp(playhead_ + platform::Time().deltaTime * playRate_, 0.0f, kOpenFrame);
        if (playhead_ == 0.0f || playhead_ == kOpenFrame) {
            playRate_ = 0.0f;
        }
    }
}

}  // namespace puzzle
