#pragma once

#include <optional>
#include <vector>

#include "puzzle/level/level_document.h"
#include "solver.h"

namespace level_author {

/// Cells that hold a piece: every tile's cell, a teleport's partner end and a brush's start.
std::vector<puzzle::Position> OccupiedCells(const puzzle::LevelDocument& level);

/// The level with its secret (if any) moved to `cell`, tiles kept in row order, the stored
/// solution dropped.
puzzle::LevelDocument WithSecretAt(const puzzle::LevelDocument& level, const puzzle::Position& cell);

/// The level with one dust piece added on `cell`, tiles kept in row order, the solution dropped.
puzzle::LevelDocument WithDustAt(const puzzle::LevelDocument& level, const puzzle::Position& cell);

/// For a level without dust: the cells where one dust piece changes nothing of the level's idea.
/// Each is a cell where the stored solution stops a soap anyway, so the same moves clean it, and
/// with it neither the quickest way to the targets nor the shortest one that cleans it is shorter
/// than the stored solution was. Best first: later in the solution, so the dust reads as a goal.
std::vector<puzzle::Position> QuietDustCells(const puzzle::LevelDocument& level);

/// A dust piece added where it makes the perfect result a puzzle of its own.
struct DustOption {
    puzzle::Position cell;
    Solution full;  ///< shortest with all dust and the secret
};

/// For a level whose perfect result is no longer than its quickest way to the targets: a further
/// dust piece on a free cell that leaves the quickest way as it was and makes the perfect result
/// one to `maxDetour` moves longer, within `maxMoves`; none found: no value.
std::optional<DustOption> DetourDust(const puzzle::LevelDocument& level, int maxMoves, int maxDetour,
                                     int threads);

/// What a secret on each free cell would cost.
struct SecretOption {
    puzzle::Position cell;
    Solution full;  ///< shortest with all dust and the secret
};

struct SecretStudy {
    Solution plain;     ///< quickest way to the targets, dust and secret ignored
    Solution dustOnly;  ///< shortest that cleans all dust, secret ignored
    /// Every free cell for which a full solution of at most `maxMoves` moves exists, shortest first.
    std::vector<SecretOption> options;
};

/// Solves the level with the secret on every free cell in turn (on `threads` threads; the
/// simulation only, the caller replays what it keeps on the real board).
SecretStudy StudySecrets(const puzzle::LevelDocument& level, int maxMoves, int threads);

/// The option a level is best served by: a real detour (the secret costs moves beyond the dust),
/// as small as allowed, away from the soaps' starts and the board's edge; failing that a cell on
/// the way. Its index in `study.options`; -1 when none fits within `maxMoves`.
int PickSecret(const puzzle::LevelDocument& level, const SecretStudy& study, int maxMoves);

}  // namespace level_author
