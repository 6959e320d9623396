#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "puzzle/level/level_document.h"
#include "solver.h"

namespace level_author {

/// The same board under the board's mirror symmetries (left-right, top-bottom and both) gives
/// one text: the smallest of the four drawings, tiles sorted.
std::string CanonicalKey(const puzzle::LevelDocument& level);

/// The board mirrored left to right (`flipX`) and/or top to bottom (`flipY`).
puzzle::LevelDocument Mirror(const puzzle::LevelDocument& level, bool flipX, bool flipY);

/// Removes, one at a time, every piece other than soaps and targets whose removal leaves the
/// shortest solution as long as it was, except those that `keep` holds on to. Answers the pruned
/// board and its solution.
puzzle::LevelDocument DropNeedless(const puzzle::LevelDocument& level, const SolveOptions& options,
                                   Solution& solution,
                                   const std::function<bool(const puzzle::LevelTile&)>& keep = {});

/// A plain wall on the board's outermost ring of cells.
bool OnFrame(const puzzle::LevelTile& tile);

/// Moves of a solution that take the moved soap further from its nearest target of its colour:
/// the steps a greedy player would not try.
int SurprisingMoves(const puzzle::LevelDocument& level, const std::vector<Move>& moves);

/// Share of walls that lean on another wall or on the board's edge (1 for a board with none).
double Tidiness(const puzzle::LevelDocument& level);

struct GenerateOptions {
    int chapter = 1;
    int minMoves = 2;
    int maxMoves = 14;
    int count = 20;
    uint32_t seed = 1;
    /// Boards started from scratch and climbed.
    int tries = 40;
    /// Mutations tried on each board.
    int climb = 150;
    /// Walls all round the board's edge, kept as they are, so that no soap slides off.
    bool frame = false;
    /// A room drawn by hand: its pieces stay where they are drawn and the search adds no plain
    /// walls, so that the walls keep the room's shape.
    std::vector<puzzle::LevelTile> room;
};

struct Candidate {
    puzzle::LevelDocument level;  ///< with the stored solution written in
    std::vector<Move> moves;
    int pieces = 0;
    int surprising = 0;
    double score = 0;
    std::string why;
};

/// Proposes boards for a chapter by random starts and hill-climbing, drops needless pieces,
/// skips mirror images and duplicates, replays each on the real board and sorts by taste.
std::vector<Candidate> Generate(const GenerateOptions& options,
                                const std::function<void(const std::string&)>& progress = {});

}  // namespace level_author
