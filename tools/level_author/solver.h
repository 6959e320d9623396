#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/board/headless_board.h"
#include "puzzle/level/level_document.h"

namespace level_author {

/// One swipe: the soap's cell before it and the board direction.
struct Move {
    puzzle::Position cell;
    puzzle::Direction direction = puzzle::NumDirections;
    int color = 0;
    bool operator==(const Move& o) const {
        return cell == o.cell && direction == o.direction && color == o.color;
    }
};

struct SolveOptions {
    /// Counts a solution only when it cleans every dust piece and finds the secret.
    bool wantDust = true;
    bool wantSecret = true;
    int maxMoves = 60;
    int64_t maxStates = 3'000'000;
    /// Leaves out every move that cleans a dust piece: whether the level can be solved without
    /// ever stopping on dust.
    bool avoidDust = false;
};

struct Solution {
    bool found = false;
    /// The search ran out of its state budget: longer solutions may exist, none shorter.
    bool cutOff = false;
    std::vector<Move> moves;
    bool dustCleared = false;
    bool secretFound = false;
    int64_t states = 0;
    int64_t steps = 0;
    double seconds = 0;
};

/// Breadth first over the boards at rest: the first solution found is a shortest one.
Solution Solve(const puzzle::LevelDocument& level, const SolveOptions& options = {});

/// Solves for the full result (all dust, the secret) and, when that is out of reach, for a plain
/// solve.
Solution SolveBest(const puzzle::LevelDocument& level, SolveOptions options = {});

/// What the real board made of a list of moves.
struct Replay {
    bool solved = false;
    bool failed = false;
    int dust = 0;
    bool secret = false;
    /// The first move the board refused (no soap there, or the board still busy); -1 for none.
    int refused = -1;
    std::string Describe() const;
};

/// How the real board is run: the edition and the frame rate.
struct BoardRun {
    bool console = false;
    int fps = 60;
};

Replay ReplayOnBoard(const puzzle::LevelDocument& level, const std::vector<Move>& moves, BoardRun run = {});

/// The real board after each move: element i is the state once move i has come to rest.
std::vector<puzzle::HeadlessBoard::Result> StatesOnBoard(const puzzle::LevelDocument& level,
                                                         const std::vector<Move>& moves);

/// The moves of a stored solution.
std::vector<Move> MovesOf(const puzzle::ValidationData& record);

/// Writes the moves into the document as its stored solution, with what the real board reports.
/// False, leaving the document as it was, when the board does not end solved.
bool StoreSolution(puzzle::LevelDocument& level, const std::vector<Move>& moves, std::string* why = nullptr);

}  // namespace level_author
