/*
 * Checks the movement rules one move at a time. Each table row holds a drawn board, a swipe and
 * the board expected afterwards; RuleTest plays the swipe and compares the resulting drawing as
 * text. The whole board is compared, so a piece that should have stayed put is checked as well.
 * Where the move makes the level restart, the word failed takes the place of the drawing.
 */
#include <gtest/gtest.h>

#include "board_drawing.h"

namespace puzzle::test {
namespace {

// In the drawings a slash starts the next row, a plus joins pieces on one cell, and @ marks the
// soap that is swiped.
struct Rule {
    const char* name;
    const char* before;
    Direction move;
    const char* after;
};

// GoogleTest finds this by the type's namespace and prints the rule's name instead of the raw
// bytes of the struct.
void PrintTo(const Rule& rule, std::ostream* out) {
    *out << rule.name;
}

class RuleTest : public ::testing::TestWithParam<Rule> {};

TEST_P(RuleTest, PlaysAsDrawn) {
    const Rule& rule = GetParam();
    EXPECT_EQ(Play(rule.before, rule.move), rule.after) << rule.name << "\n  before: " << rule.before;
}

// A rule is one row of a table, drawn as the player sees it.
const Rule kSoapRules[] = {
    {"a soap slides until something stops it", "r . . . #", East, ". . . r #"},
    {"a soap beside a wall stays", "r # . .", East, "r # . ."},
    {"a soap slides off the board and the level restarts", ". . . r . . .", East, "failed"},
    {"a soap stops in front of a standing soap", "r . . b #", East, ". . r b #"},
    {"every target stops a soap, of any colour", "r . B . #", East, ". . r+B . #"},
    {"its own target stops it too", "r . R . #", East, ". . r+R . #"},
    {"a soap passes a wall of its own colour", "r #r . #", East, ". #r r #"},
    {"a wall of another colour stops it", "r . #b .", East, ". r #b ."},
    {"the liquid soap passes pink walls", "l #p . #", East, ". #p l #"},
    {"but no others", "l . #r .", East, ". l #r ."},
    {"a soap stops on dust and cleans it", "r . d . #", East, ". . r . #"},
    {"the liquid soap slides over dust", "l . d . #", East, ". . d l #"},
    {"a soap slides over the secret", "r * . #", East, ". * r #"},
};
// Makes one test of each row, numbered by its place in the table, so inserting a row renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Soap, RuleTest, ::testing::ValuesIn(kSoapRules));

// Pushing needs a run-up of at least one cell. In the first row the soap moves from column 0 to 2,
// where the roll was, and the roll goes to 3.
const Rule kRollRules[] = {
    {"a soap pushes a roll one cell", "r . o . .", East, ". . r o ."},
    {"but not from a standstill", "r o . . .", East, "r o . . ."},
    {"a roll stops at a wall, and so does its pusher", "r . o #", East, ". r o #"},
    {"a roll cannot enter a target", "r . o R", East, ". r o R"},
    {"a roll falls into an open hole", "r . o h .", East, ". . r h ."},
    {"a roll stays on a closed hole", "r . o H .", East, ". . r o+H ."},
    {"a roll cleans the dust it rolls onto", "r . o d .", East, ". . r o ."},
    {"a one-way tile sends a roll on for one cell", "r . o > . . #", East, ". . r > o . #"},
    {"a roll pushed over the edge slides on", ". . . . r . o", East, ". . . . . . r"},
};
INSTANTIATE_TEST_SUITE_P(Roll, RuleTest, ::testing::ValuesIn(kRollRules));

// Together the rows mean that a closed hole carries one soap: H has become h once it is crossed,
// and h swallows the next.
const Rule kHoleRules[] = {
    {"a soap falls into an open hole", "r . h . #", East, "failed"},
    {"a closed hole cracks after a soap leaves it", "r H . #", East, ". h r #"},
};
INSTANTIATE_TEST_SUITE_P(Hole, RuleTest, ::testing::ValuesIn(kHoleRules));

const Rule kOneWayRules[] = {
    {"along the arrow a soap passes", "r > . #", East, ". > r #"},
    {"against the arrow it is sent back", "r . < . #", East, ". r < . #"},
    {"across the arrow it turns", "> . . # / r . . .", North, "> . r # / . . . ."},
    {"a soap on a tile whose way out is taken stays", "@r+> # . .", West, "failed"},
};
INSTANTIATE_TEST_SUITE_P(OneWay, RuleTest, ::testing::ValuesIn(kOneWayRules));

// The expected text must list joined pieces in the order they are printed, so T+o before the move
// reads o+T after it.
const Rule kTeleportRules[] = {
    {"a soap comes out of the other end and slides on", "r T . . T . #", East, ". T . . T r #"},
    {"an exit that is taken lets the soap slide over", "r T . . T+o # .", East, ". T . r o+T # ."},
    {"a blocked exit ends the move on it", "r T . . T # .", East, ". T . . r+T # ."},
    {"an end without a partner lets the soap slide over", "r T . #", East, ". T r #"},
};
INSTANTIATE_TEST_SUITE_P(Teleport, RuleTest, ::testing::ValuesIn(kTeleportRules));

// The brush moves once the swiped soap has come to rest, and its arrow is reversed at the end of
// the sweep.
const Rule kBrushRules[] = {
    {"a brush sweeps after a soap's move, to its track's end", ">B . . . / r . # .", East,
     ". . . <B / . r # ."},
    {"a brush stopped by a wall turns for the next sweep", ">B . # . / r . # .", East, ". <B # . / . r # ."},
    {"a brush drags a soap, which slides on", ">B . b . . # / @r . # . . .", East,
     ". . . <B b # / . r # . . ."},
};
INSTANTIATE_TEST_SUITE_P(Brush, RuleTest, ::testing::ValuesIn(kBrushRules));

// The four tiles form a ring that would carry the soap round forever, so the limit on passes is
// what ends the move.
const Rule kLoopRules[] = {
    {"a fourth pass of one cell in one direction restarts", "> v @r / ^ < .", West, "failed"},
};
INSTANTIATE_TEST_SUITE_P(Loop, RuleTest, ::testing::ValuesIn(kLoopRules));

}  // namespace
}  // namespace puzzle::test
