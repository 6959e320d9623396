/*
 * Runs a level from the editor through a test play to its result screen and checks what is stored
 * afterwards. The scene wires finish screen, play board and play button together, then TestPlay
 * opens a level, presses play, swipes the soap and waits for the end. A level without dust has to
 * end on the invalid screen with an empty store, while a cleaned one has to be stored with its
 * solution. The last test is separate and follows the player name that the popup proposes.
 */
#include <gtest/gtest.h>

#include "editor/controls/editor_controls.h"
#include "editor/testplay/editor_finish_screen.h"
#include "editor_fixture.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/swipe_input.h"

namespace editor {
namespace {

using platform::SceneObject;
using puzzle::Position;
using puzzle::TileType;

/// The fixture with the result screen on the play board and the editor's play button.
struct TestPlayScene : test::EditorScene {
    TestPlayScene() {
        auto* screen = SceneObject::Create("editorFinish", playMade.screen);
        finish = &screen->Add<EditorFinishScreen>();
        auto* valid = SceneObject::Create("valid", screen);
        finish->validLevelEndScreen = &valid->Add<ValidEditorFinishScreen>();
        auto* invalid = SceneObject::Create("invalid", screen);
        finish->invalidLevelEndScreen = &invalid->Add<InvalidEditorFinishScreen>();
        // The result screen starts hidden with both of its result objects as children, and the
        // button and board links below are set before the first Run.
        screen->SetActive(false);
        playBoard->editorFinishScreen = finish;
        play = &SceneObject::Create("play", editorMade.screen)->Add<PlayEditorButton>();
        play->editor = editorBoard;
        play->playfield = playBoard;
        Run(1);
    }

    /// Opens a level in the editor, starts its test play and swipes East from each cell given.
    void TestPlay(const puzzle::LevelDocument& level, const std::vector<Position>& moves) {
        Open(level);
        play->OnRelease();
        playBoard->Play(false);
        Run(60);
        for (const Position& cell : moves) {
            puzzle::Soap* soap = nullptr;
            for (puzzle::Soap* s : playBoard->Soaps()) {
                // A soap is found by the cell its actor stands on at this moment, so each entry in
                // moves names the cell reached after the earlier swipes, not the one in the level
                // document. Soaps without an actor are passed over.
                if (s->actor && s->actor->position == cell) {
                    soap = s;
                }
            }
            // A failed ASSERT leaves TestPlay alone, not the test that called it, so the caller's
            // own checks still run after it.
            ASSERT_NE(soap, nullptr);
            // The position is taken once, before the drag, because the soap may move while the
            // later touches are still measured from the starting point.
            const glm::vec3 at = soap->Object().Position();
            // Press, two moves and release each get a Run of their own, so the input passes
            // through every stage of the swipe instead of jumping to its last state. The drag
            // grows from 2 to 8 units along x.
            playMade.input->Tap(at);
            Run(1);
            playMade.input->Touch(at + glm::vec3(2, 0, 0));
            Run(1);
            playMade.input->Touch(at + glm::vec3(8, 0, 0));
            Run(1);
            playMade.input->Release(at + glm::vec3(8, 0, 0));
            Run(120);
        }
        Run(600);  // the level-end wait
    }

    // Looks up the id of the level the game has loaded. Empty means either that nothing is stored
    // under that id or that the stored text did not parse.
    std::optional<puzzle::LevelDocument> Stored() const {
        auto doc = store->LoadXml(game->loaded.levelID);
        if (!doc) {
            return std::nullopt;
        }
        return puzzle::LevelDocument::Parse(doc->ToString()).document;
    }

    EditorFinishScreen* finish = nullptr;
    PlayEditorButton* play = nullptr;
};

puzzle::LevelTile Tile(TileType type, int x, int y) {
    puzzle::LevelTile t;
    t.type = type;
    t.x = x;
    t.y = y;
    return t;
}

TEST(TestPlayTest, ASolvedLevelWithoutDustIsNotProven) {
    TestPlayScene s;
    puzzle::LevelDocument level;
    level.tiles = {Tile(TileType::Soap, 1, 4), Tile(TileType::Target, 4, 4)};
    // One swipe carries the soap along row 4 from column 1 to the target in column 4, so the soap
    // is finished and the missing dust alone decides the result.
    s.TestPlay(level, {{1, 4}});
    EXPECT_TRUE(s.game->Called("ShowPlayfieldFromEditor"));
    EXPECT_TRUE(s.playBoard->AllSoapFinished());
    EXPECT_TRUE(s.finish->invalidLevelEndScreen->Object().ActiveSelf());
    EXPECT_FALSE(s.finish->validLevelEndScreen->Object().ActiveSelf());
    EXPECT_FALSE(s.Stored()) << "nothing is saved";
}

TEST(TestPlayTest, CleaningTheDustSavesTheLevelWithItsRecordBeforeTheResult) {
    TestPlayScene s;
    puzzle::LevelDocument level = test::ProvenLevel();
    // The ready-made solution is removed first, so one found in the store later must come from
    // this play.
    level.solution.reset();
    // Where the secret counts, the soap picks it up on its way to the target.
    if (Editor::IsStarEnabled()) {
        level.tiles.push_back(Tile(TileType::Star, 3, 4));
    }
    s.TestPlay(level, {{1, 4}, {2, 4}});
    EXPECT_TRUE(s.finish->validLevelEndScreen->Object().ActiveSelf());
    const auto stored = s.Stored();
    ASSERT_TRUE(stored);
    ASSERT_TRUE(stored->solution);
    // Two swipes were made, from (1,4) and then (2,4), and the record holds one step for each.
    EXPECT_EQ(stored->solution->steps.size(), 2u);
    EXPECT_EQ(s.editorSave->GetLevelName(s.game->loaded.levelID), "my level 001");

    // Back in the editor the unchanged level hands its record to the next test; an edit drops it.
    EXPECT_TRUE(s.editorBoard->GetXML().solution);
    s.DragIn(test::EditorScene::Types::Wall, {6, 0});
    EXPECT_TRUE(s.editorBoard->IsChanged());
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// Each Show fills the keyboard again, so the order of the calls matters: nothing known yet, then a
// typed name, then a name from the game service, which wins over the typed one.
TEST(NamePopupTest, ProposesTheGamesServiceNameElseTheLastOneTypedAndGuestAtFirst) {
    test::EditorScene s;
    auto& popup = platform::SceneObject::Create("name")->Add<NameYourselfPopup>();
    popup.Show(nullptr);
    EXPECT_EQ(s.host.keyboard.Text(), "Guest");
    // The name mixes characters outside ASCII with & and angle brackets, which have to come back
    // unchanged. The Run before Hide gives the popup a frame with the new text.
    s.host.keyboard.SetText("Sudsy «Ω» & <co>");
    s.Run(1);
    popup.Hide();
    EXPECT_EQ(s.host.keyboard.GetStatus(), platform::TextKeyboard::Status::Closed);
    popup.Show(nullptr);
    EXPECT_EQ(s.host.keyboard.Text(), "Sudsy «Ω» & <co>");
    popup.Hide();
    s.profile->SetGameServicePlayerName(std::string("Bubbles"));
    popup.Show(nullptr);
    EXPECT_EQ(popup.Name(), "Bubbles");
}

}  // namespace
}  // namespace editor
