/*
 * Searches for puzzle boards by random starts and hill-climbing, and holds the measures that judge
 * them. Generate takes a board from Builder, keeps each mutation that scores no worse in Fitness,
 * prunes the outcome with DropNeedless, and drops repeats by CanonicalKey before StoreSolution
 * gets the rest. Builder borrows its random engine from Generate, so the order of draws decides
 * which boards come out. Pruning has to come before the chapter test and the key, since it changes
 * what is on the board.
 */
#include "search.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "board_text.h"
#include "campaign.h"

namespace level_author {

using puzzle::Direction;
using puzzle::LevelDocument;
using puzzle::LevelTile;
using puzzle::TileType;

namespace {

// A direction lies on one axis, so at most one of the two tests can apply: East turns to West
// under flipX and stays East under flipY.
Direction FlipDirection(Direction d, bool flipX, bool flipY) {
    if (flipX && (d == puzzle::East || d == puzzle::West)) {
        return puzzle::Opposite(d);
    }
    if (flipY && (d == puzzle::North || d == puzzle::South)) {
        return puzzle::Opposite(d);
    }
    return d;
}

// True for whatever is neither soap nor target, dust included. It does not mean that the piece
// stays put: Mutate may move or erase it.
bool Fixed(TileType t) {
    return t != TileType::Soap && t != TileType::Target;
}

int CountPieces(const LevelDocument& level) {
    return static_cast<int>(std::count_if(level.tiles.begin(), level.tiles.end(),
                                          [](const LevelTile& t) { return Fixed(t.type); }));
}

bool OnBoard(int x, int y) {
    return x >= 0 && x < puzzle::kColumns && y >= 0 && y < puzzle::kRows;
}

}  // namespace

// Turns each coordinate into the last one minus itself, so column 0 trades places with column
// kColumns - 1. Tile order is left alone, which is why CanonicalKey sorts afterwards.
LevelDocument Mirror(const LevelDocument& level, bool flipX, bool flipY) {
    LevelDocument out = level;
    out.solution.reset();
    const int mx = puzzle::kColumns - 1;
    const int my = puzzle::kRows - 1;
    for (LevelTile& t : out.tiles) {
        const bool horizontalBrush = t.type == TileType::Brush && !t.Vertical();
        const bool verticalBrush = t.type == TileType::Brush && t.Vertical();
        if (flipX) {
            t.x = mx - t.x;
            if (t.HasPartner()) {
                t.otherX = mx - t.otherX;
            }
            if (horizontalBrush) {
                // The ends are mirrored but not swapped, so start still marks the same end of the
                // track and may now be the larger number: 0 to 3 becomes mx to mx - 3. Code that
                // wants a range has to take the min and max.
                t.start = mx - t.start;
                t.end = mx - t.end;
            }
        }
        if (flipY) {
            t.y = my - t.y;
            if (t.HasPartner()) {
                t.otherY = my - t.otherY;
            }
            if (verticalBrush) {
                t.start = my - t.start;
                t.end = my - t.end;
            }
        }
        if (t.type == TileType::OneWay || t.type == TileType::Brush) {
            t.direction = FlipDirection(t.direction, flipX, flipY);
        }
    }
    // The stored steps turn along with the tiles, cell and direction alike, or they would name
    // cells where the soaps no longer stand.
    if (level.solution) {
        puzzle::ValidationData record = *level.solution;
        for (auto& s : record.steps) {
            if (flipX) {
                s.position.x = mx - s.position.x;
            }
            if (flipY) {
                s.position.y = my - s.position.y;
            }
            s.direction = FlipDirection(s.direction, flipX, flipY);
        }
        out.solution = record;
    }
    return out;
}

std::string CanonicalKey(const LevelDocument& level) {
    std::string best;
    for (int m = 0; m < 4; ++m) {
        LevelDocument d = Mirror(level, (m & 1) != 0, (m & 2) != 0);
        std::vector<std::string> tokens;
        for (const LevelTile& t : d.tiles) {
            // The cell is written as row times ten plus column: a closed, colourless hole at x 3,
            // y 2 gives 23, its type number, -1 and c.
            std::string tok = std::to_string(t.y * 10 + t.x) + ":" +
                              std::to_string(static_cast<int>(t.type)) + ":" + std::to_string(t.color) + ":" +
                              (t.closed ? "c" : "");
            if (t.type == TileType::OneWay) {
                tok += std::to_string(static_cast<int>(t.direction));
            }
            if (t.type == TileType::Brush) {
                tok += std::to_string(std::min(t.start, t.end)) + "-" +
                       std::to_string(std::max(t.start, t.end)) + (t.Vertical() ? "v" : "h") +
                       std::to_string(static_cast<int>(t.Heading()));
            }
            // Both ends get the same form of token, so it makes no difference which one is the
            // tile's own cell and which its partner.
            if (t.type == TileType::Teleport && t.HasPartner()) {
                tokens.push_back(std::to_string(t.otherY * 10 + t.otherX) + ":T");
                tok = std::to_string(t.y * 10 + t.x) + ":T";
            }
            tokens.push_back(tok);
        }
        std::sort(tokens.begin(), tokens.end());
        std::string key;
        for (const std::string& tok : tokens) {
            key += tok + ";";
        }
        // `best` starts empty, and an empty string sorts before all others, so without the m == 0
        // test no key could replace it.
        if (m == 0 || key < best) {
            best = key;
        }
    }
    return best;
}

bool OnFrame(const LevelTile& t) {
    return t.type == TileType::ColorWall && t.color < 0 &&
           (t.x == 0 || t.y == 0 || t.x == puzzle::kColumns - 1 || t.y == puzzle::kRows - 1);
}

// Tries each piece once, in tile order, against the board as pruned so far, so an earlier removal
// can make a later piece needed. A found solution passed in has to belong to this board, because
// its length is the yardstick; otherwise the board is solved here first, and comes back unpruned
// if that fails. The returned board carries no stored solution.
LevelDocument DropNeedless(const LevelDocument& level, const SolveOptions& options, Solution& solution,
                           const std::function<bool(const LevelTile&)>& keep) {
    LevelDocument current = level;
    current.solution.reset();
    if (!solution.found) {
        solution = Solve(current, options);
    }
    if (!solution.found) {
        return current;
    }
    // The index moves on only when a piece stays. After a removal the next piece has slid into
    // slot i, and advancing would skip it.
    for (size_t i = 0; i < current.tiles.size();) {
        if (!Fixed(current.tiles[i].type) || (keep && keep(current.tiles[i]))) {
            ++i;
            continue;
        }
        LevelDocument without = current;
        without.tiles.erase(without.tiles.begin() + static_cast<long>(i));
        SolveOptions o = options;
        // A longer solution would fail the test below anyway, so the solver need not look past the
        // present length. With 7 moves now, a removal that allows 6, or none within 7, keeps the
        // piece.
        o.maxMoves = static_cast<int>(solution.moves.size());
        const Solution s = Solve(without, o);
        if (s.found && s.moves.size() == solution.moves.size()) {
            current = std::move(without);
            // The same length need not mean the same moves: the old line may have leaned on the
            // erased piece.
            solution = s;
        } else {
            ++i;
        }
    }
    return current;
}

// Relies on one soap per colour, since colour is all that ties a move to the soap's next one.
int SurprisingMoves(const LevelDocument& level, const std::vector<Move>& moves) {
    std::vector<puzzle::Position> targets[5];
    for (const LevelTile& t : level.tiles) {
        if (t.type == TileType::Target && t.color >= 0 && t.color < 5) {
            targets[t.color].push_back(t.Cell());
        }
    }
    // Steps across plus steps down to the nearest target, with walls ignored. Without a target of
    // that colour every cell is at 99, so its moves are not counted.
    auto distance = [&](int color, const puzzle::Position& p) {
        int best = 99;
        if (color >= 0 && color < 5) {
            for (const auto& t : targets[color]) {
                best = std::min(best, std::abs(t.x - p.x) + std::abs(t.y - p.y));
            }
        }
        return best;
    };
    // Where each move leaves its soap: the next move of that colour starts there, or the soap
    // ends on a target.
    int count = 0;
    for (size_t i = 0; i < moves.size(); ++i) {
        puzzle::Position after = moves[i].cell;
        bool known = false;
        for (size_t j = i + 1; j < moves.size(); ++j) {
            if (moves[j].color == moves[i].color) {
                after = moves[j].cell;
                known = true;
                break;
            }
        }
        if (!known) {
            continue;  // its last move: it ends on its target
        }
        // With the target at (5,2), a move from (3,2) to (0,2) goes from distance 2 to 5 and
        // counts; an equal distance does not.
        if (distance(moves[i].color, after) > distance(moves[i].color, moves[i].cell)) {
            ++count;
        }
    }
    return count;
}

// Plain and coloured walls count alike. With four walls, one of them alone and off the edge, the
// result is 3 / 4 = 0.75. The early return avoids a division by zero.
double Tidiness(const LevelDocument& level) {
    std::set<std::pair<int, int>> walls;
    for (const LevelTile& t : level.tiles) {
        if (t.type == TileType::ColorWall) {
            walls.insert({t.x, t.y});
        }
    }
    if (walls.empty()) {
        return 1.0;
    }
    int leaning = 0;
    for (const auto& [x, y] : walls) {
        const bool edge = x == 0 || y == 0 || x == puzzle::kColumns - 1 || y == puzzle::kRows - 1;
        const bool neighbour = walls.count({x + 1, y}) || walls.count({x - 1, y}) ||
                               walls.count({x, y + 1}) || walls.count({x, y - 1});
        leaning += edge || neighbour ? 1 : 0;
    }
    return static_cast<double>(leaning) / static_cast<double>(walls.size());
}

namespace {

// A piece belongs to the room only while it stands on its drawn cell with the same type and
// colour. An empty room matches nothing.
bool InRoom(const GenerateOptions& o, const LevelTile& t) {
    return std::any_of(o.room.begin(), o.room.end(), [&](const LevelTile& r) {
        return r.x == t.x && r.y == t.y && r.type == t.type && r.color == t.color;
    });
}

/// What a chapter may put on a board.
struct Palette {
    int minSoaps = 1;
    int maxSoaps = 2;
    bool dust = true;
    bool rolls = true;
    bool oneWays = false;
    bool colourWalls = false;
    bool holes = false;
    bool teleport = false;
    bool brushes = false;
};

Palette PaletteOf(int chapter) {
    Palette p;
    p.oneWays = chapter >= 2;
    p.colourWalls = chapter >= 3;
    p.holes = p.teleport = chapter >= 4;
    p.brushes = chapter >= 5;
    p.maxSoaps = chapter >= 3 ? 3 : 2;
    return p;
}

// Draws random boards and alters them. It keeps references to the options and the engine, so both
// have to outlive it; apart from the engine's state, nothing carries over from one call to the
// next.
class Builder {
public:
    Builder(const GenerateOptions& o, std::mt19937& rng) : o_(o), rng_(rng), palette_(PaletteOf(o.chapter)) {}

