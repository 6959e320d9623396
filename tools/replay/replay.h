#pragma once

#include <cstdint>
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

/// A contact sheet: each level's board as the game draws it once its opening has ended, through
/// the real renderer and art, shrunk and laid out `columns` to a row in the order given.
struct SheetOptions {
    std::vector<std::string> levels;  ///< the level documents' texts
    std::vector<std::string> labels;  ///< written to `out` with each level's place on the sheet
    std::string contentDir;
    int columns = 10;
    /// Every this many pixels of a board across and down make one pixel of the sheet.
    int shrink = 3;
};
/// The sheet as PNG bytes; an outcome with exit code 2 when a level is malformed or nothing could
/// be drawn.
Outcome DrawSheet(const SheetOptions& options, std::vector<uint8_t>& png, std::ostream& out);

}  // namespace replay
