#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board/position.h"

namespace replay {

/// A move as the command line gives it: the board cell of a soap and a board direction.
struct Move {
    puzzle::Position cell;
    puzzle::Direction direction = puzzle::NumDirections;
};

/// "x,y,Direction"; none when the text is not one.
std::optional<Move> ParseMove(std::string_view text);

struct Options {
    bool console = false;
    int fps = 60;
    /// The level document's text.
    std::string level;
    /// The moves to make; none: the level's stored solution.
    std::vector<Move> moves;
    /// The built content; empty: the one beside the program. Without it the board plays bare.
    std::string contentDir;
    bool useContent = true;
};

struct Outcome {
    /// 0 played; 1 a move named a cell without a soap; 2 the level is malformed.
    int exitCode = 0;
    std::string error;
};

/// Plays the level on the real board on the headless host, one line to `out` after each move.
Outcome Run(const Options& options, std::ostream& out);

}  // namespace replay
