/*
 * Checks how Position steps between cells, tests bounds and converts cells to world points and
 * back, on the phone and on the turned console board. Turn and origin are static and fall back to
 * unturned and zero when a scene ends, so the geometry tests keep a scene alive and set what they
 * need themselves.
 */
#include <gtest/gtest.h>

#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/board/position.h"

namespace puzzle {
namespace {

TEST(PositionTest, StepsAndBounds) {
    const Position p(3, 4);
    EXPECT_EQ(p.direction, North);
    // NumDirections stays on the same cell but is still stored as the direction.
    EXPECT_EQ(p.Next(NumDirections), p);
    EXPECT_EQ(p.Next(NumDirections).direction, NumDirections);
    const Position west = Position(0, 4).Next(West);
    EXPECT_EQ(west, Position(-1, 4));
    EXPECT_EQ(west.direction, West);
    EXPECT_FALSE(west.IsValid());
    EXPECT_TRUE(west.IsValid(1));
    // The margin widens the board on its sides: with 3, column 9 is accepted and column 10 is not.
    EXPECT_TRUE(Position(9, 11).IsValid(3));
    EXPECT_FALSE(Position(10, 11).IsValid(3));
    // Equality looks at the cell only and ignores the direction.
    EXPECT_EQ(Position(2, 5, East), Position(2, 5, South));
    EXPECT_EQ(Position(-1, 12).LimitedPosition(), Position(0, 9));
    EXPECT_EQ(Position(7, 8).LimitedPosition(), Position(7, 8));
}

class BoardGeometryTest : public ::testing::Test {
protected:
    // Declared before the scene, which is constructed from it and must be destroyed first.
    platform::Services services;
    platform::Scene scene{services, 1};
};

TEST_F(BoardGeometryTest, PhoneCellsRoundTripAndHalvesGoToEven) {
    Position::SetOffset(kPhoneBoardOrigin);
    EXPECT_EQ(Position::GetPostion(0, 0), kPhoneBoardOrigin);
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            EXPECT_EQ(Position::GetPosition(Position::GetPostion(x, y)), Position(x, y));
        }
    }
    const glm::vec3 centre = Position::GetPostion(2, 3);
    // Cells are 88 units apart, so 44 lands exactly between two of them.
    EXPECT_EQ(Position::GetPosition(centre + glm::vec3(44, 0, 0)), Position(2, 3)) << "2.5 goes to 2";
    const glm::vec3 next = Position::GetPostion(3, 3);
    EXPECT_EQ(Position::GetPosition(next + glm::vec3(44, 0, 0)), Position(4, 3)) << "3.5 goes to 4";
}

TEST_F(BoardGeometryTest, TheConsoleTurnsTheBoard) {
    Position::SetOffset(kConsoleBoardOrigin);
    Position::SetTurned(true);
    // Turned, the row runs along x and the column along y: 2 * 88 = 176 and 1 * 88 = 88.
    EXPECT_EQ(Position::GetPostion(1, 2), kConsoleBoardOrigin + glm::vec3(176, 88, 0));
    EXPECT_EQ(Position::GetPosition(Position::GetPostion(1, 2)), Position(1, 2));
    EXPECT_EQ(Position::GetPostionTiny(Position(1, 2)), kTinyOrigin + glm::vec3(36.06f, -72.12f, 0));
    Position::SetTurned(false);
    EXPECT_EQ(Position::GetPostionTiny(Position(1, 2)), kTinyOrigin + glm::vec3(36.06f, 6 * -36.06f, 0));
}

TEST(BoardGeometryEndTest, TheGeometryGoesWithTheScene) {
    {
        platform::Services services;
        platform::Scene scene(services, 1);
        Position::SetTurned(true);
        Position::SetOffset(kConsoleBoardOrigin);
    }
    EXPECT_FALSE(Position::Turned());
    EXPECT_EQ(Position::Offset(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace puzzle
