/*
 * Replays the recorded solution of each seed level on a headless board, so a change to the game
 * rules or to a level shows up as a step that no longer works. A level is parsed, given two
 * frames, then driven move by move with the board at rest between moves, and its final state is
 * compared with the record.
 */
#include <gtest/gtest.h>

#include "puzzle/board/headless_board.h"
#include "puzzle/pieces/soap.h"
#include "seed_levels.h"

namespace level_server {
namespace {

// Each seed level's stored solution, played on the real board, solves it as its record says.
TEST(SeedLevelsTest, EveryStoredSolutionSolvesItsLevel) {
    ASSERT_EQ(SeedLevels().size(), 12u);
    for (const SeedLevel& seed : SeedLevels()) {
        SCOPED_TRACE(seed.name);
        const puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(seed.Document(), false);
        ASSERT_TRUE(parsed) << parsed.error;
        ASSERT_TRUE(parsed.document->solution);
        const puzzle::ValidationData& record = *parsed.document->solution;
        puzzle::HeadlessBoard board(*parsed.document);
        board.RunFrames(2);
        for (size_t i = 0; i < record.steps.size(); ++i) {
            const puzzle::ValidationData::Step& step = record.steps[i];
            // Catches a record that goes on after the level is already solved.
            EXPECT_FALSE(board.Solved()) << "solved before step " << i + 1;
            // This has to be fatal, because the next check dereferences the soap.
            ASSERT_NE(board.SoapAt(step.position), nullptr) << "no soap for step " << i + 1;
            ASSERT_EQ(board.SoapAt(step.position)->GetColor(), step.color) << "step " << i + 1;
            ASSERT_TRUE(board.Move(step.position, step.direction)) << "step " << i + 1;
            board.RunUntilRest();
            ASSERT_FALSE(board.Failed()) << "step " << i + 1;
        }
        const puzzle::HeadlessBoard::Result result = board.State();
        EXPECT_TRUE(result.solved);
        EXPECT_EQ(result.dust, 0);
        EXPECT_EQ(board.Recording().allDustCleared, record.allDustCleared);
    }
}

}  // namespace
}  // namespace level_server