    int Rand(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    bool Free(const LevelDocument& d, int x, int y) const {
        if (!OnBoard(x, y)) {
            return false;
        }
        for (const LevelTile& t : d.tiles) {
            if ((t.x == x && t.y == y) || (t.type == TileType::Teleport && t.otherX == x && t.otherY == y)) {
                return false;
            }
        }
        return true;
    }

    // Gives up after 60 draws, so a full board cannot hang the search; false may come back while
    // some cell is still free. x and y are overwritten either way.
    bool RandomFree(const LevelDocument& d, int& x, int& y) {
        for (int i = 0; i < 60; ++i) {
            x = Rand(0, puzzle::kColumns - 1);
            y = Rand(0, puzzle::kRows - 1);
            if (Free(d, x, y)) {
                return true;
            }
        }
        return false;
    }

    /// One piece of the chapter's palette, other than soaps and targets; `required` picks what
    /// the chapter brings in.
    bool AddPiece(LevelDocument& d, bool required) {
        // The tile is pushed only at the very end, so a false return leaves the board as it was.
        LevelTile t;
        if (!RandomFree(d, t.x, t.y)) {
            return false;
        }
        std::vector<TileType> kinds;
        if (required) {
            kinds = ChapterKinds(o_.chapter);
        } else {
            // A drawn room has its walls; only colour walls may join them.
            if (o_.room.empty() || palette_.colourWalls) {
                // Repeats in the list act as weights, as one entry is drawn evenly. Four wall
                // entries against one each for dust and roll make walls 4 in 6 before the chapter
                // kinds join in.
                kinds = {TileType::ColorWall, TileType::ColorWall, TileType::ColorWall, TileType::ColorWall};
            }
            if (palette_.dust) {
                kinds.push_back(TileType::Dust);
            }
            if (palette_.rolls) {
                kinds.push_back(TileType::TPaper);
            }
            for (TileType k : ChapterKinds(o_.chapter)) {
                kinds.push_back(k);
                kinds.push_back(k);
            }
            // What earlier chapters brought in comes back, so that later boards mix it all.
            for (int c = 2; c < o_.chapter; ++c) {
                for (TileType k : ChapterKinds(c)) {
                    kinds.push_back(k);
                }
            }
        }
        if (kinds.empty()) {
            kinds.push_back(TileType::ColorWall);
        }
        t.type = kinds[Rand(0, static_cast<int>(kinds.size()) - 1)];
        t.color = -1;
        switch (t.type) {
            case TileType::ColorWall:
                // Where colour walls are allowed, a drawn room skips the 0.3 chance and colours
                // the wall outright, so that no plain wall alters its shape.
                if (palette_.colourWalls && (required || !o_.room.empty() || Chance(0.3))) {
                    t.color = SoapColor(d);
                }
                break;
            case TileType::OneWay:
                t.direction = static_cast<Direction>(Rand(0, 3));
                break;
            case TileType::Hole:
                t.closed = Chance(0.7);
                break;
            case TileType::Teleport: {
                if (std::any_of(d.tiles.begin(), d.tiles.end(),
                                [](const LevelTile& o) { return o.type == TileType::Teleport; })) {
                    t.type = TileType::Hole;
                    t.closed = true;
                    break;
                }
                int ox = 0, oy = 0;
                // The new tile is not in `d` yet, so RandomFree could hand back its own cell as
                // the partner; the second half of the test catches that.
                if (!RandomFree(d, ox, oy) || (ox == t.x && oy == t.y)) {
                    return false;
                }
                t.otherX = ox;
                t.otherY = oy;
                break;
            }
            case TileType::Brush: {
                const bool vertical = Chance(0.5);
                t.direction = vertical ? puzzle::South : puzzle::East;
                const int own = vertical ? t.y : t.x;
                const int limit = vertical ? puzzle::kRows - 1 : puzzle::kColumns - 1;
                // The track runs from the brush's own cell towards the far edge and needs at least
                // one more cell, so a brush already at the end of its axis is given up.
                if (own >= limit) {
                    return false;
                }
                t.start = own;
                t.end = Rand(own + 1, limit);
                break;
            }
            default:
                break;
        }
        d.tiles.push_back(t);
        return true;
    }

    int SoapColor(const LevelDocument& d) {
        std::vector<int> colors;
        for (const LevelTile& t : d.tiles) {
            if (t.type == TileType::Soap) {
                colors.push_back(t.color);
            }
        }
        return colors.empty() ? 0 : colors[Rand(0, static_cast<int>(colors.size()) - 1)];
    }

    // The order matters: room and frame go in first so that random pieces land around them, and
    // soaps go in before the other pieces because SoapColor reads them.
    LevelDocument Fresh() {
        LevelDocument d;
        d.tiles = o_.room;
        if (o_.frame) {
            for (int y = 0; y < puzzle::kRows; ++y) {
                for (int x = 0; x < puzzle::kColumns; ++x) {
                    if (x == 0 || y == 0 || x == puzzle::kColumns - 1 || y == puzzle::kRows - 1) {
                        LevelTile wall;
                        wall.type = TileType::ColorWall;
                        wall.color = -1;
                        wall.x = x;
                        wall.y = y;
                        d.tiles.push_back(wall);
                    }
                }
            }
        }
        const int soaps = Rand(palette_.minSoaps, palette_.maxSoaps);
        std::vector<int> colors = {0, 1, 2, 3, 4};
        std::shuffle(colors.begin(), colors.end(), rng_);
        for (int s = 0; s < soaps; ++s) {
            LevelTile soap, target;
            soap.type = TileType::Soap;
            target.type = TileType::Target;
            soap.color = target.color = colors[s];
            if (!RandomFree(d, soap.x, soap.y)) {
                break;
            }
            // Added before the target is drawn, or the target could land on the soap's own cell.
            d.tiles.push_back(soap);
            if (!RandomFree(d, target.x, target.y)) {
                break;
            }
            d.tiles.push_back(target);
        }
        const int walls = o_.room.empty() ? Rand(3, 8) : Rand(0, 2);
        for (int i = 0; i < walls; ++i) {
            AddPiece(d, false);
        }
        if (!ChapterKinds(o_.chapter).empty()) {
            AddPiece(d, true);
        }
        return d;
    }

    // The draw picks the change: 0 to 2 adds a piece, 3 and 4 erase one, 5 to 9 move one, which is
    // 30, 20 and 50 percent. With nothing to erase it always tries to add. The board may come back
    // unchanged when the piece drawn cannot be placed or moved.
    LevelDocument Mutate(const LevelDocument& from) {
        LevelDocument d = from;
        const int what = Rand(0, 9);
        std::vector<size_t> fixed;
        for (size_t i = 0; i < d.tiles.size(); ++i) {
            if (Fixed(d.tiles[i].type) && !Kept(d.tiles[i])) {
                fixed.push_back(i);
            }
        }
        if (what < 3 || fixed.empty()) {
            AddPiece(d, false);
        } else if (what < 5) {
            d.tiles.erase(d.tiles.begin() +
                          static_cast<long>(fixed[Rand(0, static_cast<int>(fixed.size()) - 1)]));
        } else {
            // Move any piece, soaps and targets included, to a free cell nearby.
            const size_t i = static_cast<size_t>(Rand(0, static_cast<int>(d.tiles.size()) - 1));
            LevelTile& t = d.tiles[i];
            // Brushes and teleports hold further coordinates, a track or a partner cell, that
            // shifting x and y alone would leave behind.
            if (t.type == TileType::Brush || t.type == TileType::Teleport || Kept(t)) {
                return d;
            }
            const int nx = t.x + Rand(-2, 2);
            const int ny = t.y + Rand(-2, 2);
            if (Free(d, nx, ny)) {
                t.x = nx;
                t.y = ny;
            }
        }
        return d;
    }

    /// The frame and the drawn room stay as they are.
    bool Kept(const LevelTile& t) const { return (o_.frame && OnFrame(t)) || InRoom(o_, t); }

private:
    const GenerateOptions& o_;
    std::mt19937& rng_;
    Palette palette_;
};

// Three bands far apart: unsolved boards at -1e9, overlong ones around -1e6, and the rest near
// their move count. 8 moves with 10 pieces give 8 - 3 = 5.
double Fitness(const Solution& s, const LevelDocument& d, const GenerateOptions& o) {
    if (!s.found) {
        return -1e9;
    }
    const int moves = static_cast<int>(s.moves.size());
    if (moves > o.maxMoves) {
        return -1e6 - moves;
    }
    return moves - 0.3 * CountPieces(d);
}

}  // namespace

std::vector<Candidate> Generate(const GenerateOptions& o,
                                const std::function<void(const std::string&)>& progress) {
    std::mt19937 rng(o.seed);
    Builder builder(o, rng);
    SolveOptions solve;
    solve.wantSecret = false;
    // One above the limit, so that a board just too long can be told from one with no solution,
    // which gives the climb a slope to follow. With maxMoves 14, a 15-move board scores -1000015.
    solve.maxMoves = o.maxMoves + 1;
    solve.maxStates = 150'000;
    std::set<std::string> seen;
    std::vector<Candidate> found;
    for (int attempt = 0; attempt < o.tries; ++attempt) {
        LevelDocument board = builder.Fresh();
        Solution sol = Solve(board, solve);
        double fit = Fitness(sol, board, o);
        for (int step = 0; step < o.climb; ++step) {
            LevelDocument next = builder.Mutate(board);
            Solution s = Solve(next, solve);
            const double f = Fitness(s, next, o);
            // Ties are accepted, so the climb can drift across boards of equal score, unsolved
            // ones included, instead of sticking to the first. Board, solution and score have to
            // change together.
            if (f >= fit) {
                board = std::move(next);
                sol = std::move(s);
                fit = f;
            }
        }
        if (!sol.found || static_cast<int>(sol.moves.size()) < o.minMoves) {
            continue;
        }
        LevelDocument pruned = DropNeedless(
            board, solve, sol, [&](const LevelTile& t) { return (o.frame && OnFrame(t)) || InRoom(o, t); });
        // Pruning may have removed the chapter's own piece, so this test has to see the pruned
        // board.
        if (!UsesChapter(pruned, o.chapter)) {
            continue;
        }
        const std::string key = CanonicalKey(pruned);
        // Recorded before StoreSolution runs, so a refused board is not tried again in a mirrored
        // form.
        if (!seen.insert(key).second) {
            continue;
        }
        Candidate c;
        c.moves = sol.moves;
        c.level = pruned;
        std::string why;
        if (!StoreSolution(c.level, c.moves, &why)) {
            if (progress) {
                progress("refused by the real board (" + why + "):\n" + DrawBoard(pruned));
            }
            continue;
        }
        // Unlike CountPieces, this leaves out frame and room, so a board is not charged for what
        // it was given.
        c.pieces =
            static_cast<int>(std::count_if(pruned.tiles.begin(), pruned.tiles.end(), [&](const LevelTile& t) {
                return Fixed(t.type) && !(o.frame && OnFrame(t)) && !InRoom(o, t);
            }));
        c.surprising = SurprisingMoves(pruned, c.moves);
        const double tidy = Tidiness(pruned);
        // 8 moves, 5 pieces, 2 surprising moves and half the walls leaning give 8 - 3 + 3 + 1 + 1
        // = 10.
        c.score = static_cast<double>(c.moves.size()) - 0.6 * c.pieces + (c.surprising > 0 ? 3.0 : 0.0) +
                  (c.surprising > 1 ? 1.0 : 0.0) + 2.0 * tidy;
        c.why = std::to_string(c.surprising) + " surprising, tidy " +
                std::to_string(static_cast<int>(tidy * 100)) + "%";
        if (progress) {
            progress("try " + std::to_string(attempt + 1) + ": " + std::to_string(c.moves.size()) +
                     " moves, " + std::to_string(c.pieces) + " pieces");
        }
        found.push_back(std::move(c));
    }
    // Equal scores keep the order in which they were found, and the cut to `count` comes after the
    // sort so that it takes the lowest scores.
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    if (static_cast<int>(found.size()) > o.count) {
        found.resize(static_cast<size_t>(o.count));
    }
    return found;
}

}  // namespace level_author
