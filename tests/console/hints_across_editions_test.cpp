#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "console_board.h"
#include "puzzle/level/level_document.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/help_arrow.h"

namespace console {
namespace {

using puzzle::Direction;
using puzzle::LevelDocument;
using puzzle::Position;
using puzzle::test::CampaignLevel;
using MapType = shell::LoadedLevelData::MapType;

/// One edition's board, moved as its player moves it: a finger's swipe on the phone, the soap
/// selector and a direction key on the console. Directions here are what the player sees on the
/// screen, which on the console's turned board are not the board's.
struct Edition {
    explicit Edition(bool consoleEdition) : console(consoleEdition), play(consoleEdition) {
        if (console) {
            controls = test::AddConsoleControls(play, kMarkers);
        }
    }
    static constexpr int kMarkers = 5;

    /// Moves the soap on the cell by a direction on the screen.
    void Move(const Position& cell, Direction screen) {
        puzzle::Soap* soap = play.SoapAt(cell);
        ASSERT_NE(soap, nullptr) << "no soap on " << cell.x << "," << cell.y;
        if (!console) {
            play.Swipe(cell, screen);
        } else {
            for (size_t i = 0;
                 i < play.playfield->Soaps().size() && controls.selector->SelectedSoap() != soap; ++i) {
                controls.control->OnKeyA();
            }
            ASSERT_EQ(controls.selector->SelectedSoap(), soap) << "A reaches every soap";
            switch (screen) {
                case Direction::East:
                    controls.control->OnCursorRight();
                    break;
                case Direction::West:
                    controls.control->OnCursorLeft();
                    break;
                case Direction::North:
                    controls.control->OnCursorUp();
                    break;
                default:
                    controls.control->OnCursorDown();
                    break;
            }
        }
        play.Settle();
    }
    /// The screen direction of a board move, as the player of this edition sees it.
    Direction OnScreen(Direction board) const { return console ? puzzle::TurnForConsole(board) : board; }
    bool Solved() const { return play.game->finished.size() == 1; }

    bool console;
    puzzle::test::PlayFixture play;
    test::ConsoleControls controls;
};

/// The direction the hint arrow points on the screen, read from its turn (0 up, 90 right).
Direction ArrowOnScreen(const puzzle::HelpArrow& arrow) {
    const int turn = (static_cast<int>(std::lround(arrow.Object().LocalRotationZ())) + 360) % 360;
    switch (turn) {
        case 90:
            return Direction::East;
        case 180:
            return Direction::South;
        case 270:
            return Direction::West;
        default:
            return Direction::North;
    }
}

/// A level validated in one edition (played to the end in its editor's test play) carries its
/// recorded solution to the other, where a player who only follows the hint arrow solves it.
TEST(HintsAcrossEditions, ALevelValidatedInOneEditionIsSolvedByTheOthersHints) {
    // Several soaps; a one-way tile; the teleport; a brush.
    for (const char* name : {"1/07.xml", "2/05.xml", "4/03.xml", "5/07.xml"}) {
        for (const bool validatedOnConsole : {true, false}) {
            SCOPED_TRACE(std::string(name) +
                         (validatedOnConsole ? ": console to phone" : ": phone to console"));
            LevelDocument level = CampaignLevel(name);
            ASSERT_TRUE(level.solution);
            const std::vector<puzzle::ValidationData::Step> moves = level.solution->steps;
            level.solution.reset();

            std::string stored;
            {
                Edition validating(validatedOnConsole);
                validating.play.Load(level, MapType::Editor);
                validating.play.Settle();
                for (const auto& move : moves) {
                    validating.Move(move.position, validating.OnScreen(move.direction));
                }
                ASSERT_TRUE(validating.Solved());
                const puzzle::ValidationData& recorded = validating.play.playfield->RecordingValidation();
                ASSERT_TRUE(recorded.finished);
                ASSERT_EQ(recorded.steps.size(), moves.size());
                for (size_t i = 0; i < moves.size(); ++i) {
                    EXPECT_EQ(recorded.steps[i].position, moves[i].position) << "move " << i;
                    EXPECT_EQ(recorded.steps[i].direction, moves[i].direction) << "move " << i;
                }
                level.solution = recorded;
                stored = level.ToText(true);
            }

            Edition hinted(!validatedOnConsole);
            const LevelDocument::Parsed parsed = LevelDocument::Parse(stored, true);
            ASSERT_TRUE(parsed) << parsed.error;
            hinted.play.Load(*parsed.document, MapType::Cloud);
            hinted.play.Settle();
            hinted.play.playfield->ShowHelp();
            const puzzle::HelpArrow& arrow = *hinted.play.board.helpArrow;
            for (size_t i = 0; i < moves.size() && !hinted.Solved(); ++i) {
                ASSERT_TRUE(arrow.Object().ActiveInHierarchy()) << "an arrow before move " << i;
                const Position cell = Position::GetPosition(arrow.Object().LocalPosition());
                puzzle::Soap* soap = hinted.play.SoapAt(cell);
                ASSERT_NE(soap, nullptr) << "the arrow stands on a soap before move " << i;
                EXPECT_EQ(arrow.Object().Position(), soap->Object().Position());
                hinted.Move(cell, ArrowOnScreen(arrow));
            }
            EXPECT_TRUE(hinted.Solved()) << "the hints lead to the end";
        }
    }
}

}  // namespace
}  // namespace console
