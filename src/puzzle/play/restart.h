#pragma once

#include <glm/glm.hpp>

namespace puzzle {

class Playfield;

/// Failure and restart: the shaking countdown after a failure, the cover, the rebuilt level and
/// the help offered after every fourth restart.
class Restart {
public:
    /// The cover starts when the countdown falls below this.
    static constexpr float kCoverAt = 0.29411763f;
    /// The camera shakes by up to this much times the countdown.
    static constexpr float kShake = 1.6f;
    /// Help is offered once this many restarts have been counted.
    static constexpr int kRestartsBeforeHelp = 4;
    /// The pause after an advert at a restart, in seconds.
    static constexpr float kAfterAdvert = 0.2f;

    explicit Restart(Playfield& board) : board_(&board) {}
    void Rebind(Playfield& board) { board_ = &board; }

    void Retry(bool retryByPlayer);
    /// Restarts at once, without the countdown.
    void RestartNow() { retryTimer = -1.0f; }
    void Step(float dt);
    bool Running() const { return retryTimer != 0.0f; }
    int Restarts() const { return nRetry; }
    void ResetCount() { nRetry = 0; }
    float Timer() const { return retryTimer; }

private:
    void Cover();
    void Covered();
    void Uncover();
    void Uncovered();

    Playfield* board_;
    float retryTimer = 0.0f;
    glm::vec3 cameraRetryPosition{0};
    bool retryCanFadeout = false;
    int nRetry = 0;
};

}  // namespace puzzle
