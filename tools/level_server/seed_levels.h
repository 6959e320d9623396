#pragma once

#include <span>
#include <string>

#include "puzzle/level/level_document.h"

namespace level_server {

/// Whom the seed levels are credited to.
inline constexpr const char* kSeedCreator = "Kelvarin";

/// One of the levels that a new database starts with: small rooms of our own, none of them in the
/// campaign, each with a solution proven on the real board by the tests.
struct SeedLevel {
    const char* name;
    /// The board, top row first, a character a cell:
    ///   .  floor       r b y g p  soaps     R B Y G P  targets     #  wall
    ///   0 1 2 3 4  colour walls (red .. pink)   d  dust   *  secret   o  paper roll
    ///   > < ^ v  one-way tiles                  H  hole with its floor intact
    const char* rows[9];
    /// The stored solution: moves "r:x,y,Direction" (the soap's colour letter and the cell it moves
    /// from) split by blanks.
    const char* solution;

    puzzle::LevelDocument Level() const;
    /// The level document's text, as the game's writer makes it.
    std::string Document() const;
};

std::span<const SeedLevel> SeedLevels();

}  // namespace level_server
