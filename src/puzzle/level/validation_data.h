#pragma once

#include <vector>

#include "puzzle/board/position.h"

namespace puzzle {

class Soap;

/// A recorded solution: the moves in order, what the recorded play achieved, and a replay cursor
/// that follows a play along the moves.
class ValidationData {
public:
    struct Step {
        int color = 0;
        Direction direction = NumDirections;
        /// The cell the soap moved from.
        Position position;

        Step() = default;
        Step(int x, int y, int c, Direction d) : color(c), direction(d), position(x, y) {}
        /// A move being made: the soap's colour and cell, and the move in board directions.
        Step(const Soap& soap, Direction direction);
        bool operator==(const Step& o) const {
            return color == o.color && direction == o.direction && position == o.position;
        }
    };

    /// The next expected move; -1 once the play has left the solution.
    int currentStep = 0;
    bool finished = false;
    bool allDustCleared = false;
    bool allSecretFound = false;
    std::vector<Step> steps;

    void AddStep(int x, int y, int color, Direction direction) { steps.emplace_back(x, y, color, direction); }
    /// Records a move given as the player made it. The console edition's screen is turned, so its
    /// moves are recorded in board directions: a record plays back on either edition.
    void AddStep(const Soap& soap, Direction direction) { steps.emplace_back(soap, direction); }
    bool HasStep() const { return currentStep != -1 && currentStep < static_cast<int>(steps.size()); }
    /// Checks a move as the player made it against the record; advances the cursor when it is the
    /// expected one, abandons the record for good otherwise.
    bool ValidateStep(const Soap& soap, Direction direction);
    /// The step at the cursor; check `HasStep` first.
    void GetStep(Position& position, Direction& direction, int& color) const;
    bool IsValid() const { return !steps.empty(); }

    bool operator==(const ValidationData& o) const = default;
};

/// The solution worth keeping of the one loaded with a level and the one recorded in this play:
/// the recorded one when it solved the level cleanly (all dust, and the secret where it counts) and
/// either nothing was loaded or it takes strictly fewer moves. Either may be none.
const ValidationData* BetterValidation(const ValidationData* loaded, const ValidationData* recording,
                                       bool secretEnabled);

}  // namespace puzzle
