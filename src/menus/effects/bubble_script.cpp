/*
 * Keeps a fixed set of bubbles going by reusing them: Start copies the template `nBubbles` times,
 * and Update steps each record. One countdown, `life`, drives the sway, the burst in its last half
 * second and the restart below zero. A tap therefore pops a bubble just by setting `life`, and the
 * next Step plays the burst.
 */
#include "menus/effects/bubble_script.h"

#include <cmath>

#include "animation/tree/layer.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace menus {
namespace {

// The range of a bubble's first height, so that the bubbles start spread over the screen.
constexpr float kSpreadTop = -1050;
constexpr float kSpreadBottom = -40;
constexpr float kRiseSpeed = 20;  // layer units a second per unit of speed
constexpr float kPopFramesPerSecond = 10;

float Uniform(float low, float high) {
    return low + (high - low) * platform::Scene::Current().RandomValue();
}

}  // namespace

void BubbleScript::Bubble::Restart(float scale, float speedScale) {
    r = Uniform(30, 80);
    sx = Uniform(min, max);
    // With speedScale 1 and the base life of 5 a bubble lasts 5 to 10 seconds; speedScale 2 halves
    // that and doubles the speed.
    life = (Life + Uniform(0, 5)) / speedScale;
    speed = Uniform(5, 10) * speedScale;
    auto* b = bubble.Get();
    if (b == nullptr) {
        return;
    }
    b->Object().SetLocalPosition({sx, kStartY, 0});
    b->SetFirstFrame(0);
    const float s = Uniform(0.5f, 1.7f) * scale;
    b->Object().SetLocalScale({s, s, s});
    b->DisableSoundEffects();
}

void BubbleScript::Bubble::Step(float scale, float speedScale) {
    const float dt = platform::Time().deltaTime;
    life -= dt;
    if (life < 0) {
        Restart(scale, speedScale);
    }
    auto* b = bubble.Get();
    if (b == nullptr) {
        return;
    }
    if (life < kPopTime) {
        // With 0.3 seconds left this shows frame 2; the bubble stays where it is while it bursts.
        b->SetFirstFrame((kPopTime - life) * kPopFramesPerSecond);
        return;
    }
    const glm::vec3 p = b->Object().LocalPosition();
    // x is worked out afresh from sx, so the sway cannot drift, while y adds up: at speed 5 it
    // falls by 100 units a second, which is upwards on screen.
    b->Object().SetLocalPosition({sx + std::sin(2 * life) * r, p.y - kRiseSpeed * speed * dt, p.z});
}

bool BubbleScript::Bubble::Contains(const glm::vec3& point) const {
    auto* b = bubble.Get();
    return b != nullptr && b->GetBounds().Contains2D(glm::vec2(point));
}

void BubbleScript::Start() {
    auto* t = bubble.Get();
    if (t == nullptr) {
        return;
    }
    t->SetActive(false);
    auto* layer = t->Parent() != nullptr ? t->Parent()->Get<animation::Layer>() : nullptr;
    for (int i = 0; i < nBubbles; ++i) {
        Bubble record(PosXMin(), PosXMax(), Life());
        platform::SceneObject* copy = layer != nullptr ? layer->Duplicate(*t) : t->Duplicate(t->Parent());
        copy->SetLocalRotation(t->LocalRotation());
        copy->SetActive(true);
        if (auto* symbol = copy->Get<animation::Fla::SymbolInstance>()) {
            symbol->MakeLocal();
            record.bubble = symbol;
        }
        record.Restart(scale, speedScale);
        const glm::vec3 p = copy->LocalPosition();
        // Must follow Restart, which puts the bubble at kStartY; otherwise the whole set would
        // rise from one line.
        copy->SetLocalPosition({p.x, Uniform(kSpreadTop, kSpreadBottom), p.z});
        bubbles.push_back(record);
    }
}

void BubbleScript::Update() {
    for (auto& b : bubbles) {
        b.Step(scale, speedScale);
    }
}

void BubblePopper::Tap(const glm::vec3& position) {
    if (auto* script = bubbleScript.Get()) {
        for (auto& b : script->bubbles) {
            if (!b.Contains(position)) {
                continue;
            }
            // Restart muted the symbol, so the sound is heard for finger pops and not for bubbles
            // that burst by age.
            b.bubble->EnableSoundEffects();
            b.Pop();
            auto* game = shell::Game::Shared();
            if (auto* profile = game != nullptr ? game->GetProfile() : nullptr) {
                profile->BubblePopped();
            }
        }
    }
    userInteractionDisabled = true;
}

}  // namespace menus
