/*
 * Lays out the editor's screens from the built symbols on a real play board, runs some frames and
 * saves pictures of them. SetUp makes the stores, the controller and the board; a test then puts
 * its symbols down with Place, wires the components together by hand and steps the host before
 * each Save. The assertions cover a few facts, such as the number of shelf items or rows, and the
 * rest is left to the eye. If the content lacks the editor, the tests are skipped. Sibling order
 * and render order are both set on purpose, as they decide what lies on top.
 */
#include <gtest/gtest.h>

#include <string>

#include "../support/pictures.h"
#include "animation/library/fla_loader.h"
#include "animation/stage/layer_sorter.h"
#include "animation/stage/stage.h"
#include "animation/tree/layer.h"
#include "editor/levels/levels_list.h"
#include "editor/surface/editor.h"
#include "editor/toolbar/editor_toolbar.h"
#include "editor/tutorial/editor_tutorial_script.h"
#include "editor_fixture.h"
#include "platform/render/renderer.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/play_board.h"
#include "puzzle/play/playfield.h"

namespace editor {
namespace {

using platform::SceneObject;
using Types = Editor::ObjectTypes;

/// The editor's screens drawn from the built content through the real renderer; with
/// KEL_PICTURES set, each is saved as a PNG to look at.
class EditorLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The offset is static, shared by all boards in the process, so it is set again here
        // before a board is built, whatever an earlier test left in it.
        puzzle::Position::SetOffset(puzzle::kPhoneBoardOrigin);
        auto* controller = SceneObject::Create("controller");
        store = &controller->Add<shell::SaveData>();
        // An hour between passes keeps the writer from running during a test; these tests read
        // from the store, not from the files.
        store->writerPeriod = std::chrono::hours(1);
        profile = &controller->Add<shell::PlayerProfile>();
        profile->saveData = store;
        levels = &controller->Add<EditorSave>();
        game = &controller->Add<test::EditorGame>();
        // The game hands these out through its getters, so they are filled in before the first
        // step at the end of SetUp.
        game->saveData = store;
        game->profile = profile;
        game->editorSave = levels;
        std::string error;
        made = puzzle::BuildPlayBoard(host.GetScene(), true, &error);
        // The null test has to come first, as a failed build leaves no loader to ask. The skip
        // returns from SetUp, so the test body does not run, but TearDown still does.
        if (made.loader == nullptr || !made.loader->FindSymbol("editor_hud.xml")) {
            GTEST_SKIP() << "the built content has no editor: " << error;
        }
        loader = made.loader;
        host.Step();
    }
    // The game publishes itself in Awake. Clearing that here, before the host member goes, keeps a
    // later test from reaching a game that no longer exists.
    void TearDown() override { shell::Game::Publish(nullptr); }

    /// A player of a library symbol; `order` above the board's (20000) draws it over the board.
    animation::Fla::SymbolInstance& Place(const std::string& symbol, SceneObject* parent, glm::vec3 at,
                                          bool open = true, int order = -1, bool onTop = true) {
        auto* o = SceneObject::Create(symbol + ".xml", parent);
        if (onTop) {
            o->SetAsFirstSibling();  // drawn over what is already there
        }
        o->SetLocalPosition(at);
        auto& p = o->Add<animation::Fla::SymbolInstance>();
        p.symbol = loader->FindSymbol(symbol + ".xml");
        p.loader = loader;
        // An ASSERT cannot be used in a function that returns a value, so a missing symbol is
        // recorded as a failure and the layout goes on.
        EXPECT_TRUE(p.symbol) << symbol;
        p.open = open;
        p.renderOrder = order;
        // Called by hand so that an opened symbol has its child objects at once; the list test
        // searches them right after Place, before any frame has run.
        p.CheckOpenClose();
        return p;
    }
    void Save(const std::string& name) { host::test::SavePicture(host, name); }

    host::HeadlessHost host;
    shell::SaveData* store = nullptr;
    shell::PlayerProfile* profile = nullptr;
    EditorSave* levels = nullptr;
    test::EditorGame* game = nullptr;
    puzzle::PlayBoard made;
    animation::FLALoader* loader = nullptr;
};

