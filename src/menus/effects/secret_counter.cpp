/*
 * Counts by interpolating from startValue to targetValue while animTimer runs down from animTime
 * to zero, rewriting the text after each step. Two small helpers below end an object's time on
 * screen, by age or when its animation ends.
 */
#include "menus/effects/secret_counter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace menus {

void SecretCounter::SetNumberWithoutAnim(int n) {
    value = n;
    animTimer = 0;
    ShowValue();
}

void SecretCounter::SetNumber(int n) {
    // Starts from the number now shown, so a new target in mid-count does not jump.
    startValue = value;
    targetValue = n;
    animTimer = animTime;
    if (auto* icon = Get<animation::Fla::SymbolInstance>()) {
        icon->Play(0, kHopFrames, true);
        // Going from 10 to 13 gives 3 * 7 / 0.5 = 42 frames a second: 21 frames, or three hops, in
        // the half second.
        icon->playbackFPS = static_cast<float>(std::abs(n - startValue)) * kHopFrames / animTime;
    }
}

void SecretCounter::Start() {
    if (auto* icon = Get<animation::Fla::SymbolInstance>()) {
        icon->Play(true);
    }
}

void SecretCounter::Update() {
    if (animTimer == 0) {
        return;
    }
    animTimer -= platform::Time().deltaTime;
    if (animTimer <= 0) {
        value = targetValue;
        // Exactly zero marks idle for the test at the top.
        animTimer = 0;
        if (auto* icon = Get<animation::Fla::SymbolInstance>()) {
            icon->playbackFPS = animation::Fla::SymbolInstance::kFramesPerSecond;
            icon->Play(false);
        }
    } else {
        const float t = std::clamp(1 - animTimer / animTime, 0.0f, 1.0f);
        // From 10 to 14 with 0.125 seconds left, t is 0.75 and 13 shows.
        value = static_cast<int>(std::nearbyint(startValue + (targetValue - startValue) * t));
    }
    ShowValue();
}

void SecretCounter::ShowValue() {
    if (auto* text = counter.Get()) {
        text->SetText(std::to_string(value));
    }
}

void FloatingText::Update() {
    const float dt = platform::Time().deltaTime;
    lifetime -= dt;
    if (lifetime < 0) {
        Object().Destroy();
        return;
    }
    glm::vec3 p = Object().Position();
    p.y += speed * dt;
    Object().SetPosition(p);
}

void DeactivateAfterAnimFinishScript::AnimationFinished() {
    Object().SetActive(false);
}

}  // namespace menus
