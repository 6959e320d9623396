#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "puzzle/level/level_document.h"
#include "solver.h"

namespace level_author {

// A board as text, for people: nine rows of seven cells split by blanks, the pieces of one cell
// joined by "+", read in row order (which is the document order of the tiles).
//
//   .  floor              r b y g p  soaps (red, blue, yellow, green, pink)
//   R B Y G P  targets    #  wall    #r #b #y #g #p  colour walls
//   o  paper roll         d  dust    *  secret   h  open hole   H  hole with its floor intact
//   > < ^ v  one-way tiles           T  teleport ends (the first is the one the document names)
//   B>4  a brush heading East whose track ends at column 4 (B< B^ Bv likewise)

/// Reads a drawing; throws std::invalid_argument naming the bad token.
puzzle::LevelDocument ParseBoard(std::string_view text);

/// The board of a document drawn as text, in columns.
std::string DrawBoard(const puzzle::LevelDocument& level);

/// "red 3,4 East"-style lines of a solution, each followed by the board after the move (the real
/// board's result), numbered.
std::string DrawSolution(const puzzle::LevelDocument& level, const std::vector<Move>& moves);

/// "r:3,4>" and the like, one token a move, for a single line.
std::string MovesLine(const std::vector<Move>& moves);

std::string_view ColorName(int color);

}  // namespace level_author
