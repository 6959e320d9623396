/*
 * Animates a dust piece through timers whose resting value means "not running". FixedUpdate picks
 * one animation a step, in the order scare, cleaning, wake-up, poke, sleeping loop. A poke plays
 * to its end, raises angryCounter and starts a wake-up, which falls back to sleep. PickedUp
 * overrides all of this, and Update then counts the cleaning time down and has the board delete
 * the piece.
 */
#include "puzzle/pieces/dust.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/scene.h"
#include "puzzle/pieces/faces.h"
#include "puzzle/pieces/soap.h"

namespace puzzle {

namespace {
constexpr float kFramesPerSecond = 24.0f;
constexpr float kPokeRate = 20.0f;  // poke and wake-up frames a second
constexpr float kPokeHold = 7.999f;
constexpr float kPokeEnd = 16.999f;
constexpr float kScareFrames = 57.0f;
constexpr float kSleepFrames = 39.0f;
}  // namespace

void Dust::Init() {
    Obstacle::Init();
    scareTime = 0.0;
    cleanTimer = -1.0f;
    angryTimer = 0.0f;
    pokeTimer = 0.0f;
    angryCounter = 0;
    poking = false;
    dieAfterAnim = false;
    cleaningLeft_ = 0.0f;
    offset = platform::Scene::Current().RandomValue() * 40.0f;
    ShowLayer(Sleeping);
}

void Dust::ShowLayer(Layer layer) {
    FaceOf<DustFace>(Object()).ShowLayer(layer);
}

void Dust::Scare(float delay) {
    // The start may lie ahead; until then FixedUpdate clamps the negative frame to 0, so the scare
    // waits on its first frame.
    scareTime = platform::Time().fixedTime + delay;
    ShowLayer(Start);
}

void Dust::Poke() {
    if (IsPickedUp() || pokeTimer != 0.0f || angryTimer != 0.0f) {
        return;
    }
    pokeTimer = std::clamp(pokeTimer + platform::Time().fixedDeltaTime * kPokeRate, 0.0f, kPokeHold);
    FaceOf<DustFace>(Object()).ShowFrame(pokeTimer);
    poking = true;
    ShowLayer(Pushing);
}

void Dust::PickedUp(Soap* soap) {
    dieAfterAnim = true;
    scareTime = 0.0;
    if (actor) {
        // A zero mask is also what IsPickedUp tests, so later pokes are ignored.
        actor->collisionMask = 0;
    }
    cleanTimer = 0.0f;
    cleaningLeft_ = kCleaningFrames / kFramesPerSecond;
    ShowLayer(Cleaning);
    if (soap != nullptr) {
        soap->Face().CleanedDust();
    }
    FaceOf<DustFace>(Object()).Cleaning(soap != nullptr);
}

void Dust::Update() {
    if (dieAfterAnim) {
        cleaningLeft_ -= platform::Time().deltaTime;
        if (cleaningLeft_ <= 0.0f) {
            // Cleared before the delete so that it is asked for only once.
            dieAfterAnim = false;
            if (board != nullptr) {
                board->Delete(Object());
            }
        }
    }
}

void Dust::FixedUpdate() {
    if (dieAfterAnim) {
        return;
    }
    DustFace& face = FaceOf<DustFace>(Object());
    // Game time grows for as long as the game runs, so it stays a double until it is a small span.
    const double now = platform::Time().fixedTime;
    const float step = platform::Time().fixedDeltaTime;
    if (scareTime != 0.0) {
        float f = std::clamp(static_cast<float>(now - scareTime) * kFramesPerSecond, 0.0f, kScareFrames);
        // The clamp yields exactly the limit, so the equality holds; 57 frames at 24 a second last
        // 2.375 seconds.
        if (f == kScareFrames) {
            ShowLayer(Sleeping);
            scareTime = 0.0;
            f = 0.0f;
        }
        face.ShowFrame(f);
    } else if (cleanTimer >= 0.0f) {
    } else if (angryTimer != 0.0f) {
        static constexpr float kLimits[] = {13.0f, 25.0f, 38.0f};
        if (angryCounter >= 1 && angryCounter <= 3) {
            // Each further wake-up lasts longer, up to the third: 13, 25 or 38 frames at 20 a
            // second, about 0.65, 1.25 or 1.9 seconds.
            const float limit = kLimits[angryCounter - 1];
            angryTimer = std::clamp(angryTimer + step * kPokeRate, 0.0f, limit);
            if (angryTimer == limit) {
                face.FellAsleep();
                ShowLayer(Sleeping);
                angryTimer = 0.0f;
            }
            face.ShowFrame(angryTimer);
        }
    } else if (pokeTimer == 0.0f) {
        // The loop wraps after 39 frames: with now + offset at 3 seconds, frame 60 becomes 21.
        face.ShowFrame(static_cast<float>(std::fmod((now + offset) * kPokeRate, kSleepFrames)));
    } else if (poking) {
        face.ShowFrame(pokeTimer);
    } else {
        pokeTimer = std::clamp(pokeTimer + step * kPokeRate, 0.0f, kPokeEnd);
        if (pokeTimer == kPokeEnd) {
            const int before = angryCounter;
            angryCounter = std::min(before + 1, 3);
            ShowLayer(before == 0 ? Wakeup1 : before == 1 ? Wakeup2 : Wakeup3);
            face.WokeUp(angryCounter);
            // A small non-zero value marks the wake-up as running, since 0 means none.
            angryTimer = 0.01f;
            pokeTimer = 0.0f;
            face.ShowFrame(-1.0f);
        } else {
            face.ShowFrame(pokeTimer);
        }
    }
    poking = false;
}

}  // namespace puzzle
