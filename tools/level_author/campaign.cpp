/*
 * Judges a folder of levels as one campaign and returns the verdict as text with a flag.
 * CheckCampaign reads the files in chapter and level order, replays each stored solution and keeps
 * the level and its length in maps keyed by chapter and level. Later passes work from those maps:
 * the order in which pieces are introduced, the special rules of 1-1 and 1-2, then averages for a
 * chapter and totals for the campaign. A broken rule is added to the report and the run goes on,
 * so one run can list failures of many levels.
 */
#include "campaign.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include "secrets.h"
#include "solver.h"

namespace level_author {

namespace fs = std::filesystem;
using puzzle::LevelDocument;
using puzzle::LevelTile;
using puzzle::TileType;

namespace {
/// A chapter's longest level comes within this many moves of its upper figure.
constexpr int kLongestSlack = 4;
/// Dust pieces a level holds.
constexpr int kLeastDust = 1;
// Both bounds are inclusive: 1 and 8 pieces pass, 0 and 9 fail.
constexpr int kMostDust = 8;
/// Levels whose quickest way to the targets is shorter than their perfect result.
constexpr int kLeastPerfectPuzzles = 80;
/// Secrets the whole campaign earns: every level's but the first's, which earns nothing.
constexpr int kSecretsEarned = 99;
/// Every edition and frame rate a stored solution is replayed in.
constexpr BoardRun kRuns[] = {{false, 60}, {false, 30}, {true, 60}, {true, 30}};

int Count(const LevelDocument& d, const std::function<bool(const LevelTile&)>& f) {
    return static_cast<int>(std::count_if(d.tiles.begin(), d.tiles.end(), f));
}
// Looks at the type alone, so soaps of different colours count together and a plain wall counts as
// a ColorWall.
int CountType(const LevelDocument& d, TileType t) {
    return Count(d, [t](const LevelTile& x) { return x.type == t; });
}
// Plain and coloured walls share one tile type; a negative colour marks the plain one, so the type
// alone cannot tell them apart.
bool HasColourWall(const LevelDocument& d) {
    return Count(d, [](const LevelTile& t) { return t.type == TileType::ColorWall && t.color >= 0; }) > 0;
}

/// A piece of teaching: the level that introduces something, and how to see it on a board.
struct Introduction {
    // Chapter and level count from 1 and together form the key under which CheckCampaign looks the
    // level up.
    int chapter;
    int level;
    const char* what;
    // Run on the introducing level, where it must hold, and on the levels before it, where it must
    // not.
    std::function<bool(const LevelDocument&)> has;
};

// The table is built on the first call and then shared by reference. A level may have several
// rows, as 1-2 and 4-1 do, and each row is judged on its own.
const std::vector<Introduction>& Introductions() {
    static const std::vector<Introduction> list = {
        {1, 2, "dust", [](const LevelDocument& d) { return CountType(d, TileType::Dust) > 0; }},
        {1, 2, "the secret", [](const LevelDocument& d) { return CountType(d, TileType::Star) > 0; }},
        {1, 4, "a second soap", [](const LevelDocument& d) { return CountType(d, TileType::Soap) >= 2; }},
        {1, 5, "the paper roll", [](const LevelDocument& d) { return CountType(d, TileType::TPaper) > 0; }},
        {2, 1, "one-way tiles", [](const LevelDocument& d) { return CountType(d, TileType::OneWay) > 0; }},
        {2, 2, "rolls with one-way tiles",
         [](const LevelDocument& d) {
             // Only the pairing is new in 2-2, since rolls come in at 1-5 and one-way tiles at
             // 2-1. Both must be present, so a 2-1 that also held a roll would be reported as
             // showing the pair too early.
             return CountType(d, TileType::OneWay) > 0 && CountType(d, TileType::TPaper) > 0;
         }},
        {3, 1, "colour walls", HasColourWall},
        {4, 1, "holes", [](const LevelDocument& d) { return CountType(d, TileType::Hole) > 0; }},
        {4, 1, "the teleport", [](const LevelDocument& d) { return CountType(d, TileType::Teleport) > 0; }},
        {5, 1, "brushes", [](const LevelDocument& d) { return CountType(d, TileType::Brush) > 0; }},
    };
    return list;
}

std::string Name(int chapter, int level) {
    return std::to_string(chapter) + "-" + std::to_string(level);
}

/// A cell that holds two pieces, as "x,y"; empty when there is none.
std::string SharedCell(const LevelDocument& level) {
    std::set<std::pair<int, int>> seen;
    // The insert fails on a cell already in the set, which ends the search at the first repeat; a
    // level with several shared cells is reported with one of them.
    for (const puzzle::Position& p : OccupiedCells(level)) {
        if (!seen.insert({p.x, p.y}).second) {
            return std::to_string(p.x) + "," + std::to_string(p.y);
        }
    }
    return {};
}

// A file that cannot be opened gives an empty string here instead of an exception; CheckCampaign
// tests that the path exists before it calls this.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

namespace {
/// 1-2 teaches the dust and the secret with the tutorial's script: one red soap and one dust
/// piece; no way to the target without stopping on the dust; then a move South from the dust
/// finds the secret, and that move does not yet solve the level.
void CheckSecondLevel(const LevelDocument& level, const std::function<void(const std::string&)>& fail) {
    const auto soap = std::find_if(level.tiles.begin(), level.tiles.end(),
                                   [](const LevelTile& t) { return t.type == TileType::Soap; });
    // The soap count has to be tested first: without a soap the iterator is the end of the list
    // and must not be read. Passing this test also guarantees the dust piece that is looked up
    // further down.
    if (CountType(level, TileType::Soap) != 1 || soap->color != 0 || CountType(level, TileType::Dust) != 1) {
        fail("1-2: one red soap and one dust piece");
        return;
    }
    // Dust and secret are not asked for, because a way that must keep off the dust cannot also be
    // required to clean it.
    SolveOptions around;
    around.wantDust = around.wantSecret = false;
    around.avoidDust = true;
    const Solution without = Solve(level, around);
    // A search that was cut off counts as a failure too: it has not proven that no way around the
    // dust exists.
    if (without.found || without.cutOff) {
        fail("1-2: can be solved without stopping on the dust");
    }
    // The pass over the single levels has already reported a missing solution.
    if (!level.solution) {
        return;
    }
    const auto dust = std::find_if(level.tiles.begin(), level.tiles.end(),
                                   [](const LevelTile& t) { return t.type == TileType::Dust; });
    const std::vector<Move> moves = MovesOf(*level.solution);
    // States and moves share an index: states[i] is the board after moves[i]. If the last dust
    // goes with moves[2], cleaned is 2 and south is 3, so moves[3] must be the move South that
    // finds the secret.
    const auto states = StatesOnBoard(level, moves);
    size_t cleaned = 0;
    while (cleaned < states.size() && states[cleaned].dust != 0) {
        ++cleaned;
    }
    const size_t south = cleaned + 1;
    // The range test comes first and guards the lookups after it. It also catches a solution that
    // never cleans the dust, where cleaned stops at states.size(), and one that ends with the
    // cleaning move.
    if (south >= states.size() || moves[south].direction != puzzle::South ||
        moves[south].cell != dust->Cell() || states[cleaned].secret || !states[south].secret ||
        states[south].solved) {
        fail(
            "1-2: the stored solution should clean the dust, then find the secret by a move South "
            "from it that does not yet solve the level");
    }
}
}  // namespace

// The chapter is clamped before it picks a row, so 0 gives the figures of chapter 1 and 9 those of
// chapter 5. The table needs one row for each of the kChapters chapters.
ChapterRange RangeOf(int chapter) {
    static constexpr ChapterRange kRanges[] = {{2, 14}, {3, 18}, {3, 22}, {3, 26}, {3, 30}};
    return kRanges[std::clamp(chapter, 1, kChapters) - 1];
}

// For chapter 3 the type is not enough to recognise a colour wall, which is why UsesChapter treats
// that chapter apart. Chapter 1 and numbers outside the range give an empty list.
std::vector<TileType> ChapterKinds(int chapter) {
    switch (chapter) {
        case 2:
            return {TileType::OneWay};
        case 3:
            return {TileType::ColorWall};
        case 4:
            return {TileType::Hole, TileType::Teleport};
        case 5:
            return {TileType::Brush};
        default:
            return {};
    }
}

bool UsesChapter(const LevelDocument& level, int chapter) {
    // Going by type here would let a level with nothing but plain walls pass as a chapter 3 level.
    if (chapter == 3) {
        return HasColourWall(level);
    }
    const std::vector<TileType> kinds = ChapterKinds(chapter);
    if (kinds.empty()) {
        return true;
    }
    // One kind is enough: a chapter 4 level with a hole and no teleport passes.
    return std::any_of(kinds.begin(), kinds.end(), [&](TileType k) { return CountType(level, k) > 0; });
}

CampaignReport CheckCampaign(const fs::path& dir) {
    CampaignReport report;
    // Clears ok, which nothing sets back to true, and returns to the caller. Whether a level's
    // remaining checks still make sense is decided at each call by a continue.
    auto fail = [&](const std::string& line) {
        report.ok = false;
        report.text += "FAIL " + line + "\n";
    };
    // Leaves ok alone, so pending lines and statistics do not turn the result into a failure.
    auto note = [&](const std::string& line) { report.text += line + "\n"; };

    // Every level present, in campaign order.
    std::map<std::pair<int, int>, LevelDocument> levels;
    // Holds the levels that have a stored solution, even one the board rejects. Whether a chapter
    // is complete is judged by this map, not by the files found.
    std::map<std::pair<int, int>, int> lengths;
    std::map<std::pair<int, int>, int> quickest;
    int perfectPuzzles = 0;
    int secretsEarned = 0;
    for (int c = 1; c <= kChapters; ++c) {
        for (int l = 1; l <= kLevelsPerChapter; ++l) {
            char file[16];
            // Level files are padded to two digits and chapter folders are not: level 3 of chapter
            // 2 is 2/03.xml.
            std::snprintf(file, sizeof file, "%02d.xml", l);
            const fs::path path = dir / std::to_string(c) / file;
            // A missing file is no failure, so a campaign can be checked while it grows; the gap
            // shows up later as a pending chapter.
            if (!fs::exists(path)) {
                continue;
            }
            const std::string name = Name(c, l);
            const auto parsed = LevelDocument::Parse(ReadFile(path), true);
            if (!parsed) {
                fail(name + ": " + parsed.error);
                continue;
            }
            const LevelDocument& level = *parsed.document;
            // Stored before the solution is looked at, so the rules about introductions and soaps
            // still see the pieces of a level whose solution is missing or broken.
            levels[{c, l}] = level;
            if (!level.solution || level.solution->steps.empty()) {
                fail(name + ": no stored solution");
                continue;
            }
            const std::vector<Move> moves = MovesOf(*level.solution);
            const Replay r = ReplayOnBoard(level, moves);
            const int n = static_cast<int>(level.solution->steps.size());
            lengths[{c, l}] = n;
            // A refused index of 0 or more points at a move the board did not take. Such a
            // solution fails even if the board ends solved, and the level's remaining checks are
            // skipped.
            if (!r.solved || r.refused >= 0) {
                fail(name + ": the stored solution on the real board: " + r.Describe());
                continue;
            }
            // The same moves give the same result in both editions at both frame rates: nothing
            // hangs on an animation's length.
            for (const BoardRun& run : kRuns) {
                const Replay other = ReplayOnBoard(level, moves, run);
                // The descriptions are compared, so a difference counts when Describe shows it. A
                // mismatch does not end the loop; one level can fail in several of the four runs.
                if (other.Describe() != r.Describe()) {
                    fail(name + ": " + (run.console ? "console" : "phone") + " at " +
                         std::to_string(run.fps) + " fps: " + other.Describe() + ", not " + r.Describe());
                }
            }
            const int dust = CountType(level, TileType::Dust);
            if (dust < kLeastDust || dust > kMostDust) {
                fail(name + ": " + std::to_string(dust) + " dust pieces, not " + std::to_string(kLeastDust) +
                     " to " + std::to_string(kMostDust));
            }
            if (CountType(level, TileType::Star) != 1) {
                fail(name + ": " + std::to_string(CountType(level, TileType::Star)) + " secrets, not one");
            }
            if (const std::string shared = SharedCell(level); !shared.empty()) {
                fail(name + ": two pieces on " + shared);
            }
            // The replay and the flags saved in the document must both report a perfect result;
            // flags left over from an earlier board are caught even when the moves still work.
            if (r.dust != 0 || !r.secret || !level.solution->allDustCleared ||
                !level.solution->allSecretFound) {
                fail(name + ": the stored solution ends " + r.Describe() +
                     ", not with all dust and the secret");
            }
            // With 1-1 left out, a full campaign reaches 5 x 20 - 1 = 99, the figure in
            // kSecretsEarned.
            if (r.secret && !(c == 1 && l == 1)) {
                ++secretsEarned;
            }
            const ChapterRange range = RangeOf(c);
            if (n < range.minMoves || n > range.maxMoves) {
                fail(name + ": " + std::to_string(n) + " moves, outside " + std::to_string(range.minMoves) +
                     " to " + std::to_string(range.maxMoves));
            }
            if (c >= 2 && !UsesChapter(level, c)) {
                fail(name + ": does not use what chapter " + std::to_string(c) + " brings in");
            }
            // No shorter way to the perfect result: the hint teaches the stored line.
            SolveOptions o;
            // The limit leaves room only for strictly shorter ways: with 7 stored moves the search
            // stops at 6.
            o.maxMoves = n - 1;
            o.maxStates = 1'000'000;
            const Solution shorter = Solve(level, o);
            // The solver's answer counts only when the real board confirms it.
            if (shorter.found && ReplayOnBoard(level, shorter.moves).solved) {
                fail(name + ": " + std::to_string(n) + " stored moves, but " +
                     std::to_string(shorter.moves.size()) + " moves solve it");
            }
            // The quickest way to the targets, dust and secret left: a perfect result is a puzzle
            // of its own when it is shorter.
            SolveOptions plain = o;
            // Copied from the search above, so the limit of n - 1 still holds and whatever is
            // found is shorter than the stored line. With 7 stored moves, a way of 5 makes the
            // level a puzzle of its own; if none is found, the note says "the same".
            plain.wantDust = plain.wantSecret = false;
            const Solution quick = Solve(level, plain);
            const bool quicker = quick.found && ReplayOnBoard(level, quick.moves).solved;
            perfectPuzzles += quicker ? 1 : 0;
            quickest[{c, l}] = quicker ? static_cast<int>(quick.moves.size()) : n;
            note(name + ": " + std::to_string(n) + " moves, " + r.Describe() + ", quickest way " +
                 (quicker ? std::to_string(quick.moves.size()) : std::string("the same")) +
                 (shorter.cutOff || quick.cutOff ? " (shortest not proven)" : ""));
        }
    }

    // What each level introduces comes first there.
    for (const Introduction& in : Introductions()) {
        const auto at = levels.find({in.chapter, in.level});
        // Without the introducing level the row is only noted as pending, and earlier levels are
        // not searched for the piece either.
        if (at == levels.end()) {
            note("pending " + Name(in.chapter, in.level) + ": brings in " + in.what);
            continue;
        }
        if (!in.has(at->second)) {
            fail(Name(in.chapter, in.level) + ": should bring in " + in.what);
        }
        for (const auto& [key, level] : levels) {
            // The first level's dust and secret lie on its only way and ask nothing (below).
            const bool firstLevelsOwn = key == std::make_pair(1, 1) && in.chapter == 1 && in.level == 2;
            // Pairs compare by chapter first and level second, so 1-20 comes before 2-1. The
            // exemption covers just the dust and the secret; a second soap in 1-1 still fails.
            if (key < std::make_pair(in.chapter, in.level) && in.has(level) && !firstLevelsOwn) {
                fail(Name(key.first, key.second) + ": shows " + in.what + " before " +
                     Name(in.chapter, in.level));
            }
        }
    }
    if (const auto first = levels.find({1, 1}); first != levels.end()) {
        // 1-1 brings in the swipe, the wall and the target only: its one dust piece and its
        // secret lie on the quickest way, so the hint that plays it takes them on the way.
        const LevelDocument& level = first->second;
        // A list of what is allowed, so a new tile type is refused in 1-1 until it is added here.
        // Walls pass only without a colour.
        const bool plain = std::all_of(level.tiles.begin(), level.tiles.end(), [](const LevelTile& t) {
            return t.type == TileType::Soap || t.type == TileType::Target || t.type == TileType::Dust ||
                   t.type == TileType::Star || (t.type == TileType::ColorWall && t.color < 0);
        });
        if (!plain || CountType(level, TileType::Soap) != 1 || CountType(level, TileType::Dust) != 1) {
            fail("1-1: one soap, walls, a target, one dust piece and the secret only");
        }
        SolveOptions quick;
        // The solver is not told to collect anything. If the replay still ends with the dust gone
        // and the secret found, they lie on the way it chose.
        quick.wantDust = quick.wantSecret = false;
        const Solution way = Solve(level, quick);
        const Replay onWay = way.found ? ReplayOnBoard(level, way.moves) : Replay{};
        if (!onWay.solved || onWay.dust != 0 || !onWay.secret ||
            (level.solution && way.moves.size() != level.solution->steps.size())) {
            fail("1-1: its dust and secret should lie on its quickest way, which gives " + onWay.Describe());
        }
    }
    if (const auto second = levels.find({1, 2}); second != levels.end()) {
        CheckSecondLevel(second->second, fail);
    }
    bool thirdSoap = false;
    for (const auto& [key, level] : levels) {
        const bool three = CountType(level, TileType::Soap) >= 3;
        if (three && key.first < 3) {
            fail(Name(key.first, key.second) + ": a third soap before chapter 3");
        }
        // A third soap in 3-1 is allowed but does not count towards the rule; it has to appear in
        // 3-2 or later.
        thirdSoap = thirdSoap || (three && key.first == 3 && key.second > 1);
    }

    // Rules over whole chapters.
    bool complete = true;
    for (int c = 1; c <= kChapters; ++c) {
        std::vector<int> n;
        for (int l = 1; l <= kLevelsPerChapter; ++l) {
            if (const auto it = lengths.find({c, l}); it != lengths.end()) {
                n.push_back(it->second);
            }
        }
        // Besides holding back the rules, this keeps the steps of five from either end below
        // inside the list.
        if (static_cast<int>(n.size()) < kLevelsPerChapter) {
            complete = false;
            note("pending chapter " + std::to_string(c) + ": " + std::to_string(n.size()) + " of " +
                 std::to_string(kLevelsPerChapter) + " levels");
            continue;
        }
        // The list is in level order, so these are levels 1 to 5 and 16 to 20. If the first five
        // average 3.0, the last five must reach 6.0; exactly twice is enough.
        const double first = std::accumulate(n.begin(), n.begin() + 5, 0.0) / 5;
        const double last = std::accumulate(n.end() - 5, n.end(), 0.0) / 5;
        if (last < 2 * first) {
            fail("chapter " + std::to_string(c) + ": its last five average " + std::to_string(last) +
                 " moves, less than twice its first five (" + std::to_string(first) + ")");
        }
        const int longest = *std::max_element(n.begin(), n.end());
        // Chapter 1 allows up to 14 moves, so its longest level needs at least 14 - 4 = 10.
        if (longest < RangeOf(c).maxMoves - kLongestSlack) {
            fail("chapter " + std::to_string(c) + ": its longest level has " + std::to_string(longest) +
                 " moves, not within " + std::to_string(kLongestSlack) + " of " +
                 std::to_string(RangeOf(c).maxMoves));
        }
        note("chapter " + std::to_string(c) + ": first five average " + std::to_string(first) +
             ", last five " + std::to_string(last) + ", longest " + std::to_string(longest));
    }
    if (complete) {
        if (!thirdSoap) {
            fail("chapter 3 never brings in a third soap");
        }
        // The set keeps each colour once, however many levels use it.
        std::set<int> colours;
        for (const auto& [key, level] : levels) {
            for (const LevelTile& t : level.tiles) {
                if (t.type == TileType::Soap) {
                    colours.insert(t.color);
                }
            }
        }
        if (colours.size() < 5) {
            fail("the campaign shows " + std::to_string(colours.size()) + " of the five soap colours");
        }
        if (perfectPuzzles < kLeastPerfectPuzzles) {
            fail("the perfect result is a puzzle of its own in " + std::to_string(perfectPuzzles) +
                 " levels, fewer than " + std::to_string(kLeastPerfectPuzzles));
        }
        // A level whose replay failed was never counted, so it brings this total down as well.
        if (secretsEarned != kSecretsEarned) {
            fail("the campaign played through earns " + std::to_string(secretsEarned) + " secrets, not " +
                 std::to_string(kSecretsEarned));
        }
        note("the perfect result is a puzzle of its own in " + std::to_string(perfectPuzzles) +
             " levels; the campaign earns " + std::to_string(secretsEarned) + " secrets");
    } else {
        note("pending: the third soap of chapter 3 and the five colours are judged on the whole campaign");
    }
    report.text += report.ok ? "ok\n" : "failed\n";
    return report;
}

}  // namespace level_author
