/*
 * Checks the recorded solution from several sides: a cursor that follows play on a headless board,
 * a recording made on the console and replayed on both editions, the choice between two records,
 * and a round trip through XML. Two tests in between cover the liquid soap, whose squirt recolours
 * a soap or removes dust. Boards are drawn as text, and a step reads as column, row, colour and
 * board direction.
 */
#include <gtest/gtest.h>

#include "board_drawing.h"
#include "puzzle/level/validation_data.h"
#include "puzzle/pieces/soap.h"

namespace puzzle {
namespace {

// Draws the level and attaches the steps as a finished record. The steps are taken by value, so
// one recording can be handed to several boards.
LevelDocument WithSolution(std::string_view drawing, std::vector<ValidationData::Step> steps) {
    LevelDocument level = test::Draw(drawing).level;
    level.solution.emplace();
    level.solution->finished = true;
    level.solution->steps = std::move(steps);
    return level;
}

TEST(ValidationDataTest, TheCursorFollowsThePlayAndLeavesItForGood) {
    HeadlessBoard board(
        WithSolution("r . . # / b . . # / . . . #", {{0, 0, 0, East}, {0, 1, 1, South}, {2, 0, 0, West}}));
    board.RunFrames(2);
    ValidationData& solution = *board.LoadedSolution();
    ASSERT_TRUE(solution.HasStep());
    Position cell;
    Direction direction;
    int color;
    solution.GetStep(cell, direction, color);
    EXPECT_EQ(cell, Position(0, 0));
    EXPECT_EQ(direction, East);
    EXPECT_EQ(color, 0);
    ASSERT_TRUE(board.Move({0, 0}, East));
    board.RunUntilRest();
    EXPECT_EQ(solution.currentStep, 1);
    // The record wants the blue soap on this cell to go South. Going East is a legal move but not
    // the recorded one, so the cursor drops from 1 to -1.
    ASSERT_TRUE(board.Move({0, 1}, East));
    board.RunUntilRest();
    EXPECT_EQ(solution.currentStep, -1) << "a move off the record abandons it";
    EXPECT_FALSE(solution.HasStep());
    // This matches the record's third step exactly, red from (2, 0) to the West, which shows that
    // a later match does not pick the record up again.
    ASSERT_TRUE(board.Move({2, 0}, West));
    board.RunUntilRest();
    EXPECT_EQ(solution.currentStep, -1) << "for good";
}

TEST(ValidationDataTest, AConsoleRecordedSolutionReplaysOnBothEditions) {
    // The console's screen is turned: a swipe South there moves a soap East on the board. The
    // record keeps the board's direction, which is what both editions check against.
    const char* drawing = "r . . R";
    HeadlessBoard console(test::Draw(drawing).level, {.console = true});
    console.RunFrames(2);
    ASSERT_TRUE(console.MoveSoap(*console.SoapAt({0, 4}), South));
    console.RunUntilRest();
    EXPECT_TRUE(console.Solved()) << "the soap slid East along its row";
    ASSERT_EQ(console.Recording().steps.size(), 1u);
    // The step holds the cell the soap started from, not the one it reached, and East although
    // South was passed in.
    EXPECT_EQ(console.Recording().steps[0], ValidationData::Step(0, 4, 0, East));

    const std::vector<ValidationData::Step> recorded = console.Recording().steps;
    HeadlessBoard phone(WithSolution(drawing, recorded));
    phone.RunFrames(2);
    phone.Move({0, 4}, East);
    // One past the only step means the record was followed to its end; leaving it would give -1.
    EXPECT_EQ(phone.LoadedSolution()->currentStep, 1);

    HeadlessBoard again(WithSolution(drawing, recorded), {.console = true});
    again.RunFrames(2);
    // MoveSoap gets the direction as the console's screen shows it, while Move on the phone board
    // above gets the board's own.
    again.MoveSoap(*again.SoapAt({0, 4}), South);
    EXPECT_EQ(again.LoadedSolution()->currentStep, 1);
}

TEST(LiquidSoapTest, ASquirtRecoloursASoapToTheNextTargetsColour) {
    struct Case {
        const char* drawing;
        int color;
    };
    // The soap starts blue, colour 1. With red, blue and yellow targets it moves on to 2, with red
    // and blue it wraps round to 0, and with no blue target it stays 1.
    const Case cases[] = {
        {"l b . . / R B Y .", 2},
        {"l b . . / R B . .", 0},
        {"l b . . / R Y . .", 1},
    };
    for (const Case& c : cases) {
        HeadlessBoard board(test::Draw(c.drawing).level);
        board.RunFrames(2);
        board.SoapAt({0, 0})->Down();  // squirts East
        // No frame is run after the squirt, so the new colour must be set within the call itself.
        EXPECT_EQ(board.SoapAt({1, 0})->GetColor(), c.color) << c.drawing;
    }
}

TEST(LiquidSoapTest, ASquirtCleansDust) {
    HeadlessBoard board(test::Draw(". . . / . l . / . d .").level);
    board.RunFrames(2);
    board.SoapAt({1, 1})->Right();  // squirts South
    board.RunUntilRest();
    EXPECT_EQ(board.State().dust, 0);
    EXPECT_EQ(test::Render(board, ". . . / . l . / . d ."), ". . . / . l . / . . .");
}

}  // namespace
}  // namespace puzzle

namespace puzzle {
namespace {

TEST(ValidationDataTest, TheBetterRecordIsACleanShorterOne) {
    ValidationData loaded;
    loaded.finished = true;
    loaded.steps.resize(3);
    ValidationData clean;
    clean.finished = clean.allDustCleared = true;
    clean.steps.resize(2);
    // Shorter than the loaded record by one step, but the dust left behind makes it lose. Both
    // copies are taken before the secret flag is set on the original below.
    ValidationData dusty = clean;
    dusty.allDustCleared = false;
    ValidationData same = clean;
    same.steps.resize(3);
    EXPECT_EQ(BetterValidation(&loaded, nullptr, false), &loaded);
    EXPECT_EQ(BetterValidation(nullptr, &clean, false), &clean);
    EXPECT_EQ(BetterValidation(&loaded, &clean, false), &clean);
    EXPECT_EQ(BetterValidation(&loaded, &dusty, false), &loaded);
    EXPECT_EQ(BetterValidation(&loaded, &same, false), &loaded) << "a tie keeps the loaded one";
    EXPECT_EQ(BetterValidation(&loaded, &clean, true), &loaded) << "where the secret counts it must be found";
    clean.allSecretFound = true;
    EXPECT_EQ(BetterValidation(&loaded, &clean, true), &clean);
}

TEST(ValidationDataTest, ARecordAttachedToAnotherDocumentReadsBack) {
    // The editor's save writes the tiles first and appends the record after them.
    LevelDocument level = test::Draw("r . R").level;
    // The XML is made while the level has no record, so the one read back can only come from the
    // attach call.
    platform::XmlDocument xml = level.ToXml();
    ValidationData record;
    record.finished = record.allDustCleared = true;
    record.AddStep(0, 4, 0, East);
    LevelDocument::AttachValidation(record, xml.Root());
    const LevelDocument::Parsed read = LevelDocument::Parse(xml.ToString());
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.document->solution, record);
    EXPECT_FALSE(read.document->solutionFirst);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(LevelDocument().ToText().rfind("<tiles />", 0), 0u) << "an empty board";
}

}  // namespace
}  // namespace puzzle
