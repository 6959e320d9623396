#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"

namespace puzzle {

class Dust;
class Playfield;
class Soap;
class Star;

/// The end of a level: detects the solved board as pieces come to rest, keeps the dust and secret
/// results, lets the soaps fly off one after another and hands over to the finish screen.
class LevelEnd {
public:
    /// The first soap flies off this long after the solving move, the others this far apart.
    static constexpr float kFirstFlight = 1.1f;
    static constexpr float kFlightInterval = 0.5f;
    /// The finish screen shows this long after the last soap has flown.
    static constexpr float kFinishWait = 2.5f;

    explicit LevelEnd(Playfield& board) : board_(&board) {}
    void Rebind(Playfield& board) { board_ = &board; }

    void Reset();
    void ObjectFinished(platform::SceneObject& piece);
    void PickupDust(Dust& dust, Soap* soap);
    void PickupStar(Star& star, std::string_view soundLayer);
    /// The per-frame step while the level end runs.
    void Step(float dt);
    bool Running() const { return levelEndWaitTime != 0.0f; }

    bool Solved() const { return star0Earned; }
    bool AllDustCleared() const { return star1Earned; }
    bool SecretFound() const { return star2Earned; }
    bool StarPickedUp() const { return starPickedUp; }
    /// Soaps flown off so far.
    int Flown() const { return currentSpaceship; }

private:
    Playfield* board_;
    bool star0Earned = false;
    bool star1Earned = false;
    bool dustPickedUp_ = false;  // since the level was loaded
    bool star2Earned = false;
    bool starPickedUp = false;
    float levelEndWaitTime = 0.0f;
    int currentSpaceship = 0;
    float currentSpaceshipTime = -1.0f;
};

}  // namespace puzzle
