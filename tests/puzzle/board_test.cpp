/*
 * Plays small drawn boards through real moves and compares the board drawn afterwards, or its
 * state, with what the rules should give. A Played keeps one board across several moves: it builds
 * the level and runs two frames, then each Move runs the board until it rests, so the tests look
 * only at settled positions. Cells are (x, y), and in a one-row drawing y is 4.
 */
#include <gtest/gtest.h>

#include "board_drawing.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/teleport.h"

namespace puzzle::test {
namespace {

// A board played over several moves, each from a soap's cell.
class Played {
public:
    explicit Played(std::string_view drawing) : shape_(drawing), board_(Draw(drawing).level) {
        board_.RunFrames(2);
    }
    // A failed check here does not end the test; the board still runs to rest and the later checks
    // report too. Moves can be chained on the result.
    Played& Move(int x, int y, Direction d) {
        EXPECT_TRUE(board_.Move(Position(x, y), d)) << "no soap to move on " << x << "," << y;
        board_.RunUntilRest();
        return *this;
    }
    std::string Drawn() const { return Render(board_, shape_); }
    HeadlessBoard& Board() { return board_; }

private:
    std::string shape_;
    HeadlessBoard board_;
};

TEST(BoardTest, ASolvedLevelReportsItsDustAndSecret) {
    Played level("r . d . R / b * . . B");
    level.Move(0, 0, East);
    EXPECT_FALSE(level.Board().State().solved) << "the red soap stopped on the dust";
    // Red stopped on the dust at x = 2, so its second move starts there; blue crosses the secret
    // at (1,1) on its way.
    level.Move(2, 0, East).Move(0, 1, East);
    const HeadlessBoard::Result r = level.Board().State();
    EXPECT_TRUE(r.solved);
    EXPECT_EQ(r.dust, 0);
    EXPECT_TRUE(r.secret);
    EXPECT_TRUE(level.Board().Recording().finished);
    EXPECT_TRUE(level.Board().Recording().allDustCleared);
}

TEST(BoardTest, ASoapOnAnotherColoursTargetIsNotFinished) {
    Played level("r . B . #");
    level.Move(0, 4, East);
    EXPECT_FALSE(level.Board().State().solved);
    EXPECT_FALSE(level.Board().Soaps()[0]->IsFinished());
}

TEST(BoardTest, AHoleCrackedBehindOneSoapSwallowsTheNext) {
    Played level("r H . # / b . . .");
    // Red crosses the closed hole at x = 1 and rests at x = 2 before the wall, with the hole now
    // open behind it.
    level.Move(0, 0, East);
    EXPECT_EQ(level.Drawn(), ". h r # / b . . .");
    level.Move(2, 0, West);
    EXPECT_TRUE(level.Board().Failed()) << "the red soap slides back into the open hole";
}

TEST(BoardTest, AColourWallRisesAgainBehindItsSoap) {
    // The red soap lowers its wall as it passes; risen again, the wall stops the blue soap.
    Played level("# r #r . . # / . . . . . . / . . b . . .");
    level.Move(1, 0, East);
    EXPECT_EQ(level.Drawn(), "# . #r . r # / . . . . . . / . . b . . .");
    // From (2,2) blue gets no further than (2,1), because the red wall at (2,0) is up again.
    level.Move(2, 2, North);
    EXPECT_EQ(level.Drawn(), "# . #r . r # / . . b . . . / . . . . . .");
    level.Move(4, 0, West);
    EXPECT_EQ(level.Drawn(), "# r #r . . # / . . b . . . / . . . . . .") << "and lets its own soap back";
}

TEST(BoardTest, ASoapStuckOnAOneWayTileLeavesOnceItsWayIsFree) {
    // The blue soap rests on the tile, facing the red one; when red leaves, blue is carried one
    // cell on, slowly.
    Played level(". . . . / b+> r . #");
    EXPECT_EQ(level.Drawn(), ". . . . / b+> r . #");
    level.Move(1, 1, East);
    EXPECT_EQ(level.Drawn(), ". . . . / > b r #");
}

TEST(BoardTest, AMoveCommandLetsASoapLeaveAOneWayTileAnyWay) {
    Played level("# # # # / . . . # / . b+> r . / . . . .");
    level.Move(1, 2, North);
    EXPECT_EQ(level.Drawn(), "# # # # / . b . # / . > r . / . . . .");
}

TEST(BoardTest, BrushSweepsAlternate) {
    Played level(">B . . . . / # r . . # / . . . . .");
    level.Move(1, 1, East);
    EXPECT_EQ(level.Drawn(), ". . . . <B / # . . r # / . . . . .");
    level.Move(3, 1, West);
    EXPECT_EQ(level.Drawn(), ">B . . . . / # r . . # / . . . . .");
}

TEST(BoardTest, ASoapDraggedByABrushDoesNotStartTheBrushesAgain) {
    Played level(">B . b . . # / @r . # . . .");
    // The brush drags blue from x = 2 to x = 4 and ends at x = 3. If blue's ride counted as a
    // move, the brush would sweep back.
    level.Move(0, 1, East);
    EXPECT_EQ(level.Drawn(), ". . . <B b # / . r # . . .");
    EXPECT_TRUE(level.Board().CanMove());
    EXPECT_FALSE(level.Board().Collisions().Actors().empty());
}

TEST(BoardTest, ALoneTeleportEndHasNoWayOut) {
    Played level("r T . #");
    Teleport* end = nullptr;
    for (const auto& a : level.Board().Collisions().Actors()) {
        // Keeps the first teleport found; later actors leave it unchanged.
        end = end != nullptr ? end : a->Piece<Teleport>();
    }
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->IsOutFree());
}

}  // namespace
}  // namespace puzzle::test
