/*
 * Studies where a secret or dust could go on a level by placing it on one cell at a time and
 * solving each altered copy. StudySecrets gathers the cells whose secret can be reached, and
 * PickSecret chooses among them by cost. For dust, QuietDustCells wants cells that shorten
 * nothing, while DetourDust wants one that makes the full solution longer. The two sweeps over
 * free cells share their work among threads: a worker takes the next index from an atomic counter
 * and writes only to that slot, so no lock is needed.
 */
#include "secrets.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <thread>

#include "sim.h"

namespace level_author {

using puzzle::LevelDocument;
using puzzle::LevelTile;
using puzzle::Position;
using puzzle::TileType;

namespace {
/// Secret detours, in moves beyond the dust-only line, that the picker likes: enough to be seen
/// as a puzzle of its own, short enough not to be a slog; longer ones cost more, and beyond the
/// most it takes none.
constexpr int kBestDetourHigh = 2;
constexpr int kMostDetour = 4;
// Charged per move past kBestDetourHigh: a detour of 3 costs 2.0 and one of 4 costs 4.0, while a
// detour of 1 is free.
constexpr double kLongDetourCost = 2.0;
constexpr double kSecondMoveCost = 0.25;
/// A secret on the dust's own line: second best when the dust already asks for a detour, the last
/// resort when not.
constexpr double kNoDetourCost = 10.0;
// Both no-detour costs lie above what a real detour adds up to: even 4 moves (4.0) at the edge
// (1.0) beside three soap starts (3.0) make only 8.0.
constexpr double kNoPuzzleCost = 20.0;
/// Costs of a cell on the board's edge and of one within this many cells of a soap's start.
constexpr double kEdgeCost = 1.0;
constexpr double kNearStartCost = 1.0;
constexpr int kNearStart = 1;
}  // namespace

std::vector<Position> OccupiedCells(const LevelDocument& level) {
    std::vector<Position> cells;
    for (const LevelTile& t : level.tiles) {
        // A brush stands where its track starts, which its tile's cell need not be.
        cells.push_back(t.type == TileType::Brush ? t.BrushCell() : t.Cell());
        if (t.type == TileType::Teleport && t.HasPartner()) {
            cells.emplace_back(t.otherX, t.otherY);
        }
    }
    return cells;
}

namespace {
LevelDocument WithPieceAt(const LevelDocument& level, TileType type, const Position& cell) {
    LevelDocument out = level;
    out.solution.reset();
    LevelTile piece;
    piece.type = type;
    piece.x = cell.x;
    piece.y = cell.y;
    // Row order, as the drawings read: before the first tile that comes later on the board.
    const auto at = std::find_if(out.tiles.begin(), out.tiles.end(), [&](const LevelTile& t) {
        // For cell (3,2) this stops at a tile on (4,2) or (0,3), but not at one on (3,2) itself;
        // if nothing comes later, the piece goes to the end.
        return t.y > cell.y || (t.y == cell.y && t.x > cell.x);
    });
    out.tiles.insert(at, piece);
    return out;
}
}  // namespace

LevelDocument WithDustAt(const LevelDocument& level, const Position& cell) {
    return WithPieceAt(level, TileType::Dust, cell);
}

// Proposes resting cells of the stored solution where its own moves already clear the dust.
// Without a stored solution the list is empty. Later stops come first in the answer.
std::vector<Position> QuietDustCells(const LevelDocument& level) {
    std::vector<Position> out;
    if (!level.solution) {
        return out;
    }
    const std::vector<Move> moves = MovesOf(*level.solution);
    const std::vector<Position> taken = OccupiedCells(level);
    // The cells the moved soap comes to rest on, latest first.
    std::vector<Position> stops;
    Sim sim(level);
    for (const Move& m : moves) {
        const std::vector<Position> before = sim.SoapCells();
        sim.Move(m.cell, m.direction);
        const std::vector<Position> after = sim.SoapCells();
        for (size_t i = 0; i < after.size(); ++i) {
            // Compares by index, which needs SoapCells to keep its order and length across a move.
            // A soap whose new cell is not valid gives no stop.
            if (after[i] != before[i] && after[i].IsValid()) {
                stops.insert(stops.begin(), after[i]);
            }
        }
    }
    SolveOptions plain;
    plain.wantDust = plain.wantSecret = false;
    const SolveOptions full;
    const Solution plainBefore = Solve(level, plain);
    for (const Position& c : stops) {
        // Targets are tiles too, so a stop on a target is ruled out here; the second test drops
        // cells visited twice.
        if (std::find(taken.begin(), taken.end(), c) != taken.end() ||
            std::find(out.begin(), out.end(), c) != out.end()) {
            continue;
        }
        const LevelDocument dusty = WithDustAt(level, c);
        Sim replay(dusty);
        for (const Move& m : moves) {
            replay.Move(m.cell, m.direction);
        }
        if (!replay.Solved() || replay.DustLeft() != 0) {
            continue;
        }
        const Solution p = Solve(dusty, plain);
        const Solution d = Solve(dusty, full);
        // Neither kind of solve may get shorter: with 9 stored moves, a cell whose dust allows a
        // full solution in 8 is refused, as the stored line would no longer be the shortest.
        if (p.found && plainBefore.found && p.moves.size() >= plainBefore.moves.size() && d.found &&
            d.moves.size() >= moves.size()) {
            out.push_back(c);
        }
    }
    return out;
}

LevelDocument WithSecretAt(const LevelDocument& level, const Position& cell) {
    LevelDocument out = level;
    out.solution.reset();
    std::erase_if(out.tiles, [](const LevelTile& t) { return t.type == TileType::Star; });
    return WithPieceAt(out, TileType::Star, cell);
}

// Baselines and trials all start from the board without its star, so the old star's cell is tried
// like the other free ones. `maxMoves` bounds only the trials, not the two baselines.
SecretStudy StudySecrets(const LevelDocument& level, int maxMoves, int threads) {
    SecretStudy study;
    LevelDocument bare = level;
    std::erase_if(bare.tiles, [](const LevelTile& t) { return t.type == TileType::Star; });
    SolveOptions plain;
    plain.wantDust = plain.wantSecret = false;
    study.plain = Solve(bare, plain);
    SolveOptions dust;
    dust.wantSecret = false;
    study.dustOnly = Solve(bare, dust);

    std::vector<Position> free;
    const std::vector<Position> taken = OccupiedCells(bare);
    for (int y = 0; y < puzzle::kRows; ++y) {
        for (int x = 0; x < puzzle::kColumns; ++x) {
            if (std::find(taken.begin(), taken.end(), Position{x, y}) == taken.end()) {
                free.emplace_back(x, y);
            }
        }
    }
    std::vector<SecretOption> found(free.size());
    std::atomic<size_t> nextCell{0};
    auto work = [&]() {
        // The post-increment gives each index to one worker. With 3 cells and 2 workers, 0 to 2
        // are solved, and drawing 3 and 4 ends the loops.
        for (size_t i = nextCell++; i < free.size(); i = nextCell++) {
            SolveOptions o;
            o.maxMoves = maxMoves;
            o.maxStates = 1'500'000;
            found[i] = {free[i], Solve(WithSecretAt(bare, free[i]), o)};
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) {
        pool.emplace_back(work);
    }
    // The workers hold references to locals of this function, so all have to finish before `found`
    // is read or the function returns.
    for (std::thread& t : pool) {
        t.join();
    }
    for (SecretOption& o : found) {
        if (o.full.found && o.full.secretFound && o.full.dustCleared) {
            study.options.push_back(std::move(o));
        }
    }
    // Ties stay in row order, since `found` is indexed by cell and not by which thread finished
    // first.
    std::stable_sort(study.options.begin(), study.options.end(),
                     [](const auto& a, const auto& b) { return a.full.moves.size() < b.full.moves.size(); });
    return study;
}

// Wants dust that leaves the quickest solution as long as it was but takes extra moves to clear.
// Nothing comes back when the level is unsolved or no cell qualifies.
std::optional<DustOption> DetourDust(const LevelDocument& level, int maxMoves, int maxDetour, int threads) {
    SolveOptions plain;
    plain.wantDust = plain.wantSecret = false;
    const Solution before = Solve(level, plain);
    if (!before.found) {
        return std::nullopt;
    }
    const int quickest = static_cast<int>(before.moves.size());
    std::vector<Position> free;
    const std::vector<Position> taken = OccupiedCells(level);
    for (int y = 0; y < puzzle::kRows; ++y) {
        for (int x = 0; x < puzzle::kColumns; ++x) {
            if (std::find(taken.begin(), taken.end(), Position{x, y}) == taken.end()) {
                free.emplace_back(x, y);
            }
        }
    }
    std::vector<std::optional<DustOption>> found(free.size());
    std::atomic<size_t> nextCell{0};
    auto work = [&]() {
        for (size_t i = nextCell++; i < free.size(); i = nextCell++) {
            const LevelDocument dusty = WithDustAt(level, free[i]);
            const Solution p = Solve(dusty, plain);
            if (!p.found || static_cast<int>(p.moves.size()) != quickest) {
                continue;
            }
            SolveOptions o;
            // With quickest 6, maxDetour 3 and maxMoves 8, the cap is min(8, 9) = 8.
            o.maxMoves = std::min(maxMoves, quickest + maxDetour);
            o.maxStates = 1'500'000;
            Solution f = Solve(dusty, o);
            if (f.found && f.dustCleared && f.secretFound && static_cast<int>(f.moves.size()) > quickest) {
                found[i] = DustOption{free[i], std::move(f)};
            }
        }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t) {
        pool.emplace_back(work);
    }
    for (std::thread& t : pool) {
        t.join();
    }
    std::optional<DustOption> best;
    double bestCost = 1e9;
    for (auto& o : found) {
        if (!o) {
            continue;
        }
        const Position& c = o->cell;
        double cost = static_cast<double>(o->full.moves.size());
        if (c.x == 0 || c.y == 0 || c.x == puzzle::kColumns - 1 || c.y == puzzle::kRows - 1) {
            cost += kEdgeCost;
        }
        // Strictly less, so the first cell in row order wins a tie: 7 moves at the edge cost 8.0,
        // the same as 8 moves further in.
        if (cost < bestCost) {
            bestCost = cost;
            best = std::move(o);
        }
    }
    return best;
}

// Gives an index into `study.options`, or -1 when there is no dust-only baseline or no option is
// short enough. The study has to come from the same level, whose soap starts are read here.
int PickSecret(const LevelDocument& level, const SecretStudy& study, int maxMoves) {
    if (!study.dustOnly.found) {
        return -1;
    }
    const int dustMoves = static_cast<int>(study.dustOnly.moves.size());
    // Without a plain solution the dust counts as asking for no detour, so a secret on its line
    // gets the higher cost.
    const int plainMoves = study.plain.found ? static_cast<int>(study.plain.moves.size()) : dustMoves;
    std::vector<Position> starts;
    for (const LevelTile& t : level.tiles) {
        if (t.type == TileType::Soap) {
            starts.push_back(t.Cell());
        }
    }
    int best = -1;
    double bestCost = 1e9;
    for (size_t i = 0; i < study.options.size(); ++i) {
        const SecretOption& o = study.options[i];
        const int moves = static_cast<int>(o.full.moves.size());
        const int detour = moves - dustMoves;
        if (moves > maxMoves || detour > kMostDetour) {
            continue;
        }
        double cost = 0;
        if (detour == 0) {
            // On the dust's own line: a puzzle of its own only when the dust already asks for a
            // detour, and otherwise the last resort.
            cost += plainMoves < dustMoves ? kNoDetourCost : kNoPuzzleCost;
        } else if (detour > kBestDetourHigh) {
            cost += kLongDetourCost * (detour - kBestDetourHigh);
        } else if (detour == kBestDetourHigh) {
            cost += kSecondMoveCost;
        }
        const Position& c = o.cell;
        if (c.x == 0 || c.y == 0 || c.x == puzzle::kColumns - 1 || c.y == puzzle::kRows - 1) {
            cost += kEdgeCost;
        }
        for (const Position& s : starts) {
            if (std::abs(s.x - c.x) + std::abs(s.y - c.y) <= kNearStart) {
                cost += kNearStartCost;
            }
        }
        // StudySecrets sorts the options by length, so a tie goes to the shorter solution.
        if (cost < bestCost) {
            best = static_cast<int>(i);
            bestCost = cost;
        }
    }
    return best;
}

}  // namespace level_author
