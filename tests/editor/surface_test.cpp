/*
 * Moves pieces on the editor board with the gestures of a finger and compares the resulting
 * document, written as short words, with what is expected. The single tests cover colours, partner
 * pieces, limits, taps, holds, drops that do not fit and the autosave. The last one mixes
 * thousands of random gestures; after each, a second board loads the written document and has to
 * write the same one, and any recorded solution is played through on a headless board.
 */
#include <gtest/gtest.h>

#include <random>

#include "editor/controls/editor_controls.h"
#include "editor_fixture.h"
#include "puzzle/board/headless_board.h"
#include "puzzle/pieces/color_wall.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/one_way.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/target.h"
#include "puzzle/pieces/teleport.h"

namespace editor {
namespace {

using puzzle::Position;
using puzzle::TileType;
using test::EditorScene;
using Types = Editor::ObjectTypes;

/// The tiles of a board's document as "Type@x,y:colour" words, in document order.
std::string Tiles(const puzzle::Playfield& board) {
    std::string out;
    // The true leaves the record out, so the words describe the pieces alone. "Target@3,1:0
    // Soap@1,1:0" is a pair of colour 0 on row 1. Whether a hole is closed does not show here.
    for (const puzzle::LevelTile& t : board.GetXML(true).tiles) {
        if (!out.empty()) {
            out += ' ';
        }
        out +=
            std::string(puzzle::TileTypeName(t.type)) + "@" + std::to_string(t.x) + "," + std::to_string(t.y);
        if (t.type == TileType::Soap || t.type == TileType::Target || t.type == TileType::ColorWall) {
            out += ":" + std::to_string(t.color);
        }
        if (t.type == TileType::OneWay) {
            out += ":" + std::string(puzzle::DirectionName(t.direction));
        }
    }
    return out;
}

std::vector<int> SoapColors(const puzzle::Playfield& board) {
    std::vector<int> colors;
    for (const puzzle::Soap* soap : board.Soaps()) {
        colors.push_back(soap->GetColor());
    }
    return colors;
}

TEST(EditorTest, ANewSoapTakesTheLowestFreeColourAndItsTargetTheFirstEmptyCellEast) {
    EditorScene s;
    s.DragIn(Types::Soap, {1, 1});
    s.DragIn(Types::Soap, {1, 3});
    // The target stands two cells along, 1 + 2 = 3, and is written before its soap.
    EXPECT_EQ(Tiles(*s.editorBoard), "Target@3,1:0 Soap@1,1:0 Target@3,3:1 Soap@1,3:1");
    // Column 6: the target goes to the first empty cell West.
    s.DragIn(Types::Soap, {6, 5});
    EXPECT_EQ(SoapColors(*s.editorBoard), (std::vector<int>{0, 1, 2}));
    // 6 + 2 = 8 is past the last column, 6, so the target stands at 6 - 2 = 4.
    EXPECT_NE(Tiles(*s.editorBoard).find("Target@4,5:2"), std::string::npos) << Tiles(*s.editorBoard);
    s.DragIn(Types::Soap, {1, 7});
    // Both pairs fit on row 7, with targets in columns 3 and 6, and use up the last two of the
    // five colours.
    s.DragIn(Types::Soap, {4, 7});
    const std::string five = Tiles(*s.editorBoard);
    s.DragIn(Types::Soap, {3, 8});
    EXPECT_EQ(Tiles(*s.editorBoard), five) << "a sixth soap has no colour";
}

TEST(EditorTest, TheLimitsHoldForTeleportsAndDust) {
    EditorScene s;
    s.editor->selectedObjectType = Types::Teleport;
    // 5 + 2 = 7 is off the board, so the partner goes West to column 3.
    s.editor->Create(Position(5, 2));
    s.editor->FinishCreation();
    EXPECT_EQ(Tiles(*s.editorBoard), "@5,2 Teleport@3,2");
    s.DragIn(Types::Teleport, {1, 6});
    // One pair is the limit, so the teleport dragged in second adds nothing.
    EXPECT_EQ(s.editorBoard->Teleports().size(), 2u);
    for (int i = 0; i < 9; ++i) {
        // Nine tries: seven along row 4 and two on row 5, of which eight may stay.
        s.DragIn(Types::Dust, {i % 7, 4 + i / 7});
    }
    EXPECT_EQ(s.editorBoard->DustsLeft().size(), 8u);
}

TEST(EditorTest, TapsCycleColoursDirectionsAndHoles) {
    EditorScene s;
    s.DragIn(Types::ColorWall, {0, 0});
    s.DragIn(Types::Oneway, {2, 0});
    s.DragIn(Types::Hole, {4, 0});
    for (int i = 0; i < 5; ++i) {
        s.TapCell({0, 0});
    }
    for (int i = 0; i < 4; ++i) {
        s.TapCell({2, 0});
    }
    s.TapCell({4, 0});
    // Five taps bring a colour wall round to red; four turn an arrow back to North.
    EXPECT_EQ(Tiles(*s.editorBoard), "ColorWall@0,0:0 OneWay@2,0:North Hole@4,0");
    // The hole is the third tile in the document; its state is read there because the words leave
    // it out.
    EXPECT_TRUE(s.editorBoard->GetXML(true).tiles[2].closed);
    // From North, three taps go by way of West and South to East, a quarter turn to the left each
    // time.
    s.TapCell({2, 0});
    s.TapCell({2, 0});
    s.TapCell({2, 0});
    EXPECT_NE(Tiles(*s.editorBoard).find("OneWay@2,0:East"), std::string::npos) << "South turns to East";
}

TEST(EditorTest, TappingASoapRecoloursItsTargetSkippingTakenColours) {
    EditorScene s;
    s.DragIn(Types::Soap, {0, 0});
    s.DragIn(Types::Soap, {0, 2});
    // The soaps hold colours 0 and 1, so the tapped one passes over 1 and takes 2, and its target
    // with it.
    s.TapCell({0, 0});
    EXPECT_EQ(Tiles(*s.editorBoard), "Target@2,0:2 Soap@0,0:2 Target@2,2:1 Soap@0,2:1");
}

TEST(EditorTest, HoldingStillDeletesButNotThePieceJustMade) {
    EditorScene s;
    s.DragIn(Types::Wall, {3, 3});
    s.Hold({3, 3}, 1.0f);
    EXPECT_EQ(s.editorBoard->Select({3, 3}).size(), 1u) << "one second is not enough";
    s.Hold({3, 3}, 1.6f);
    EXPECT_TRUE(s.editorBoard->Select({3, 3}).empty());
    // The deletion is saved too: the autosave now equals the text of a document without any tiles.
    EXPECT_EQ(s.Autosave(), puzzle::LevelDocument{}.ToText());
}

TEST(EditorTest, ADropWhereThePairDoesNotFitGoesBackToTheLastCellWhereItDid) {
    EditorScene s;
    s.DragIn(Types::Wall, {3, 4});
    // Made on row 2, carried down to row 4, where the target would land on the wall.
    s.DragIn(Types::Soap, {1, 2}, {1, 4});
    // A plain wall is written as a colour wall of colour -1. On row 4 the target would need the
    // wall's cell 3,4, so both pieces stay on row 3.
    EXPECT_EQ(Tiles(*s.editorBoard), "ColorWall@3,4:-1 Target@3,3:0 Soap@1,3:0");
    // Never a cell where both fitted: the pair is gone.
    s.DragIn(Types::Soap, {1, 4});
    EXPECT_EQ(s.editorBoard->Soaps().size(), 1u);
}

TEST(EditorTest, TheAutosaveAfterAPutDownHoldsTheCellThePieceRestsOn) {
    EditorScene s;
    s.DragIn(Types::Wall, {1, 1});
    s.DragIn(Types::TPaper, {4, 1});
    // The last drag step stands on the wall's cell, which refuses the roll: it goes back.
    s.Drag({4, 1}, {1, 1});
    // Carried West from column 4, the roll last fitted in column 2, next to the wall.
    EXPECT_EQ(Tiles(*s.editorBoard), "ColorWall@1,1:-1 TPaper@2,1");
    auto parsed = puzzle::LevelDocument::Parse(s.Autosave());
    ASSERT_TRUE(parsed);
    // Had the save been made at the last drag step and not after the piece went back, it would
    // hold another cell than the board.
    EXPECT_EQ(parsed.document->ToText(), s.editorBoard->GetXML().ToText());
}

TEST(EditorTest, TheTestPlaysBackgroundIsTheHighestPlainSoapColour) {
    EditorScene s;
    EXPECT_EQ(PlayEditorButton::BackgroundColor(*s.editorBoard), 0);
    s.DragIn(Types::Soap, {0, 0});
    s.DragIn(Types::Soap, {0, 2});
    s.DragIn(Types::SoapLiquid, {5, 5});
    // The plain soaps have colours 0 and 1; the liquid does not raise the result.
    EXPECT_EQ(PlayEditorButton::BackgroundColor(*s.editorBoard), 1);
}

/// Whether a document's recorded solution solves it on a board of its own, cleaning every dust.
bool SolvedByItsRecord(const puzzle::LevelDocument& level) {
    puzzle::LevelDocument plain = level;
    // The level must have a record when this is called, as its steps are read without a check. The
    // copy goes without it, so the board gets the pieces alone.
    plain.solution.reset();
    puzzle::HeadlessBoard board(plain);
    for (const auto& step : level.solution->steps) {
        if (!board.Move(step.position, step.direction)) {
            return false;
        }
        // The next move is made only after everything has come to rest, as each step starts from
        // the cell where the last one left its soap.
        board.RunUntilRest();
    }
    const puzzle::HeadlessBoard::Result result = board.State();
    return result.solved && result.dust == 0;
}

TEST(EditorTest, ThousandsOfRandomGesturesKeepTheDocumentTrueAndTheProofSound) {
    EditorScene s;
    s.Open(test::ProvenLevel());
    puzzle::Playfield& reader = *s.playBoard;
    // The second board gets a tool of its own, so loading a document there leaves the tested
    // editor's tool alone.
    auto& readerTool = reader.Object().Parent()->Add<Editor>();
    readerTool.playfield = &reader;
    reader.editor = &readerTool;

    // A fixed seed repeats the same gestures on each run, so the number in a failure message leads
    // back to the same gesture.
    std::mt19937 random(20261229);
    // Columns 0 to 6 and rows 0 to 8.
    auto cell = [&] { return Position(static_cast<int>(random() % 7), static_cast<int>(random() % 9)); };
    int proofsChecked = 0;
    int storedProofs = 0;
    const std::string kFile = "EditorLevels000000.xml";
    // Stored as the keep-your-changes box stores it: the list shows the level as proven exactly
    // when the stored document has its steps.
    auto storeAndCheck = [&](int gesture) {
        // No record is handed in, so the store itself decides whether the level's own record still
        // holds.
        s.editorSave->SaveEditorLevelLevel(nullptr);
        const std::optional<platform::XmlDocument> xml = s.store->LoadXml(kFile);
        ASSERT_TRUE(xml);
        auto stored = puzzle::LevelDocument::Parse(xml->ToString());
        ASSERT_TRUE(stored) << stored.error;
        // A record without steps does not count as a proof and is not played.
        if (stored.document->solution && !stored.document->solution->steps.empty()) {
            ASSERT_TRUE(SolvedByItsRecord(*stored.document)) << "gesture " << gesture;
            ++storedProofs;
        }
    };
    constexpr int kGestures = 2500;
    for (int i = 0; i < kGestures; ++i) {
        // A third of the gestures drag in new pieces. The proven level is opened again about once
        // in 60, some 42 times in 2500; since an edit drops the record, these openings are what
        // keeps proofs coming.
        switch (random() % 6) {
            case 0:
            case 1:
                s.DragIn(static_cast<Types>(random() % static_cast<int>(Types::NumObjectTypes)), cell());
                break;
            case 2:
                s.Drag(cell(), cell());
                break;
            case 3:
                s.TapCell(cell());
                break;
            case 4:
                // 0.6 s is too short to delete a piece, 1.6 s is long enough.
                s.Hold(cell(), random() % 2 == 0 ? 0.6f : 1.6f);
                break;
            case 5:
                switch (random() % 10) {
                    case 0:
                        s.Open(test::ProvenLevel());
                        if (random() % 2 == 0) {
                            storeAndCheck(i);
                        }
                        break;
                    case 1:
                        storeAndCheck(i);
                        break;
                    default:
                        s.TapCell(cell());
                }
                break;
        }
        const puzzle::LevelDocument written = s.editorBoard->GetXML();
        auto parsed = puzzle::LevelDocument::Parse(written.ToText());
        ASSERT_TRUE(parsed) << parsed.error << "\n" << written.ToText();
        reader.LoadEditor("copy", &*parsed.document, "", EditorSave::kEditorBackground);
        // Compared without the record, so the check is about the pieces alone.
        ASSERT_EQ(reader.GetXML(true).ToText(), s.editorBoard->GetXML(true).ToText()) << "gesture " << i;

        // What a test play gets: the record only while the board is unchanged.
        const puzzle::LevelDocument handed =
            s.editorBoard->IsChanged() ? s.editorBoard->GetXML(true) : s.editorBoard->GetXML();
        // Checked one way only: a lit sign must have a record behind it, while a record without
        // the sign is no failure here.
        if (s.validSign->ActiveSelf()) {
            ASSERT_TRUE(handed.solution) << "gesture " << i;
        }
        if (handed.solution) {
            ASSERT_TRUE(SolvedByItsRecord(handed)) << "gesture " << i << "\n" << handed.ToText();
            ++proofsChecked;
        }
    }
    // Without these two counts the test would also pass on a run in which no record ever turned
    // up.
    EXPECT_GT(proofsChecked, 20);
    EXPECT_GT(storedProofs, 0);
    std::printf("%d gestures: %d proofs handed to a test play, %d stored, each solved by its record\n",
                kGestures, proofsChecked, storedProofs);
}

}  // namespace
}  // namespace editor
