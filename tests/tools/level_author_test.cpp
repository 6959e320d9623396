/*
 * Checks the level-making tools on boards typed as text, and plays what they find on the puzzle's
 * own board as well, so that an error in the solver's model cannot confirm itself. Solve searches
 * on the model; its moves go to ReplayOnBoard or, through StoreSolution, into the level document.
 * PlayBoth takes the model and the real board through the same moves in step, on random boards and
 * on a recorded game. The last tests judge dust and secrets, first on one level and then over a
 * campaign folder on disk.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "board_text.h"
#include "campaign.h"
#include "puzzle/board/headless_board.h"
#include "search.h"
#include "secrets.h"
#include "sim.h"
#include "solver.h"

namespace level_author {
namespace {

using puzzle::East;
using puzzle::North;
using puzzle::South;
using puzzle::West;

// Rows of a drawing after the first ones are empty floor.
puzzle::LevelDocument Board(std::string text) {
    // Rows are counted by their line ends, so the last row given must have one too.
    int rows = 0;
    for (char c : text) {
        rows += c == '\n' ? 1 : 0;
    }
    for (; rows < puzzle::kRows; ++rows) {
        text += ". . . . . . .\n";
    }
    return ParseBoard(text);
}

// The shortest solution of small boards, one idea each.
TEST(LevelAuthorTest, SolverFindsTheShortestSolution) {
    struct Case {
        const char* what;
        const char* board;
        // 0 leaves the number of moves open: a solution must exist and replay, whatever its
        // length.
        int moves;
        bool dust;
    };
    // In the second board red slides East from 1,1 to 4,1, stopped by the wall at 5,1, then South
    // onto its target at 4,2: two moves. In the third it needs a second move East because the dust
    // at 2,0 holds it first.
    const Case cases[] = {
        {"one slide onto the target", "r . . . R . #\n", 1, false},
        {"a wall to stop against, then down",
         "# # # # # # #\n"
         "# r . . . # #\n"
         "# . . . R . #\n"
         "# # # # # # #\n",
         2, false},
        {"a soap stops on dust first", "r . d . R . #\n", 2, true},
        {"a soap beside a roll cannot push it",
         "# # # # # # #\n# r o . R . #\n# . . . . . #\n# # # # # # #\n", 0, false},
        {"two soaps, one is the other's wall",
         "# # # # # # #\n"
         "# r . . . . #\n"
         "# . . . . . #\n"
         "# b . . R B #\n"
         "# # # # # # #\n",
         4, false},
        {"a one-way tile turns the soap",
         "# # # # # # #\n# r . > . . #\n# . . . . . #\n# . . . R . #\n# # # # # # #\n", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const puzzle::LevelDocument level = Board(c.board);
        const Solution s = Solve(level);
        ASSERT_TRUE(s.found);
        if (c.moves > 0) {
            EXPECT_EQ(static_cast<int>(s.moves.size()), c.moves) << MovesLine(s.moves);
        }
        // An implication: where dust is set the solution must have cleared it, and where it is not
        // the two sides are equal whatever the solver says.
        EXPECT_EQ(s.dustCleared, c.dust || s.dustCleared);
        const Replay r = ReplayOnBoard(level, s.moves);
        EXPECT_TRUE(r.solved) << r.Describe() << "\n" << MovesLine(s.moves);
    }
}

TEST(LevelAuthorTest, AnUnsolvableBoardHasNoSolution) {
    // Walls shut red in on three sides and North leads off the board.
    const Solution s = Solve(Board("# r # . . R #\n# # # . . . #\n"));
    EXPECT_FALSE(s.found);
}

TEST(LevelAuthorTest, MirrorImagesShareOneCanonicalForm) {
    const puzzle::LevelDocument level = Board(
        "# # . . . . .\n"
        "r . > . B>5 . .\n"
        "T . . . . . R\n"
        ". . . . T . H\n"
        "# # # # # # #\n");
    // The > tile and the B>5 piece have a direction, so a flip must turn what it moves; flipping
    // the cells alone would give other keys.
    const std::string key = CanonicalKey(level);
    EXPECT_EQ(CanonicalKey(Mirror(level, true, false)), key);
    EXPECT_EQ(CanonicalKey(Mirror(level, false, true)), key);
    EXPECT_EQ(CanonicalKey(Mirror(level, true, true)), key);
    puzzle::LevelDocument moved = level;
    moved.tiles[0].x = 3;
    EXPECT_NE(CanonicalKey(moved), key);
    // A mirrored board plays its mirrored solution.
    const Solution s = Solve(level);
    ASSERT_TRUE(s.found);
    puzzle::LevelDocument solved = level;
    // Stored before the flip, since Mirror has to turn the moves along with the board.
    ASSERT_TRUE(StoreSolution(solved, s.moves));
    const puzzle::LevelDocument mirrored = Mirror(solved, true, false);
    EXPECT_TRUE(ReplayOnBoard(mirrored, MovesOf(*mirrored.solution)).solved);
}

TEST(LevelAuthorTest, NeedlessPiecesAreDropped) {
    // The wall at the far right changes nothing; the one that stops the soap stays.
    const puzzle::LevelDocument level = Board(
        "r . . # . . #\n"
        ". . R . . . .\n");
    Solution s;
    // Red slides East to 2,0 against the wall at 3,0 and then South to its target, so that wall is
    // needed and the one at 6,0 is not. The solution comes back in s.
    const puzzle::LevelDocument pruned = DropNeedless(level, SolveOptions{}, s);
    ASSERT_TRUE(s.found);
    EXPECT_EQ(s.moves.size(), 2u);
    EXPECT_EQ(DrawBoard(pruned), DrawBoard(Board("r . . # . . .\n. . R . . . .\n")));
    // A kept frame stays even where it changes nothing.
    Solution framed;
    const puzzle::LevelDocument kept = DropNeedless(level, SolveOptions{}, framed, OnFrame);
    EXPECT_EQ(DrawBoard(kept), DrawBoard(level));
}

TEST(LevelAuthorTest, AStoredSolutionReplaysAndAWrongOneIsRefused) {
    puzzle::LevelDocument level = Board("r . . . R . #\n");
    // The third value of a move is the soap's colour, 0 for red. A refused solution must leave the
    // level as it was, without one.
    EXPECT_FALSE(StoreSolution(level, {{puzzle::Position(0, 0), South, 0}}));
    EXPECT_FALSE(level.solution.has_value());
    ASSERT_TRUE(StoreSolution(level, {{puzzle::Position(0, 0), East, 0}}));
    const auto parsed = puzzle::LevelDocument::Parse(level.ToText(true), true);
    ASSERT_TRUE(parsed);
    ASSERT_TRUE(parsed.document->solution);
    EXPECT_TRUE(ReplayOnBoard(*parsed.document, MovesOf(*parsed.document->solution)).solved);
}

// Plays one move on the model and on the real board and compares what they show; false once the
// level has ended (solved or failed) or they differ.
bool PlayBoth(Sim& sim, puzzle::HeadlessBoard& real, const Move& move, const std::string& text,
              const std::vector<Move>& played) {
    sim.Move(move.cell, move.direction);
    const bool moved = real.Move(move.cell, move.direction);
    EXPECT_TRUE(moved) << text << MovesLine(played);
    // The real board moves over time and must come to rest before its state means anything.
    real.RunUntilRest();
    const auto state = real.State();
    EXPECT_EQ(sim.Failed(), state.failed) << text << MovesLine(played);
    // A failed level is over, so only the failure itself is compared and not the cells it left
    // behind.
    if (!moved || state.failed || sim.Failed()) {
        return false;
    }
    std::vector<puzzle::Position> cellsNow;
    for (const auto& p : state.soaps) {
        cellsNow.push_back(p.cell);
    }
    EXPECT_EQ(sim.SoapCells(), cellsNow) << text << MovesLine(played);
    EXPECT_EQ(sim.Solved(), state.solved) << text << MovesLine(played);
    EXPECT_EQ(sim.DustLeft(), state.dust) << text << MovesLine(played);
    EXPECT_EQ(sim.SecretFound(), state.secret) << text << MovesLine(played);
    // One difference ends the game: every later move would start from two different boards.
    return !::testing::Test::HasFailure() && !state.solved;
}

// A random board with every kind of piece, drawn as text.
std::string RandomBoard(std::mt19937& rng, int board) {
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    // The pick is even over 16 entries, so the three plain walls come up 3 times in 16. The length
    // is written again where the pieces are drawn and must change with this list.
    const char* pieces[] = {"#", "#", "#", "#r", "#b", "o", "d", "*", ">", "<", "^", "v", "h", "H", "R", "B"};
    std::vector<std::vector<std::string>> cells(puzzle::kRows,
                                                std::vector<std::string>(puzzle::kColumns, "."));
    auto put = [&](const std::string& token) {
        // Only an empty cell is filled, and after 20 misses the piece is left out. This keeps a
        // crowded board from looping forever, at the price of boards with fewer pieces.
        for (int i = 0; i < 20; ++i) {
            const int x = pick(puzzle::kColumns);
            const int y = pick(puzzle::kRows);
            if (cells[y][x] == ".") {
                cells[y][x] = token;
                return;
            }
        }
    };
    // Every third board, number 0 among them, stays open at its edges.
    if (board % 3 != 0) {
        // A frame of walls with a gap or two, so that fewer soaps slide off at once.
        for (int x = 0; x < puzzle::kColumns; ++x) {
            cells[0][x] = cells[puzzle::kRows - 1][x] = "#";
        }
        for (int y = 0; y < puzzle::kRows; ++y) {
            cells[y][0] = cells[y][puzzle::kColumns - 1] = "#";
        }
        cells[pick(puzzle::kRows)][0] = ".";
        cells[0][pick(puzzle::kColumns)] = ".";
    }
    // The soaps come after the frame, which would overwrite them, and before the other pieces, so
    // that they find room.
    put("r");
    put("b");
    put(pick(2) == 0 ? "y" : "o");
    for (int i = 0; i < 14; ++i) {
        put(pieces[pick(16)]);
    }
    if (pick(3) == 0) {
        put("T");
        put("T");
    }
    if (pick(3) == 0) {
        put(pick(2) == 0 ? "B>6" : "Bv8");
    }
    std::string text;
    for (const auto& row : cells) {
        for (const auto& c : row) {
            text += c + " ";
        }
        text += "\n";
    }
    return text;
}

// Random moves on random boards; answers the moves compared.
int CompareOnRandomBoards(uint32_t seed, int boards) {
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    int compared = 0;
    for (int board = 0; board < boards && !::testing::Test::HasFailure(); ++board) {
        const std::string text = RandomBoard(rng, board);
        const puzzle::LevelDocument level = ParseBoard(text);
        Sim sim(level);
        puzzle::HeadlessBoard real(level);
        real.RunUntilRest();
        std::vector<Move> played;
        for (int m = 0; m < 12; ++m) {
            const auto soaps = sim.SoapCells();
            const int s = pick(static_cast<int>(soaps.size()));
            // Noted before it is played, so that a failure message includes the move that caused
            // it.
            played.push_back({soaps[s], static_cast<puzzle::Direction>(pick(4)), sim.SoapColor(s)});
            ++compared;
            if (!PlayBoth(sim, real, played.back(), text, played)) {
                break;
            }
        }
    }
    return compared;
}

// The model the solver searches with against the real board, move by move.
TEST(LevelAuthorTest, TheModelPlaysLikeTheRealBoard) {
    // A fixed seed repeats the same boards with the same standard library. Of at most 600 * 12 =
    // 7200 moves more than 1000 must be compared, or the games ended too early to show much.
    EXPECT_GT(CompareOnRandomBoards(7, 600), 1000);
}

// Boards on which the model once went its own way, with the moves that showed it.
TEST(LevelAuthorTest, TheModelPlaysLikeTheRealBoardWhereItOnceDidNot) {
    struct Case {
        const char* what;
        const char* board;
        std::vector<Move> moves;
    };
    // A move names the soap's cell, its direction and its colour: 0 red, 1 blue, 2 yellow. The
    // tenth moves blue, yet the level fails through yellow, which is dragged while another soap
    // moves.
    const Case cases[] = {
        {"a soap's passes count from its own latest move on, brush drags in others' moves included: "
         "the brush drags yellow West off 4,4 for the fourth time and the level restarts",
         "# # # # # . #\n"
         "# . . . . . #\n"
         "# . . > . # #\n"
         "# . . . # ^ #\n"
         "# . # > B>6 . #\n"
         "> . r . B . #\n"
         "# #r y B # # #\n"
         "# H b . # . #\n"
         "# # # # # # #\n",
         {{{2, 7}, East, 1},
          {{2, 6}, East, 2},
          {{3, 6}, North, 2},
          {{2, 5}, South, 0},
          {{4, 4}, West, 2},
          {{2, 7}, West, 0},
          {{1, 7}, East, 0},
          {{3, 7}, East, 1},
          {{3, 7}, North, 1},
          {{3, 6}, West, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const puzzle::LevelDocument level = ParseBoard(c.board);
        Sim sim(level);
        puzzle::HeadlessBoard real(level);
        real.RunUntilRest();
        std::vector<Move> played;
        for (const Move& m : c.moves) {
            played.push_back(m);
            if (!PlayBoth(sim, real, m, c.board, played)) {
                break;
            }
        }
        // PlayBoth answers false at the failure, but the move is already noted, so the sizes agree
        // only when the level lasts until the tenth. Without the last check, a model and a board
        // that both missed the failure would pass.
        EXPECT_EQ(played.size(), c.moves.size());
        EXPECT_TRUE(sim.Failed());
    }
}

}  // namespace
}  // namespace level_author

namespace level_author {
namespace {

// A secret on a free cell costs what its detour costs; the picker takes a real detour, and a dust
// piece goes where the stored solution stops anyway.
TEST(LevelAuthorTest, SecretsArePlacedOnADetourAndDustWhereTheSolutionStops) {
    puzzle::LevelDocument level = Board(
        "# # # # # # #\n"
        "# r . . . . #\n"
        "# . . . . . #\n"
        "# . . . . R #\n"
        "# # # # # # #\n");
    // Red goes East to 5,1 and South to 5,3. QuietDustCells reads these stops from the level, so
    // the solution must be stored first.
    ASSERT_TRUE(StoreSolution(level, Solve(level).moves));
    const std::vector<puzzle::Position> quiet = QuietDustCells(level);
    ASSERT_FALSE(quiet.empty());
    EXPECT_EQ(quiet.front(), puzzle::Position(5, 1)) << "where red stops before it drops home";
    level = WithDustAt(level, quiet.front());

    const SecretStudy study = StudySecrets(level, 10, 2);
    ASSERT_TRUE(study.dustOnly.found);
    EXPECT_EQ(study.dustOnly.moves.size(), 2u);
    const int pick = PickSecret(level, study, 10);
    ASSERT_GE(pick, 0);
    const SecretOption& o = study.options[static_cast<size_t>(pick)];
    EXPECT_GT(o.full.moves.size(), study.dustOnly.moves.size()) << "a detour, not a cell on the way";
    const puzzle::LevelDocument placed = WithSecretAt(level, o.cell);
    const Replay r = ReplayOnBoard(placed, o.full.moves);
    EXPECT_TRUE(r.solved && r.dust == 0 && r.secret) << r.Describe();
    const int onTheWay = PickSecret(level, study, 2);
    ASSERT_GE(onTheWay, 0) << "with no room for a detour, a cell on the way is the last resort";
    EXPECT_EQ(study.options[static_cast<size_t>(onTheWay)].full.moves.size(), 2u);
}

// The campaign check judges each level's dust and secret, and 1-2 by its tutorial's needs.
TEST(LevelAuthorTest, TheCheckHoldsEveryLevelToTheDustAndSecretRules) {
    const auto dir = std::filesystem::temp_directory_path() / "level_author_check_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "1");
    auto write = [&](const std::string& name, puzzle::LevelDocument level) {
        ASSERT_TRUE(StoreSolution(level, Solve(level).moves)) << name;
        std::ofstream(dir / "1" / name) << level.ToText(true);
    };
    auto failures = [&]() {
        std::vector<std::string> lines;
        std::istringstream text(CheckCampaign(dir).text);
        for (std::string line; std::getline(text, line);) {
            const std::string level = line.substr(5, 3);
            // In a line such as FAIL 1-3 the three characters from place 5 are the level. Only
            // neighbouring lines for one level are merged; the order of the report is kept.
            if (line.starts_with("FAIL 1-") && (lines.empty() || lines.back() != level)) {
                lines.push_back(level);
            }
        }
        return lines;
    };
    // The secret on the way South from the dust, and no way round the dust.
    const char* kRoom =
        ". . . . . . .\n"
        "# # # # # # #\n"
        "# r . d . . #\n"
        "# . . . . . #\n"
        "# . . %c . . #\n"
        "# . . . . . #\n"
        "# . # . . R #\n"
        "# # # # # # #\n";
    char good[256];
    // Red goes East from 1,2, stops on the dust at 3,2 and, going South, crosses the secret put at
    // 3,4. Eight rows of 14 characters and the final zero take 113 bytes of the 256.
    std::snprintf(good, sizeof good, kRoom, '*');
    write("02.xml", ParseBoard(good));
    // No secret at all.
    write("03.xml", Board("# # # # # # #\n# r . d . . #\n# . . . . R #\n# # # # # # #\n"));
    EXPECT_EQ(failures(), (std::vector<std::string>{"1-3"}));

    // The secret found before the dust: the tutorial's move South would find nothing.
    write("02.xml", ParseBoard(". . . . . . .\n"
                               "# # # # # # #\n"
                               "# r . d . . #\n"
                               "# * . . . . #\n"
                               "# . . . . . #\n"
                               "# . . . . . #\n"
                               "# . # . . R #\n"
                               "# # # # # # #\n"));
    EXPECT_EQ(failures(), (std::vector<std::string>{"1-3", "1-2"})) << "levels first, then the teaching";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace level_author