TEST_F(EditorLookTest, TheEditorScreenShowsTheShelfOfEveryPiece) {
    host.device.debugBuild = true;  // the secret is on the shelf
    SceneObject* screen = made.screen;
    puzzle::Playfield& board = *made.playfield;
    auto& tool = screen->Add<Editor>();
    tool.playfield = &board;
    // Board and tool point at each other, and both links are in place before the first piece is
    // made.
    board.editor = &tool;
    Place("editor_hud", screen, {0, 0, 0}, false, 21000);
    Place("button_back", screen, {100, -1050, 0}, false, 21100);
    Place("editor_name_label", screen, {360, -1050, 0}, false, 21200);
    Place("button_test_play", screen, {620, -1050, 0}, false, 21300);
    auto* strip = SceneObject::Create("items", screen);
    strip->SetAsFirstSibling();
    const std::pair<const char*, Types> items[] = {
        {"editor_item_star", Types::Star},     {"editor_item_hole", Types::Hole},
        {"editor_item_oneway", Types::Oneway}, {"editor_item_teleport", Types::Teleport},
        {"editor_item_dust", Types::Dust},     {"editor_item_brush", Types::Brush},
        {"editor_item_tpaper", Types::TPaper}, {"editor_item_colorwall", Types::ColorWall},
        {"editor_item_wall", Types::Wall},     {"editor_item_liquid", Types::SoapLiquid},
        {"editor_item_soap", Types::Soap}};
    float x = 360;
    int order = 21400;
    for (const auto& [symbol, type] : items) {
        // The order is raised before it is passed on, so the eleven items take 21450 to 21950 and
        // x 360 to 1480, all above the board's 20000 and below the wash at 22500. They are not
        // moved to the front, so the strip's children keep the order of the table.
        auto& item = Place(symbol, strip, {x, -80, 0}, false, order += 50, false);
        item.Object().Add<EditorItem>().itemType = type;
        x += 112;
    }
    auto& bar = screen->Add<EditorToolbar>();
    bar.items = strip;
    bar.editor = &tool;
    tool.toolbar = &bar;
    auto& wash = Place("editor_wash", screen, {0, 0, 0}, false, 22500);
    tool.deleteAnim = &wash.Object();
    // Starts switched off, so that finding it active further down shows that the hold turned it
    // on.
    wash.Object().SetActive(false);

    game->loaded.EditorLoaded(levels->CreateNewLevel(), "");
    puzzle::LevelDocument level = test::ProvenLevel();
    board.LoadEditor(game->loaded.levelID, &level, "", EditorSave::kEditorBackground);
    board.ActivateEditor();
    tool.ResetEditor(false);
    host.Step(2);
    tool.selectedObjectType = Types::Soap;
    // Create and FinishCreation make a piece without a finger. Each piece is finished before the
    // selected type changes for the next.
    tool.Create(puzzle::Position(1, 1));
    tool.FinishCreation();
    tool.selectedObjectType = Types::Teleport;
    tool.Create(puzzle::Position(2, 7));
    tool.FinishCreation();
    tool.selectedObjectType = Types::Brush;
    tool.Create(puzzle::Position(4, 2));
    tool.FinishCreation();
    host.Step(30);
    // The items, the secret one included, are still on the strip after the toolbar has run its
    // frames.
    EXPECT_EQ(strip->ChildCount(), 11);
    Save("editor-screen");

    // The red soap held still: the foam ring closes around it.
    const glm::vec3 soap = glm::vec3(board.Object().LocalToWorld() *
                                     glm::vec4(puzzle::Position::GetPostion(puzzle::Position(1, 4)), 1));
    tool.Tap(soap);
    // Fifty frames of 1/60 s are about 0.83 s: long enough for the ring to show, yet short of a
    // deletion, which a hold of 1.0 s does not reach and one of 1.6 s does.
    for (int i = 0; i < 50; ++i) {
        host.Step(1, 1.0f / 60);
        tool.Touch(soap);
    }
    EXPECT_TRUE(wash.Object().ActiveSelf());
    Save("editor-screen-held");
}

