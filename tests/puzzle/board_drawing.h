#pragma once

#include <string>
#include <string_view>

#include "puzzle/board/headless_board.h"
#include "puzzle/level/level_document.h"

namespace puzzle::test {

// A board drawn as the player sees it: rows of cells split by " / ", cells split by blanks, the
// pieces of one cell joined by "+". A single row is row 4 of the board; several rows start at
// row 0. Cells past the drawing are empty floor.
//
//   .  floor              r b y g p  soaps (red, blue, yellow, green, pink)   l  liquid soap
//   R B Y G P  targets    L  liquid target    #  wall    #r #b #y #g #p  colour walls
//   o  paper roll         d  dust             *  secret  h  open hole    H  closed hole
//   > < ^ v  one-way tiles                    T  teleport ends (the first is the master)
//   >B <B ^B vB  a brush and the way of its next sweep; its track runs to the drawing's edge
//   @  marks the soap to move (else the first soap)
struct Drawing {
    LevelDocument level;
    Position mover{-1, -1};
};

Drawing Draw(std::string_view drawing);

/// The board drawn again in the same shape, pieces that move first in each cell; "failed" when
/// the level restarted.
std::string Render(const HeadlessBoard& board, std::string_view shape);

/// Draws the board, moves the marked soap, runs until it rests and renders the result.
std::string Play(std::string_view drawing, Direction move);

}  // namespace puzzle::test
