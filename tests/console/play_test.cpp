/*
 * Plays small boards through the console's controller script and soap selector. Load builds a
 * board from a drawing and lets it settle, the key events change the chosen soap, and Slide sends
 * a direction to it and waits for the movement to end. In the drawings a slash starts a new row, a
 * small letter is a soap and the capital is its target.
 */
#include <gtest/gtest.h>

#include "console_board.h"
#include "puzzle/board/direction.h"
#include "puzzle/pieces/soap.h"

namespace console {
namespace {

using puzzle::Direction;
using MapType = shell::LoadedLevelData::MapType;

/// The console's board, its soap selector with a few markers, and its controller script, whose
/// events the tests call as the focused button would hear them.
class ConsolePlayTest : public ::testing::Test {
protected:
    // Fewer markers than the largest board here has soaps, so the soaps at index 3 and 4 have
    // none.
    static constexpr int kMarkers = 3;

    void SetUp() override {
        const test::ConsoleControls made = test::AddConsoleControls(play, kMarkers);
        selector = made.selector;
        control = made.control;
    }

    void Load(std::string_view drawing) {
        play.Load(drawing, MapType::Cloud);
        play.Settle();
    }
    void Slide(Direction board) {
        test::ConsoleControls{selector, control}.Slide(board);
        play.Settle();
    }
    // Needs a chosen soap, so it is not for a board without any.
    int Colour() const { return selector->SelectedSoap()->GetColor(); }
    // Looks at the whole chain of parents, so a marker also counts as hidden when the selector's
    // own object is off.
    bool Shown(const platform::Handle<animation::Fla::SymbolInstance>& s) const {
        return s->Object().ActiveInHierarchy();
    }

    puzzle::test::PlayFixture play{true};
    SwitchSoapSelector* selector = nullptr;
    SwitchPlayfieldControlScript* control = nullptr;
};

TEST_F(ConsolePlayTest, AAndBChooseTheSoapAndTheDirectionsSolveTheLevel) {
    Load("r . . R / b . . B");
    ASSERT_EQ(play.playfield->Soaps().size(), 2u);
    EXPECT_TRUE(Shown(selector->selector));
    EXPECT_TRUE(Shown(selector->markers[1]));
    EXPECT_FALSE(Shown(selector->markers[2]));
    // The first colour is read and not assumed, so the test does not depend on the order in which
    // the board lists its soaps.
    const int first = Colour();
    Slide(Direction::East);
    control->OnKeyA();
    EXPECT_NE(Colour(), first);
    EXPECT_EQ(selector->selector->Object().LocalPosition(), selector->markers[1]->Object().LocalPosition());
    control->OnKeyB();
    EXPECT_EQ(Colour(), first) << "B steps back";
    control->OnKeyA();
    Slide(Direction::East);
    EXPECT_EQ(play.game->finished.size(), 1u) << "both soaps on their targets";
}

TEST_F(ConsolePlayTest, EverySoapCanBeChosenWhenTheyOutnumberTheMarkers) {
    Load("r . . . / b . . . / y . . . / g . . . / p . . .");
    ASSERT_EQ(play.playfield->Soaps().size(), 5u);
    control->OnKeyB();
    EXPECT_EQ(selector->SelectedSoapIndex(), 4) << "B on the first soap chooses the fifth";
    EXPECT_FALSE(Shown(selector->selector)) << "the fifth soap has no marker to frame";
    std::set<puzzle::Soap*> chosen;
    // Starting at index 4, five presses of A visit 0, 1, 2, 3 and 4. The set would come out
    // smaller than five if a soap were skipped or repeated.
    for (int i = 0; i < 5; ++i) {
        control->OnKeyA();
        chosen.insert(selector->SelectedSoap());
    }
    EXPECT_EQ(chosen.size(), 5u);
    EXPECT_EQ(selector->SelectedSoapIndex(), 4);
    control->OnKeyA();
    EXPECT_EQ(selector->SelectedSoapIndex(), 0) << "A on the fifth chooses the first";
    EXPECT_TRUE(Shown(selector->selector));
}

TEST_F(ConsolePlayTest, ASingleSoapShowsNoSelectionAndStaysChosen) {
    Load(". r . . R");
    puzzle::Soap* only = selector->SelectedSoap();
    ASSERT_NE(only, nullptr);
    EXPECT_FALSE(Shown(selector->selector));
    EXPECT_FALSE(Shown(selector->markers[0]));
    // The selector's object is off, yet it must still answer which soap is chosen, because the
    // slide below depends on it.
    EXPECT_FALSE(selector->Object().ActiveSelf());
    control->OnKeyA();
    control->OnKeyB();
    EXPECT_EQ(selector->SelectedSoap(), only);
    Slide(Direction::East);
    EXPECT_EQ(play.game->finished.size(), 1u);
}

TEST_F(ConsolePlayTest, ABoardWithoutSoapsIgnoresTheSoapKeys) {
    Load(". . # . R");
    ASSERT_TRUE(play.playfield->Soaps().empty());
    EXPECT_EQ(selector->SelectedSoap(), nullptr);
    // SelectedSoap is null here, so each of these handlers has to cope with having no soap to act
    // on. The empty finished list also shows that a target without a soap does not count as
    // solved.
    control->OnKeyA();
    control->OnKeyB();
    control->OnTriggerLeft();
    control->OnCursorRight();
    control->OnLeftJoysticUp();
    control->OnRightJoysticDown();
    control->OnRightJoystick(0.5f, 0.5f);
    play.Settle();
    EXPECT_EQ(selector->SelectedSoap(), nullptr);
    EXPECT_TRUE(play.game->finished.empty());
}

}  // namespace
}  // namespace console
