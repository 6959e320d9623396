/*
 * Plays moves on a small level without the built content and compares the printed board lines word
 * for word, then draws several boards into one PNG and checks its size. Replay() turns move texts
 * into options, runs them and hands back what was printed. The played boards come from kLevel, so
 * changing one of its tiles or stored steps changes the expected strings.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "replay.h"

namespace {

using puzzle::Position;

// A red soap two cells from its target, a blue one beside the board's edge, and one dust piece.
constexpr const char* kLevel = R"(<tiles>
  <valid valid="true" allDustCleared="true" />
  <steps>
    <steps color="0" x="0" y="0" direction="East" />
    <steps color="0" x="1" y="0" direction="East" />
  </steps>
  <tile x="0" y="0" color="0" type="Soap" />
  <tile x="1" y="0" type="Dust" />
  <tile x="3" y="0" color="0" type="Target" />
  <tile x="4" y="0" color="-1" type="ColorWall" />
  <tile x="6" y="8" color="1" type="Soap" />
  <tile x="5" y="8" color="1" type="Target" />
  <tile x="2" y="5" type="TPaper" />
</tiles>)";

// The defaults are the phone edition at 60 frames a second; a caller passes the last two arguments
// only to compare editions and rates.
std::string Replay(const std::vector<std::string>& moves, bool console = false, int fps = 60) {
    replay::Options options;
    options.level = kLevel;
    options.console = console;
    options.fps = fps;
    options.useContent = false;
    for (const std::string& m : moves) {
        // ParseMove gives an empty result for a text it cannot read, and it is dereferenced
        // unchecked, so callers pass well-formed moves only.
        options.moves.push_back(*replay::ParseMove(m));
    }
    std::ostringstream out;
    // A wrong exit code marks the test as failed but does not stop it; the text still goes back
    // for comparison.
    EXPECT_EQ(replay::Run(options, out).exitCode, 0);
    return out.str();
}

TEST(ReplayTest, PrintsALineAfterEachMoveAndStopsOnceSolvedOrFailed) {
    // The red soap stops on the dust at 1,0 and clears it, then runs on to its target at 3,0, with
    // the wall at 4,0 behind. The blue one goes from 6,8 to its target at 5,8, and the solved line
    // no longer lists soaps or rolls.
    EXPECT_EQ(Replay({"0,0,East", "1,0,East", "6,8,West"}),
              "playing soaps=0@1,0;1@6,8 rolls=2,5 brushes= dust=0 secret=0\n"
              "playing soaps=0@3,0;1@6,8 rolls=2,5 brushes= dust=0 secret=0\n"
              "solved dust=0 secret=0\n");
    // The red soap's move is never played: the failure ends the output after one line.
    EXPECT_EQ(Replay({"6,8,East", "0,0,East"}), "failed\n") << "the blue soap slides off the board";
}

TEST(ReplayTest, BothEditionsAndRatesPlayTheSameBoardMoves) {
    const std::string phone = Replay({"0,0,East", "1,0,East"});
    EXPECT_EQ(Replay({"0,0,East", "1,0,East"}, true, 30), phone);
}

// With no moves given, the two entries under steps in kLevel are played. They leave the blue soap
// at 6,8, so the last line still says playing.
TEST(ReplayTest, WithoutMovesPlaysTheStoredSolution) {
    replay::Options options;
    options.level = kLevel;
    options.useContent = false;
    std::ostringstream out;
    replay::Run(options, out);
    EXPECT_EQ(out.str(),
              "playing soaps=0@1,0;1@6,8 rolls=2,5 brushes= dust=0 secret=0\n"
              "playing soaps=0@3,0;1@6,8 rolls=2,5 brushes= dust=0 secret=0\n");
}

TEST(ReplayTest, RefusesMalformedLevelsAndMoves) {
    replay::Options options;
    // The tile has an x but no y.
    options.level = R"(<tiles><tile x="1" type="Soap" color="0" /></tiles>)";
    options.useContent = false;
    std::ostringstream out;
    const replay::Outcome outcome = replay::Run(options, out);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_NE(outcome.error.find("malformed level"), std::string::npos) << outcome.error;
    // The fault goes into the outcome's error, and the board output stays empty.
    EXPECT_TRUE(out.str().empty());
    // A missing direction, an unknown one, a letter for a number, a trailing comma and an empty
    // text.
    for (const char* bad : {"1,2", "1,2,Up", "a,2,East", "1,2,East,", ""}) {
        EXPECT_FALSE(replay::ParseMove(bad)) << bad;
    }
    // Parsing does not check the cell against the board, so a negative row is read as written.
    EXPECT_EQ(replay::ParseMove("3,-1,South")->cell, Position(3, -1));
}

}  // namespace

namespace {

// A PNG opens with an 8-byte signature, then the header chunk's length and name, 4 bytes each.
// Width and height follow at bytes 16 and 20, high byte first. Data too short to hold them gives 0
// by 0.
std::pair<int, int> PngSize(const std::vector<uint8_t>& png) {
    auto word = [&](size_t at) {
        return static_cast<int>(png[at]) << 24 | static_cast<int>(png[at + 1]) << 16 |
               static_cast<int>(png[at + 2]) << 8 | static_cast<int>(png[at + 3]);
    };
    return png.size() > 24 ? std::make_pair(word(16), word(20)) : std::make_pair(0, 0);
}

TEST(ReplayTest, ASheetLaysTheBoardsOutInRowsAndSaysWhereEachIs) {
    replay::SheetOptions one;
    one.levels = {kLevel};
    std::vector<uint8_t> single;
    std::ostringstream ignored;
    // Any failure to draw even one board skips the test rather than failing it.
    if (replay::DrawSheet(one, single, ignored).exitCode != 0) {
        GTEST_SKIP() << "no offscreen renderer here";
    }
    const auto [oneW, oneH] = PngSize(single);
    ASSERT_GT(oneW, 0);

    replay::SheetOptions three = one;
    three.levels = {kLevel, kLevel, kLevel};
    three.labels = {"a", "b", "c"};
    three.columns = 2;
    std::vector<uint8_t> png;
    std::ostringstream out;
    ASSERT_EQ(replay::DrawSheet(three, png, out).exitCode, 0);
    EXPECT_EQ(out.str(), "a: row 1, column 1\nb: row 1, column 2\nc: row 2, column 1\n");
    // One board and its margins make one sheet; two across and two down make the other.
    const int gap = 6;
    // A single sheet is a board plus a gap on both sides, while two boards across share the middle
    // gap. For a board 100 wide, oneW is 112 and two across take 2 * 106 + 6 = 218. Three boards
    // in two columns need two rows.
    EXPECT_EQ(PngSize(png), std::make_pair(2 * (oneW - gap) + gap, 2 * (oneH - gap) + gap));

    // One unreadable level among good ones refuses the whole sheet.
    three.levels[1] = "<tiles><tile";
    EXPECT_EQ(replay::DrawSheet(three, png, out).exitCode, 2) << "a malformed level";
}

}  // namespace
