/*
 * Draws the cloud level browser from the built content and checks its rows against canned list
 * replies. SetUp loads the symbols and places the camera and the stage. The test builds one row
 * with one card by hand, links the parts, assigns draw orders and starts the scene. It then
 * refreshes twice, first with two segments of levels and then with an empty list, running steps
 * after each refresh so the reply can take effect.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "animation/library_reader.h"
#include "animation/stage/layer_sorter.h"
#include "animation/stage/stage.h"
#include "animation/text/text_instance.h"
#include "menus/common/find.h"
#include "online/browser/cloud_play.h"
#include "online_fixture.h"
#include "platform/device/services.h"
#include "platform/render/camera.h"

namespace online::test {
namespace {

using animation::Fla::SymbolInstance;
using platform::SceneObject;

/// The draw order of the screen's topmost player; the others count down from it.
constexpr int kTopOrder = 20000;

/// The browser drawn from the built content through the real renderer, with a server's list;
/// with KEL_PICTURES set the picture is saved for looking at.
class OnlineLookTest : public ::testing::Test, public OnlineScene {
protected:
    // If the content fails to load or lacks the card symbol, the test is skipped, not failed. A
    // skip in SetUp also keeps the test body from running.
    void SetUp() override {
        root = SceneObject::Create("library");
        loader = &root->Add<animation::FLALoader>();
        std::string failed = animation::LoadContent(*loader, *host.GetServices().content);
        if (!failed.empty() || !loader->FindSymbol("cloud_card.xml")) {
            GTEST_SKIP() << "the built content has no online screens";
        }
        auto* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetLocalPosition({36, 56.8f, -10});
        auto& camera = cameraObject->Add<platform::Camera>();
        camera.orthographicSize = 56.8f;
        stage = SceneObject::Create("Stage", root);
        // The stage scales by a tenth and flips y, so the negative y values of its children become
        // positive in the world: the empty text at 360, -600 lands at 36, 60, close to the
        // camera's 36, 56.8.
        stage->SetLocalScale({0.1f, -0.1f, 1});
        stage->Add<animation::Stage>();
        loader->stage = stage;
    }

    // An unknown symbol is reported but does not stop the test. With open set, the player is
    // opened at once and not at a later step, because the test looks up named children of the
    // title and the texts right after creating them.
    SymbolInstance& Player(const std::string& symbol, const std::string& name, SceneObject* parent,
                           glm::vec3 at = {0, 0, 0}, bool open = false) {
        auto& p = SceneObject::Create(name, parent)->Add<SymbolInstance>();
        p.symbol = loader->FindSymbol(symbol + ".xml");
        EXPECT_TRUE(p.symbol) << symbol;
        p.loader = loader;
        p.Object().SetLocalPosition(at);
        if (open) {
            p.open = true;
            p.CheckOpenClose();
        }
        return p;
    }
    // Does nothing unless the variable names a folder; if it does, a picture that cannot be
    // written fails the test.
    void Save(const std::string& name) {
        if (const char* folder = std::getenv("KEL_PICTURES")) {
            EXPECT_TRUE(host.SavePng(std::string(folder) + "/" + name + ".png")) << host.RendererError();
        }
    }

    SceneObject* root = nullptr;
    SceneObject* stage = nullptr;
    animation::FLALoader* loader = nullptr;
};

// The id is the first three letters of the name plus the play count, so Bubble Bath with 128 plays
// becomes Bub128; entries alike in both would share an id. Names are inserted unescaped and must
// not contain quotes, ampersands or angle brackets.
std::string Listed(const std::string& name, const std::string& creator, int plays, int likes,
                   const std::string& level) {
    return "<level levelName=\"" + name + "\" creatorName=\"" + creator + "\" id=\"" + name.substr(0, 3) +
           std::to_string(plays) + "\" NumberOfPlays=\"" + std::to_string(plays) + "\" NumberOfLikes=\"" +
           std::to_string(likes) + "\" base64=\"" + Payload(level) + "\"/>";
}

TEST_F(OnlineLookTest, TheBrowserShowsRowsOfCardsWithTheLevelsPictures) {
    // Children stand topmost first: the draw orders are handed out in hierarchy order.
    SceneObject* screen = SceneObject::Create("cloud", stage);
    auto& browser = screen->Add<CloudPlay>();
    Player("button_back", "back", screen, {70, -1050, 0});
    Player("button_random", "random", screen, {650, -1050, 0});
    Player("cloud_header", "header", screen, {0, 0, 0}, true);
    SceneObject* empty = &Player("cloud_empty", "empty", screen, {360, -600, 0}, true).Object();
    browser.emptyText = empty;
    browser.loadingDots = &Player("loading_anim", "dots", screen, {360, -560, 0});
    SceneObject* levels = SceneObject::Create("levels", screen);
    SceneObject* row = SceneObject::Create("row", levels);
    row->SetLocalPosition({0, -940, 0});
    auto& segment = row->Add<CloudSegment>();
    auto& strip = row->Add<CloudSegmentScroll>();
    segment.scroll = &strip;
    SymbolInstance& title = Player("cloud_row_title", "title", row, {360, 58, 0}, true);
    segment.segmentNames = {menus::FindNamed(&title.Object(), "cloud_segment_name")};
    SceneObject* cards = SceneObject::Create("cards", row);
    strip.levels = cards;
    SceneObject* card = SceneObject::Create("card", cards);
    // Relative to its row: with the row at y -940, the card stands at 195, -560 on the stage.
    card->SetLocalPosition({195, 380, 0});
    auto& own = card->Add<SymbolInstance>();
    own.symbol = loader->FindSymbol("cloud_card.xml");
    own.loader = loader;
    auto& element = card->Add<CloudLevelElement>();
    SymbolInstance& texts = Player("cloud_card_texts", "texts", card, {0, 0, 0}, true);
    element.mapNameTexts = {menus::FindNamed(&texts.Object(), "cloud_card_name")};
    element.creatorNameText = menus::FindNamed(&texts.Object(), "cloud_card_creator");
    element.nPlaysTexts = {menus::FindNamed(&texts.Object(), "cloud_card_plays")};
    element.nLikesTexts = {menus::FindNamed(&texts.Object(), "cloud_card_likes")};
    ASSERT_TRUE(element.mapNameTexts[0] && element.creatorNameText);
    Player("loading_anim", "loading", card, {0, 6, 0}).Object().SetLocalScale({0.6f, 0.6f, 1});
    SceneObject* thumbnail = SceneObject::Create("thumbnail", card);
    // The loading animation, the thumbnail and the tray all use the offset 0, 6, 0 within the
    // card; move them together or the board no longer lines up with its tray.
    thumbnail->SetLocalPosition({0, 6, 0});
    thumbnail->SetLocalScale({0.9f, 0.9f, 1});
    Player("level_thumbnail_C", "board", thumbnail, {0, 0, 0}, true)
        .Object()
        .Add<puzzle::TinyPlayfieldLoader>();
    Player("cloud_card_tray", "tray", card, {0, 6, 0});
    element.background = &Player("cloud_card_color", "background", card);
    Player("cloud_card_stand", "stand", card);
    segment.elemReference = &element;
    strip.offset = 0;
    // Only one row with one card is built here, while the reply lists two segments with three and
    // two levels; the browser has to make the rest from this reference.
    browser.segmentReference = row;
    auto& list = Player("hit_area_screen", "scroll", screen).Object().Add<CloudScroll>();
    list.levels = levels;
    // Linked only now because the scroll area is created after the card, which its place in the
    // draw order requires.
    element.parentInput = &list;
    browser.scroll = &list;
    Player("levelselect_background", "background", screen).Play(true);
    // Must follow the creation of all the players above, since orders are handed out over the
    // hierarchy as it stands. The background was added last and so lies beneath the rest.
    animation::EditorSorter::Assign(*screen, kTopOrder);

    // In each board every Soap has a Target of the same color. Boards two and three appear again
    // in the second segment under other names and counts, which gives those entries ids of their
    // own.
    const std::string board1 =
        R"(<tiles><tile x="0" y="0" type="Soap" color="1"/><tile x="4" y="6" type="Target" color="1"/><tile x="2" y="3" type="ColorWall" color="1"/><tile x="6" y="8" type="Soap" color="3"/><tile x="1" y="8" type="Target" color="3"/><tile x="3" y="1" type="Dust"/><tile x="5" y="4" type="Hole"/></tiles>)";
    const std::string board2 =
        R"(<tiles><tile x="3" y="0" type="Soap" color="0"/><tile x="3" y="8" type="Target" color="0"/><tile x="0" y="4" type="OneWay" direction="West"/><tile x="5" y="2" type="TPaper"/></tiles>)";
    const std::string board3 =
        R"(<tiles><tile x="1" y="1" type="Soap" color="4"/><tile x="5" y="7" type="Target" color="4"/><tile x="2" y="2" type="Soap" color="2"/><tile x="4" y="5" type="Target" color="2"/></tiles>)";
    const std::string reply =
        "<list><segment name=\"Top ten\">" + Listed("Bubble Bath", "Ann", 128, 42, board1) +
        Listed("Slippery Slope", "Kelvarin", 57, 19, board2) + Listed("Pink Panic", "Mo", 9, 3, board3) +
        "</segment><segment name=\"Recent\">" + Listed("Tiny Tub", "Zoe", 2, 1, board3) +
        Listed("Rinse", "Kelvarin", 0, 0, board2) + "</segment></list>";
    Answer({{"GetList", {200, reply}}});
    Register();
    Start();
    browser.RefreshList();
    host.Step(10);
    ASSERT_EQ(browser.NSegments(), 2);
    EXPECT_FALSE(empty->ActiveInHierarchy());
    // The card count is read two steps after the segment count, leaving the new row time to fill
    // itself.
    host.Step(2);
    EXPECT_EQ(list.segments[0]->Get<CloudSegment>()->Count(), 3);
    Save("online_browser");

    // The second refresh runs on a browser that already shows rows, so it also checks that the
    // empty text comes back after a filled list.
    Answer({{"GetList", {200, "<list/>"}}});
    browser.RefreshList();
    host.Step(10);
    EXPECT_TRUE(empty->ActiveInHierarchy());
    host.Step(2);
    Save("online_empty");
}

}  // namespace
}  // namespace online::test