TEST_F(EditorLookTest, TheOwnLevelsListShowsItsRowsBetweenTheCovers) {
    SceneObject* screen = SceneObject::Create("editorLevels", made.screen->Parent());
    made.screen->SetActive(false);
    // In hierarchy order the buttons come first (the hit test takes the first); the draw order is
    // given: the covers over the rows, the water under them.
    Place("button_new_level", screen, {360, -96, 0}, false, -1, false);
    auto& top = Place("editorlevels_cover_top", screen, {0, 0, 0}, false, -1, false);
    auto& bottom = Place("editorlevels_cover_bottom", screen, {0, 0, 0}, false, -1, false);
    auto* rows = SceneObject::Create("rows", screen);
    rows->Add<animation::Layer>();
    auto& row = Place("editorlevels_row", rows, {360, -860, 0}, true, -1, false);
    row.Object().Add<animation::LayerSorter>();
    // Only the template is switched off; the rows on show are the ones the list makes from it.
    row.Object().SetActive(false);
    // The path exists only because Place opened the row. If the content has no such child, the row
    // is left without its element.
    if (SceneObject* hit = row.Object().Find("Layer 1/editorlevels_row_hit.xml")) {
        hit->Add<LevelsListElement>();
    }
    if (SceneObject* cloud = row.Object().Find(LevelsList::kCloudButton)) {
        // Opened, so that its icons are players of their own.
        auto* button = cloud->Get<animation::Fla::SymbolInstance>();
        button->open = true;
        button->CheckOpenClose();
        auto& upload = cloud->Add<UploadFromLevelListButton>();
        for (auto* icon : cloud->GetInChildren<animation::Fla::SymbolInstance>(true)) {
            // The button's other players are passed over, and so are players without a symbol,
            // whose name could not be read.
            if (icon->symbol && icon->symbol->name == "cloud_icons.xml") {
                upload.buttonIcons.emplace_back(icon);
            }
        }
    }
    auto& scroll =
        Place("hit_area_screen", screen, {0, 0, 0}, false, -1, false).Object().Add<menus::LevelsListScroll>();
    Place("editorlevels_background", screen, {0, 0, 0}, false, -1, false);
    scroll.levels = rows;
    scroll.coverTop = &top.Object();
    scroll.coverBottom = &bottom.Object();
    auto& list = screen->Add<LevelsList>();
    list.objReference = &row.Object();
    list.scroller = &scroll;
    // The scene's draw order: earlier in the hierarchy draws over later, the rows' copies keep
    // their template's numbers.
    animation::EditorSorter::Assign(*screen, 24000);

    // Latin, Cyrillic, Chinese and Japanese names show whether the row's font has the glyphs, and
    // "Slippery <&> Soap" shows the characters XML has to escape.
    const std::vector<std::string> names = {"Bubble Trouble", "Schaumparty",       "泡泡浴室",
                                            "Мыльная опера",  "Slippery <&> Soap", "あわあわ",
                                            "my level 007"};
    for (const std::string& name : names) {
        game->loaded.EditorLoaded(levels->CreateNewLevel(), "");
        levels->RenameLevel(game->loaded.levelID, name);
    }
    // Written straight to the store under the first level's file, so that "Bubble Trouble" is the
    // one proven level in the picture. This has to come before Activate, which reads the stored
    // levels.
    store->SaveXML("EditorLevels000000.xml", test::ProvenLevel().ToXml(),
                   shell::SaveData::Storage::Permanent);
    list.Activate();
    host.Step(10);
    EXPECT_EQ(list.LevelCount(), static_cast<int>(names.size()));
    Save("editor-levels");

    auto& popup = Place("rename_popup", screen, {360, -568, 0}, false, 26000);
    popup.Play(false);
    host.Step(12);
    Save("editor-levels-rename");
    // Taken away so that the next picture shows the tutorial without the popup behind it.
    popup.Object().SetActive(false);
    auto& bubble = Place("editor_tutorial_bubble", screen, {360, -700, 0}, false, 27000);
    // The bubble's picture is chosen before it starts to come in.
    bubble.SetSymbolFrame(EditorTutorialPopup::kPicture, EditorTutorialPopup::kWelcome);
    bubble.PlayAnimation("in");
    Place("tut_arrow_anim", screen, {360, -520, 0}, false, 27100).Play(true);
    host.Step(12);
    Save("editor-levels-tutorial");
}

TEST_F(EditorLookTest, TheResultCardsAndPopups) {
    made.screen->SetActive(true);
    for (const char* card : {"editor_result_valid", "editor_result_invalid", "editorlevels_delete_popup",
                             "name_yourself_popup"}) {
        auto& p = Place(card, made.screen, {360, -568, 0}, false, 25000);
        p.Play(0, 9, false);
        host.Step(12);
        Save(std::string("editor-") + card);
        // The four cards share one place and one render order, so each is hidden before the next
        // is put down.
        p.Object().SetActive(false);
    }
}

}  // namespace
}  // namespace editor
