/*
 * Plays through the console's level editor and own-levels tab with emulated controller keys on a
 * headless host, then checks focus, cursor, board and stored levels. The helpers build on one
 * another: Press and Stick send input and run frames, NewLevelAt opens the editor, Pick chooses a
 * piece, and Prove joins them into a solved test play. Two boards are involved, one edited and one
 * played, and Y leads from the first to the second. The board is turned on the console, so the
 * keys Left, Right and Down move North, South and East on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "../scenes/console_fixture.h"
#include "console/editor/editor_control.h"
#include "console/editor/editor_popups.h"
#include "console/editor/switch_editor.h"
#include "console/lists/own_levels.h"
#include "editor/store/editor_save.h"
#include "editor/surface/editor.h"
#include "editor/testplay/editor_finish_screen.h"
#include "puzzle/level/level_document.h"
#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/one_way.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/teleport.h"
#include "puzzle/play/playfield.h"
#include "shell/save/save_data.h"

namespace console {
namespace {

using Key = platform::Key;
using puzzle::Position;
using Types = editor::Editor::ObjectTypes;

// The console scene from the built content on the headless host, driven by the keyboard
// emulation of the controller, on the own-levels tab and the editor.
class ConsoleEditorTest : public ::testing::Test, public scenes::test::Console {
protected:
    void SetUp() override {
        // A non-empty error stops the setup here, and googletest then skips the test body, so no
        // test runs on a half-built scene.
        ASSERT_EQ(error, "");
        Run(1);
    }

    using Console::Run;  // not the test's own Run
    void Press(Key key, float after = 0.1f) { Console::Press(key, after); }
    /// The right stick of the emulation: an arrow with the right Alt held.
    void Stick(Key arrow) {
        // The events are stamped in order: Alt down at t, the arrow at t + 1, Alt up at t + 3. The
        // arrow has to fall inside the Alt span, or it would count as a plain arrow and move the
        // board cursor.
        const int64_t at = host.NextFrame();
        host.input.KeyDownAt(at, Key::RightAlt);
        host.input.Key(at + 1, arrow);
        host.input.KeyUpAt(at + 3, Key::RightAlt);
        Run(0.1f);
    }
    shell::ButtonScript* Focus() const { return game->buttonInFocus.Get(); }

    editor::EditorSave& Store() const { return *dynamic_cast<editor::EditorSave*>(game->GetEditorSave()); }
    /// An own level in the store, with an empty board.
    void AddLevel(const std::string& file, const std::string& name) {
        game->GetLoadedLevelData().EditorLoaded(file, name);
        Store().RenameLevel(file, name);
    }

    SwitchEditorLevelList& List() const { return *game->editorLevels->Get<SwitchEditorLevelList>(); }
    SwitchEditorLevelListControlScript& Tiles() const {
        return *game->editorLevels->Get<SwitchEditorLevelListControlScript>();
    }
    SwitchEditorLevelListElem* Tile(int i) const {
        // Passing true finds switched-off tiles too, which the tests need in order to check that
        // unused tiles are inactive.
        return List().fields[i]->GetInChildrenFirst<SwitchEditorLevelListElem>(true);
    }
    SwitchEditorControlScript& Control() const { return *game->editor->Get<SwitchEditorControlScript>(); }
    SwitchEditor& Tool() const { return *game->editor->Get<SwitchEditor>(); }
    puzzle::Playfield& EditorBoard() const { return *Control().editorBoard; }
    puzzle::Playfield& PlayBoard() const { return *Control().playfield; }
    size_t Pieces(const Position& cell) const { return EditorBoard().Select(cell).size(); }

    /// Into the editor on a new level, the board cursor on `cell`.
    void NewLevelAt(const Position& cell) {
        game->ShowEditorLevels();
        Run(1);
        // A presses the focused tile, so this relies on the cursor standing on the create-new
        // tile, as it does when no level is stored.
        Press(Key::A, 2);
        ASSERT_TRUE(Shows(game->editor));
        ASSERT_EQ(Focus(), &Control());
        Control().SetSelection(cell);
    }
    /// The grid's cursor onto a piece's cell by the right stick, from the soap at the top left.
    void Pick(int column, int row) {
        // Six steps up and left reach the top-left cell from anywhere in the grid's six rows and
        // two columns, since the cursor stops at the edges.
        for (int i = 0; i < 6; ++i) {
            Stick(Key::Up);
            Stick(Key::Left);
        }
        // Rows are walked down the first column and only then across: Pick(1, 3) goes down three
        // cells and right once, onto the teleport.
        for (int i = 0; i < row; ++i) {
            Stick(Key::Down);
        }
        for (int i = 0; i < column; ++i) {
            Stick(Key::Right);
        }
    }

    /// A soap at (3, 2), its target at (5, 2) and a dust bunny between, test-played onto the
    /// proven card.
    SwitchValidEditorFinishScreen* Prove() {
        NewLevelAt({3, 2});
        Press(Key::A);
        Pick(1, 0);
        Control().SetSelection({4, 2});
        Press(Key::A);
        Press(Key::Y, 1);
        // Two moves are needed: the first goes from (3, 2) to the dust at (4, 2), the second from
        // there to the target at (5, 2). The longer wait after the second lets the finish screen
        // appear.
        Press(Key::Down, 2);  // the soap stops where it cleans the dust
        Press(Key::Down, 8);
        // Gives null when the play board has no finish screen of the editor's kind. Otherwise the
        // card is returned whether or not it is showing, so callers check that it is active.
        auto* results = dynamic_cast<editor::EditorFinishScreen*>(PlayBoard().editorFinishScreen.Get());
        return results != nullptr
                   ? dynamic_cast<SwitchValidEditorFinishScreen*>(results->validLevelEndScreen.Get())
                   : nullptr;
    }
};

TEST_F(ConsoleEditorTest, AHeldPieceJumpsOverPiecesToTheFirstFreeCellAndStopsAtTheEdge) {
    NewLevelAt({3, 2});
    Press(Key::A);
    ASSERT_EQ(EditorBoard().Soaps().size(), 1u) << "A on an empty cell places the grid's piece";
    EXPECT_EQ(EditorBoard().Soaps()[0]->position, Position(3, 2));
    EXPECT_EQ(Pieces({5, 2}), 1u) << "its target two columns East";
    Pick(0, 1);  // the wall
    for (const Position& cell : {Position(3, 0), Position(3, 1), Position(3, 3), Position(3, 4)}) {
        Control().SetSelection(cell);
        Press(Key::A);
        EXPECT_EQ(Pieces(cell), 1u) << cell.x << "," << cell.y;
    }
    Control().SetSelection({3, 2});
    Press(Key::A);
    ASSERT_TRUE(Tool().selectedObject) << "A on a piece picks it up";
    Press(Key::Left);  // North: two walls, then the edge
    EXPECT_EQ(Control().selectionPosition, Position(3, 2));
    EXPECT_EQ(EditorBoard().Soaps()[0]->position, Position(3, 2));
    // Skips y 3 and 4 and lands on y 5, the first free cell. Cursor and held piece must move
    // together, so both are checked.
    Press(Key::Right);  // South, over two walls
    EXPECT_EQ(Control().selectionPosition, Position(3, 5));
    EXPECT_EQ(EditorBoard().Soaps()[0]->position, Position(3, 5));
    Press(Key::A);
    EXPECT_FALSE(Tool().selectedObject) << "A puts it down";
    EXPECT_EQ(Pieces({3, 5}), 1u);
    EXPECT_EQ(Pieces({3, 2}), 0u);
    Press(Key::Down);  // nothing held: the cursor alone moves, East
    EXPECT_EQ(Control().selectionPosition, Position(4, 5));
    EXPECT_EQ(Pieces({3, 5}), 1u);
}

TEST_F(ConsoleEditorTest, BChangesAPieceWithoutHoldingItXDeletesItAndAPlacesTheGridsPiece) {
    NewLevelAt({2, 2});
    Pick(0, 3);  // the one-way tile
    Press(Key::A);
    // Looks the cell up afresh on each call, so the checks hold even if B swaps the piece for a
    // new one; an empty cell gives null.
    auto oneWay = [&] {
        auto here = EditorBoard().Select({2, 2});
        return here.empty() ? nullptr : here.front()->Get<puzzle::OneWay>();
    };
    ASSERT_NE(oneWay(), nullptr);
    const puzzle::Direction before = oneWay()->GetDirection();
    Press(Key::B);
    EXPECT_EQ(oneWay()->GetDirection(), (before + 1) % puzzle::NumDirections)
        << "turned to the next direction";
    EXPECT_FALSE(Tool().selectedObject) << "and not left held";
    Control().SetSelection({0, 0});
    Press(Key::B);
    EXPECT_EQ(Pieces({0, 0}), 0u) << "B on an empty cell does nothing";
    Control().SetSelection({2, 2});
    Press(Key::X);
    EXPECT_EQ(Pieces({2, 2}), 0u) << "X deletes it";
    Pick(1, 2);  // the brush
    Control().SetSelection({4, 4});
    Press(Key::A);
    auto here = EditorBoard().Select({4, 4});
    ASSERT_FALSE(here.empty());
    EXPECT_NE(here.front()->Get<puzzle::Brush>(), nullptr) << "a brush at once";
    EXPECT_FALSE(Tool().selectedObject);
}

TEST_F(ConsoleEditorTest, TheRightStickWalksTheGridAndTheTriggersTurnTheBackground) {
    NewLevelAt({0, 0});
    struct Step {
        Key arrow;
        Types type;
    };
    // From the soap: right to the dust, down the second column to its empty last cell, then
    // left onto the secret, which only a development build offers.
    const bool secrets = editor::Editor::IsStarEnabled();
    // Without the secret, Left has no piece to go to and the cursor stays on the empty cell, so
    // the type is still NumObjectTypes. The last step Up then starts from a different column: it
    // reaches the hole with the secret and the soap liquid without it.
    const Types secretOrStay = secrets ? Types::Star : Types::NumObjectTypes;
    for (const Step& step :
         {Step{Key::Right, Types::Dust}, Step{Key::Down, Types::ColorWall}, Step{Key::Down, Types::Brush},
          Step{Key::Down, Types::Teleport}, Step{Key::Down, Types::SoapLiquid},
          Step{Key::Down, Types::NumObjectTypes}, Step{Key::Down, Types::NumObjectTypes},
          Step{Key::Left, secretOrStay}, Step{Key::Up, secrets ? Types::Hole : Types::SoapLiquid}}) {
        Stick(step.arrow);
        EXPECT_EQ(Tool().selectedObjectType, step.type) << int(step.arrow);
    }
    // Starts at 5 to cover the wrap: the left trigger goes from 5 to 0, and the right one from 0
    // back to 5.
    EditorBoard().SetBGColor(5);
    Press(Key::LeftShift);
    EXPECT_EQ(EditorBoard().GetBGColor(), 0);
    Press(Key::RightShift);
    EXPECT_EQ(EditorBoard().GetBGColor(), 5);
}

TEST_F(ConsoleEditorTest, YTestPlaysOnlyAPlayableBoardAndAtOnce) {
    NewLevelAt({2, 2});
    // A stored level can hold one teleport end, which the editor itself never makes.
    const auto lone = puzzle::LevelDocument::Parse(R"(<tiles><tile x="2" y="2" type="Teleport"/></tiles>)");
    ASSERT_TRUE(lone) << lone.error;
    EditorBoard().LoadEditor(game->GetLoadedLevelData().LevelID(), &*lone.document, "", 5);
    ASSERT_EQ(EditorBoard().Teleports().size(), 1u);
    Press(Key::Y);
    EXPECT_TRUE(Shows(game->editor)) << "one teleport end cannot be played";
    // The cursor is still at (2, 2), on the lone end, so X clears the cell for the pair.
    Press(Key::X);
    Pick(1, 3);  // the teleport: a pair
    Press(Key::A);
    ASSERT_EQ(EditorBoard().Teleports().size(), 2u);
    // Press would run on for a tenth of a second; sending the key by hand and running one sixtieth
    // checks the very first frame.
    host.input.Key(host.NextFrame(), Key::Y);
    Run(1.0f / 60);
    EXPECT_TRUE(Shows(game->playfield)) << "no cover: the play screen shows in the same frame";
    EXPECT_EQ(game->GetLoadedLevelData().LoadType(), shell::LoadedLevelData::MapType::Editor);
    EXPECT_EQ(PlayBoard().Teleports().size(), 2u);
}

TEST_F(ConsoleEditorTest, ATestPlayEndsOnTheNotProvenThenTheProvenCardEachLeadingBack) {
    if (editor::Editor::IsStarEnabled()) {
        GTEST_SKIP() << "a debug build proves a level only once its secret is found";
    }
    NewLevelAt({3, 2});
    Press(Key::A);  // a soap, its target two cells East
    Press(Key::Y, 1);
    // With no dust on the way, a single move takes the soap from (3, 2) to (5, 2).
    Press(Key::Down, 8);  // East onto the target
    auto& finish = *PlayBoard().editorFinishScreen.Get();
    auto* results = dynamic_cast<editor::EditorFinishScreen*>(&finish);
    ASSERT_NE(results, nullptr);
    auto* invalid = dynamic_cast<SwitchInvalidEditorFinishScreen*>(results->invalidLevelEndScreen.Get());
    ASSERT_TRUE(invalid->Object().ActiveInHierarchy()) << "no dust: solved, but not proven";
    EXPECT_EQ(Focus(), invalid->retryButton.Get());
    Press(Key::Down);
    EXPECT_EQ(Focus(), invalid->backButton.Get());
    Press(Key::A, 2);
    ASSERT_TRUE(Shows(game->editor));
    EXPECT_EQ(Focus(), &Control());

    auto* valid = Prove();
    ASSERT_TRUE(valid->Object().ActiveInHierarchy()) << "every dust cleaned: proven";
    EXPECT_EQ(Focus(), valid->backToEditorButton.Get());
    std::optional<platform::XmlDocument> saved =
        game->GetSaveData()->LoadXml(game->GetLoadedLevelData().LevelID());
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->Root().Children("steps").empty()) << "saved with its solution";
    Press(Key::A, 2);
    EXPECT_TRUE(Shows(game->editor));
    EXPECT_EQ(Focus(), &Control());
}

TEST_F(ConsoleEditorTest, AnUploadAsksTheNameFirstThenItsCardLeadsOnlineOrBackToTheEditor) {
    if (editor::Editor::IsStarEnabled()) {
        GTEST_SKIP() << "a debug build proves a level only once its secret is found";
    }
    // Answers as the server would, choosing by the last part of the URL: an address ending in
    // /Register gives "Register" and so a user ID. Without a slash, npos plus one is 0 and the
    // whole string is the name. It has to be in place before the upload starts.
    host.http.responder = [](const std::string& url, const platform::Http::Fields&) {
        const std::string name = url.substr(url.rfind('/') + 1);
        if (name == "Register") {
            return host::RecordingHttp::Reply{200, R"(<r><user userID="u-1"/></r>)", ""};
        }
        if (name == "Upload") {
            return host::RecordingHttp::Reply{200, R"(<r><result levelID="AB12cd"/></r>)", ""};
        }
        return host::RecordingHttp::Reply{200, "<r/>", ""};
    };
    auto* valid = Prove();
    ASSERT_TRUE(valid->Object().ActiveInHierarchy());
    Press(Key::Right);  // the upload button, beside the pencil
    Press(Key::A, 1);
    auto* results = dynamic_cast<editor::EditorFinishScreen*>(PlayBoard().editorFinishScreen.Get());
    editor::NameYourselfPopup& name = *results->nameYourselfPopup.Get();
    ASSERT_TRUE(name.Object().ActiveInHierarchy()) << "no public name yet";
    ASSERT_NE(Focus(), nullptr);
    EXPECT_TRUE(Focus()->Object().ActiveInHierarchy()) << "the name popup holds the focus";
    Save("console-editor-name");
    Press(Key::B, 1);
    EXPECT_FALSE(name.Object().ActiveInHierarchy()) << "B closes it";
    ASSERT_TRUE(valid->Object().ActiveInHierarchy()) << "onto the proven card again";
    EXPECT_EQ(Focus(), valid->backToEditorButton.Get());
    // Closing the popup put the focus back on the pencil, so the upload button has to be reached
    // again.
    Press(Key::Right);
    Press(Key::A, 1);
    ASSERT_TRUE(name.Object().ActiveInHierarchy());
    Press(Key::A, 2);  // its OK: the name goes, then the level
    EXPECT_FALSE(name.Object().ActiveInHierarchy());
    // The popup is found even while switched off, so a failed upload shows in the check below and
    // not as a null pointer.
    auto* share = game->playfield->GetInChildrenFirst<SwitchEditorSharePopup>(true);
    ASSERT_TRUE(share->Object().ActiveInHierarchy()) << "uploaded";
    EXPECT_EQ(Focus(), share->goToCloud.Get());
    Save("console-editor-uploaded");
    EXPECT_EQ(Store().GetLevelID(game->GetLoadedLevelData().LevelID()), "AB12cd");
    Press(Key::B, 2);
    EXPECT_TRUE(Shows(game->editor)) << "back to the editor";
    EXPECT_EQ(Focus(), &Control());
}

TEST_F(ConsoleEditorTest, MinusLeavesAnUnchangedLevelAtOnceAndAsksAboutAChangedOne) {
    NewLevelAt({3, 2});
    // Escape is the emulated Minus button. Nothing was placed since the level opened, so there is
    // nothing to ask about or to autosave.
    Press(Key::Escape, 1);
    EXPECT_TRUE(Shows(game->editorLevels)) << "nothing changed: no question";
    EXPECT_EQ(Focus(), &Tiles());
    EXPECT_FALSE(game->GetSaveData()->LoadXml(editor::EditorSave::kAutosave));

    struct Answer {
        const char* name;
        bool yes;
    };
    // No comes first and drops its level, so the Yes round starts from an empty list again.
    for (const Answer& answer : {Answer{"no", false}, Answer{"yes", true}}) {
        SCOPED_TRACE(answer.name);
        NewLevelAt({3, 2});
        const std::string file = game->GetLoadedLevelData().LevelID();
        Press(Key::A);
        Press(Key::Escape);
        auto& box = *Control().areYouSureMessageBox.Get();
        ASSERT_TRUE(box.Object().ActiveInHierarchy());
        EXPECT_EQ(Focus(), box.yesButton.Get());
        Press(Key::B, 1);
        EXPECT_FALSE(box.Object().ActiveInHierarchy()) << "B closes the question";
        EXPECT_EQ(Focus(), &Control());
        Press(Key::Escape);
        // The question opens on Yes, so one step Down selects No.
        if (!answer.yes) {
            Press(Key::Down);
        }
        Press(Key::A, 2);
        EXPECT_TRUE(Shows(game->editorLevels));
        EXPECT_EQ(Store().GetLevelID(file).has_value(), answer.yes) << "Yes keeps the level, No drops it";
        // Both answers settle what happens to the level, so the autosave must be gone in either
        // case.
        EXPECT_FALSE(game->GetSaveData()->LoadXml(editor::EditorSave::kAutosave));
    }
}

TEST_F(ConsoleEditorTest, TheOwnTabShowsTheFirstLevelsByFileNameThenTheCreateNewTile) {
    // Neither the order of adding (files 2, 0, 1) nor the order of the names (A, b, c, which is
    // files 2, 1, 0) matches the expected one, so only sorting by file name passes.
    AddLevel("EditorLevels000002.xml", "A");
    AddLevel("EditorLevels000000.xml", "c");
    AddLevel("EditorLevels000001.xml", "b");
    game->ShowEditorLevels();
    Run(1);
    EXPECT_EQ(Focus(), &Tiles());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Tile(i)->filename, editor::EditorSave::LevelFileName(i));
        EXPECT_FALSE(Tile(i)->IsNewLevelTile());
    }
    EXPECT_TRUE(Tile(3)->IsNewLevelTile());
    for (int i = 4; i < 10; ++i) {
        EXPECT_FALSE(Tile(i)->Object().ActiveSelf()) << i;
    }
    // Six presses are more than the three steps from tile 0 to tile 3, so the last three push
    // against the end.
    for (int i = 0; i < 6; ++i) {
        Press(Key::Right);
    }
    EXPECT_EQ(Tiles().Idx(), 3) << "the cursor stops at the last active tile";
    Press(Key::Down);
    EXPECT_EQ(Tiles().Idx(), 3) << "and cannot go onto an inactive one";

    // Adds files 3 to 10, which makes eleven levels for ten tiles: file 10 gets no tile, and
    // neither does create-new.
    for (int i = 3; i < 11; ++i) {
        AddLevel(editor::EditorSave::LevelFileName(i), "more");
    }
    game->ShowEditorLevels();
    Run(1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Tile(i)->filename, editor::EditorSave::LevelFileName(i))
            << "ten levels, no create-new tile";
    }
}

TEST_F(ConsoleEditorTest, XAsksBeforeDeletingALevelAndDoesNothingOnTheCreateNewTile) {
    AddLevel("EditorLevels000000.xml", "first");
    AddLevel("EditorLevels000001.xml", "second");
    game->ShowEditorLevels();
    Run(1);
    auto& popup = *Tiles().switchLevelListDeleteConfirmPopup.Get();
    // With two levels the create-new tile is the third, index 2, so two steps reach it.
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::X, 1);
    EXPECT_FALSE(popup.Object().ActiveSelf()) << "the create-new tile names no level";
    Press(Key::Left);
    Press(Key::X, 1);
    ASSERT_TRUE(popup.Object().ActiveSelf());
    EXPECT_EQ(Focus(), popup.noButton.Get());
    Press(Key::B, 1);
    EXPECT_FALSE(popup.Object().ActiveSelf()) << "B answers No";
    EXPECT_EQ(Store().GetLevels().size(), 2u);
    EXPECT_EQ(Focus(), &Tiles());

    // Counts on the cursor being back on the first tile after the popup closed: one step Right
    // then selects file 000001, the level that is deleted. From the second tile it would reach
    // create-new, where X does nothing.
    Press(Key::Right);
    Press(Key::X, 1);
    Press(Key::Up);  // to Yes
    Press(Key::A, 1);
    ASSERT_EQ(Store().GetLevels().size(), 1u);
    EXPECT_EQ(Store().GetLevels()[0].second, "EditorLevels000000.xml") << "the selected level went";
    EXPECT_TRUE(Tile(1)->IsNewLevelTile()) << "the tiles are filled again";
    EXPECT_EQ(Focus(), &Tiles());
}

TEST_F(ConsoleEditorTest, TheTriggerToTheOnlineTabsNeedsTheAccountCheck) {
    game->ShowEditorLevels();
    Run(1);
    Press(Key::LeftShift);
    EXPECT_TRUE(Shows(game->editorLevels)) << "nothing left of the own tab";
    host.consoleAccount.succeed = false;
    Press(Key::RightShift, 1);
    EXPECT_TRUE(Shows(game->mainMenu));
}

TEST_F(ConsoleEditorTest, TheCreateNewTileOpensANewLevelAndTheNameIsAppliedAtTheNextTest) {
    NewLevelAt({3, 2});
    const std::string file = game->GetLoadedLevelData().LevelID();
    // An empty store gives the file number 0, while the name shown to the player counts from 001.
    EXPECT_EQ(file, "EditorLevels000000.xml");
    Press(Key::Space);
    EXPECT_EQ(host.keyboard.Text(), "my level 001") << "it opens on the name the level shows";
    host.keyboard.SetText("Bubble bath");
    host.keyboard.Submit();
    EXPECT_FALSE(Store().GetLevelID(file)) << "typing names nothing yet";
    // Places a soap with its target so that Y has a playable board; starting the test play is what
    // writes the typed name to the store.
    Press(Key::A);
    Press(Key::Y, 1);
    EXPECT_EQ(Store().GetLevelName(file), "Bubble bath");
}

}  // namespace
}  // namespace console
