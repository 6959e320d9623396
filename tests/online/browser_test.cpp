/*
 * Runs the online level browser against scripted HTTP replies. Small helpers write the list's XML;
 * the fixture builds one template row with one template card, from which the browser fills its
 * pools of rows and cards. A test sets the answers, registers and starts the scene, refreshes the
 * list, and steps a few frames so that the replies arrive. Gestures then go straight to a card or
 * to the list, and the outcome is read from positions, from the calls that the game and the
 * playfield recorded, and from the requests posted.
 */
#include <gtest/gtest.h>

#include "../shell/symbols.h"
#include "animation/fade/fade_script.h"
#include "animation/text/text_instance.h"
#include "online/browser/cloud_levels_list.h"
#include "online/browser/cloud_play.h"
#include "online/finish/cloud_finish_screen.h"
#include "online_fixture.h"

namespace online::test {
namespace {

using animation::Fla::SymbolInstance;
using animation::Fla::TextInstance;
using platform::SceneObject;
namespace sym = shell::test;
using Reply = host::RecordingHttp::Reply;

constexpr const char* kFigures[] = {
    "soap_tiny_C.xml",        "wall_tiny_C.xml", "wall_col_tiny_C.xml", "soaptarget_tiny_C.xml",
    "dust_tiny_C.xml",        "hole_tiny_C.xml", "teleport_tiny_C.xml", "wall_tpaper_tiny_C.xml",
    "wall_ybrush_tiny_C.xml", "flow_tiny_C.xml"};

/// A level element of the list.
std::string Level(const std::string& id, const std::string& plays = "3", const std::string& likes = "1",
                  const std::string& payload = Payload()) {
    // The values go in without escaping, so ids, counts and payloads must not contain quotes or
    // other XML markup.
    return "<level levelName=\"Level " + id + "\" creatorName=\"Ann\" id=\"" + id + "\" NumberOfPlays=\"" +
           plays + "\" NumberOfLikes=\"" + likes + "\" base64=\"" + payload + "\"/>";
}
std::string Segment(const std::string& name, const std::vector<std::string>& levels) {
    std::string out = "<segment name=\"" + name + "\">";
    for (const auto& l : levels) {
        out += l;
    }
    return out + "</segment>";
}
/// `count` levels with the ids `prefix`0, `prefix`1 and on.
std::vector<std::string> Levels(const std::string& prefix, int count) {
    std::vector<std::string> levels;
    levels.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        levels.push_back(Level(prefix + std::to_string(i)));
    }
    return levels;
}
std::string List(const std::vector<std::string>& segments) {
    std::string out = "<list>";
    for (const auto& s : segments) {
        out += s;
    }
    return out + "</list>";
}

/// The browser in a small scene: the list layer in stage units (a tenth of a world unit), one
/// row template with a card template, the list's gesture area, the loading dots and a cover.
class BrowserTest : public ::testing::Test, public OnlineScene {
protected:
    // The whole scene is wired in the constructor, because Register and Start come later, from the
    // tests, once the answers are in place.
    BrowserTest() {
        loader = &sym::AddLoader({"square"});
        // One picture held over 13 frames serves every player here, so a first frame can be chosen
        // and checked without real art.
        square = sym::Symbol("square", {sym::Layer("art", {sym::Span(0, 13, {sym::Picture("square")})})});
        SceneObject* root = SceneObject::Create("cloud");
        browser = &root->Add<CloudPlay>();
        game->cloudRoot = root;
        fade = MakeCover(root);
        browser->fade = fade;

        SceneObject* layer = SceneObject::Create("levels", root);
        // Positions below the layer are in stage units with y pointing down: the card's (150, 300)
        // lies 15 world units to the right and 30 below the layer's origin.
        layer->SetLocalScale({0.1f, -0.1f, 1});
        SceneObject* row = SceneObject::Create("row", layer);
        auto& segment = row->Add<CloudSegment>();
        auto& strip = row->Add<CloudSegmentScroll>();
        segment.scroll = &strip;
        SceneObject* title = SceneObject::Create("title", row);
        title->Add<TextInstance>();
        segment.segmentNames = {title};
        SceneObject* cards = SceneObject::Create("cards", row);
        strip.levels = cards;
        SceneObject* card = &sym::AddPlayer(*loader, square, "card", cards).Object();
        // Half of a card's width of 300 stage units, which puts the first card's left edge at the
        // start of the row.
        card->SetLocalPosition({150, 300, 0});
        auto& element = card->Add<CloudLevelElement>();
        element.mapNameTexts = {SceneObject::Create("name", card)};
        element.mapNameTexts[0]->Add<TextInstance>();
        element.nPlaysTexts = {SceneObject::Create("plays", card)};
        element.nPlaysTexts[0]->Add<TextInstance>();
        element.cloudFade = fade;
        element.playfield = play;
        element.background = &sym::AddPlayer(*loader, square, "background", card);
        SceneObject* thumbnail = SceneObject::Create("thumbnail", card);
        SceneObject* board = SceneObject::Create("level_thumbnail_C.xml", thumbnail);
        SceneObject* figures = SceneObject::Create("Layer 2", board);
        // The thumbnail's board gets one named figure for each kind of piece, in place before its
        // loader is added.
        for (const char* figure : kFigures) {
            SceneObject::Create(figure, figures)->Add<SymbolInstance>();
        }
        board->Add<puzzle::TinyPlayfieldLoader>();
        // A child that has to be hidden once the card's picture is loaded; the first test looks it
        // up by this name.
        SceneObject::Create("loading", card);
        segment.elemReference = &element;
        // This row is the template for the list's rows, so its card, title and strip must be
        // complete.
        browser->segmentReference = row;

        list = &sym::AddPlayer(*loader, square, "scroll", root).Object().Add<CloudScroll>();
        list->levels = layer;
        // The card hands a gesture on to the list when the finger moves too far for a tap.
        element.parentInput = list;
        browser->scroll = list;
        browser->loadingDots = &sym::AddPlayer(*loader, square, "dots", root);
        browser->emptyText = SceneObject::Create("empty", root);
    }

    animation::FadeScript* MakeCover(SceneObject* parent) {
        SceneObject* go = SceneObject::Create("cover", parent);
        auto& cover = go->Add<animation::FadeScript>();
        cover.bgObj = &sym::AddPlayer(*loader, square, "cover_bg", go).Object();
        cover.bubble = &sym::AddPlayer(*loader, square, "cover_bubble", go).Object();
        cover.mat = std::make_shared<platform::Material>("cover", platform::Shader::Cover, nullptr);
        // The cover starts switched off, so an active cover later on means that a level is being
        // started.
        go->SetActive(false);
        return &cover;
    }

    void Show(const std::string& reply) {
        // The answers are set before anything can send a request. Call this once per test: it
        // registers and starts the scene.
        Answer({{"GetList", {200, reply}}, {"StartLevel", {200, "null"}}});
        Register();
        Start();
        browser->RefreshList();
        // A few frames for the reply to arrive and the rows to be filled.
        Step(3);
    }
    std::vector<SceneObject*> Rows() const {
        std::vector<SceneObject*> rows;
        // Pool order, inactive rows included. After scrolling this need not be the order on
        // screen.
        for (const auto& r : list->segments) {
            rows.push_back(r.Get());
        }
        return rows;
    }
    std::vector<CloudLevelElement*> Cards(int row) const {
        std::vector<CloudLevelElement*> cards;
        // Also pool order and also with inactive cards, so an index picks a card object and not a
        // place in the row.
        for (const auto& c : Rows()[row]->Get<CloudSegment>()->levels) {
            cards.push_back(c->Get<CloudLevelElement>());
        }
        return cards;
    }
    /// The ids the active cards of a row show, left to right.
    std::vector<std::string> Shown(int row) const {
        std::vector<std::pair<float, std::string>> placed;
        for (CloudLevelElement* card : Cards(row)) {
            if (card->Object().ActiveSelf()) {
                placed.emplace_back(card->Object().Position().x, card->levelID);
            }
        }
        // Recycled cards change their place but not their index, so sorting by x restores the
        // order a player sees.
        std::sort(placed.begin(), placed.end());
        std::vector<std::string> ids;
        ids.reserve(placed.size());
        for (auto& [x, id] : placed) {
            ids.push_back(id);
        }
        return ids;
    }
    /// A world point in a row, `x` stage units from the list's left edge.
    glm::vec3 InRow(int row, float x) const { return Rows()[row]->LocalToWorld() * glm::vec4(x, 350, 0, 1); }
    /// A finger's gesture on the list, as the controller hands it over, in steps of `step` world units.
    void Drag(const glm::vec3& from, const glm::vec3& by, int steps = 10) {
        // One frame passes per touch, so `by` and the number of steps together set the speed the
        // list coasts with after the release.
        list->Tap(from);
        for (int i = 1; i <= steps; ++i) {
            list->Touch(from + by * (static_cast<float>(i) / steps));
            Step();
        }
        list->Release(from + by);
    }

    animation::FLALoader* loader = nullptr;
    std::shared_ptr<animation::InternalSymbol> square;
    CloudPlay* browser = nullptr;
    CloudScroll* list = nullptr;
    animation::FadeScript* fade = nullptr;
};

TEST_F(BrowserTest, FillsRowsAndCardsAndLeavesOutLevelsThatCannotBeShown) {
    // Four of the six levels must drop out: a play count that is no number, an empty like count, a
    // payload that cannot be decoded, and a tile with nothing but an x. The second segment's one
    // level has a negative count, which empties that segment.
    Show(List({Segment("Top ten", {Level("A"), Level("bad-count", "x"), Level("B"),
                                   Level("no-likes", "2", ""), Level("bad-payload", "1", "1", "!!"),
                                   Level("bad-level", "1", "1", Payload("<tiles><tile x=\"1\"/></tiles>"))}),
               Segment("Broken", {Level("C", "-4")})}));
    // Three rows exist although one segment shows: rows come from a pool, and those not needed are
    // switched off.
    ASSERT_EQ(Rows().size(), 3u);
    EXPECT_TRUE(Rows()[0]->ActiveSelf());
    EXPECT_FALSE(Rows()[1]->ActiveSelf()) << "a segment without a level that shows is left out";
    EXPECT_FALSE(Rows()[2]->ActiveSelf());
    // Titles and level names are shown in capitals whatever the list says.
    EXPECT_EQ(Rows()[0]->Find("title")->Get<TextInstance>()->Text(), "TOP TEN");
    EXPECT_EQ(Shown(0), (std::vector<std::string>{"A", "B"})) << "card 2 is off with two levels";
    CloudLevelElement* card = Cards(0)[0];
    EXPECT_EQ(card->mapNameTexts[0]->Get<TextInstance>()->Text(), "LEVEL A");
    EXPECT_EQ(card->nPlaysTexts[0]->Get<TextInstance>()->Text(), "3");
    EXPECT_TRUE(card->imageLoaded);
    EXPECT_FALSE(card->Object().Find("loading")->ActiveSelf());
    EXPECT_EQ(card->background->FirstFrame(), 0.0f) << "a red soap";
    EXPECT_FALSE(browser->loadingDots->Object().ActiveSelf());
    EXPECT_FALSE(browser->emptyText->ActiveSelf());
}

TEST_F(BrowserTest, AnEmptyOrFailedListShowsItsLineInsteadOfABlankScreen) {
    // An empty list, a server error, a reply that is no XML and a document cut short must all end
    // in the same screen.
    for (const Reply& reply :
         {Reply{200, "<list/>"}, Reply{500, ""}, Reply{200, "null"}, Reply{200, "<list"}}) {
        Answer({{"GetList", reply}});
        // The scene outlives the loop's rounds, and it is registered and started in the first one
        // alone.
        if (!host.GetScene().Wired()) {
            Register();
            Start();
        }
        browser->RefreshList();
        // The dots come on with the request itself, before any frame has run, and must go off on
        // failure as well.
        EXPECT_TRUE(browser->loadingDots->Object().ActiveSelf());
        Step(3);
        EXPECT_FALSE(browser->loadingDots->Object().ActiveSelf()) << reply.text;
        EXPECT_TRUE(browser->emptyText->ActiveSelf()) << reply.text;
        for (SceneObject* row : Rows()) {
            EXPECT_FALSE(row->ActiveSelf());
        }
    }
}

TEST_F(BrowserTest, ARowScrolledSidewaysRefillsItsCardsAndARecycledRowStartsAtItsFirstLevel) {
    constexpr int kSegments = 8;
    const std::vector<std::string> many = Levels("L", 6), other = Levels("M", 6);
    std::vector<std::string> segments;
    segments.reserve(kSegments);
    for (int s = 0; s < kSegments; ++s) {
        // Segment 3 alone has ids with M, so a recycled row that kept cards of its former segment
        // would show the wrong letter.
        segments.push_back(Segment("S" + std::to_string(s), s == 3 ? other : many));
    }
    Show(List(segments));
    EXPECT_EQ(Shown(0), (std::vector<std::string>{"L0", "L1", "L2"}));

    // Two cards to the left: the strip coasts and its pool shows levels 2 to 4.
    Drag(InRow(0, 500), {-60, 0, 0}, 20);
    // Two seconds of frames let the strip coast and come to rest before its position is read.
    Step(120);
    auto* strip = Rows()[0]->Get<CloudSegmentScroll>();
    // Movement is in world units and negative to the left.
    EXPECT_LT(strip->movement, -50.0f);
    // A card takes 30 world units, so a movement of -60 gives 2 and the three cards must show L2,
    // L3 and L4. Computing it from the real movement keeps the test independent of how far the
    // strip coasted.
    const int first = static_cast<int>(-strip->movement / 30);
    EXPECT_EQ(Shown(0),
              (std::vector<std::string>{"L" + std::to_string(first), "L" + std::to_string(first + 1),
                                        "L" + std::to_string(first + 2)}));

    // The list up by three rows or more: every row shown, the sideways one reused among them,
    // starts at its segment's first levels.
    Drag(InRow(1, 300), {0, 3 * 70, 0}, 30);
    Step(180);
    // The drag covers 210 units at 70 a row, so at least three rows have gone by and their objects
    // were used again.
    EXPECT_GE(browser->prevIdx, 3);
    const std::vector<SceneObject*> rows = Rows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        SceneObject* row = rows[i];
        // Pool rows that have no segment at this position are off and still hold old content.
        if (!row->ActiveSelf()) {
            continue;
        }
        const std::string title = row->Find("title")->Get<TextInstance>()->Text();
        const std::string prefix = title == "S3" ? "M" : "L";
        // A reused row must lose the sideways scroll of its former segment, or it would begin in
        // the middle of the new one.
        EXPECT_EQ(row->Get<CloudSegmentScroll>()->movement, 0.0f) << title;
        EXPECT_EQ(Shown(i), (std::vector<std::string>{prefix + "0", prefix + "1", prefix + "2"}))
            << title << ": no duplicated card";
    }
    // Makes sure the loop did not skip the row that was scrolled sideways, which is the one this
    // test is about.
    EXPECT_TRUE(Rows()[0]->ActiveSelf());
}

TEST_F(BrowserTest, AFingerDecidesOnlyAfterTenUnitsAndEveryCardTakesTapsAfterTheRelease) {
    const std::vector<std::string> levels = Levels("L", 4);
    Show(List({Segment("S0", levels), Segment("S1", levels)}));
    CloudLevelElement* card = Cards(0)[0];
    const glm::vec3 at = card->Object().Position();

    // A card that gives the gesture up to a release before the list decides: nothing moves, and
    // the card takes the next tap.
    card->Tap(at);
    // 0.8 world units are 8 stage units, over the card's limit of 5.
    card->Touch(at + glm::vec3(0.8f, 0, 0));
    EXPECT_TRUE(card->userInteractionDisabled) << "more than 5 units: the list takes over";
    list->Tap(at + glm::vec3(0.8f, 0, 0));
    list->Touch(at + glm::vec3(1.5f, 0.2f, 0));
    // From the list's own tap the finger has moved 0.7 across and 0.2 up, about 7 stage units,
    // which is below the ten it needs to choose a direction.
    EXPECT_EQ(list->scrollDirection, CloudScroll::ScrollDirection::NotDecided);
    list->Release(at + glm::vec3(1.5f, 0.2f, 0));
    Step(30);
    // The list has to give the card back even though it never scrolled; otherwise the card would
    // stay deaf to later taps.
    EXPECT_FALSE(card->userInteractionDisabled);
    EXPECT_EQ(list->movement, 0.0f);
    EXPECT_EQ(Rows()[0]->Get<CloudSegmentScroll>()->movement, 0.0f);
    EXPECT_FALSE(fade->Object().ActiveSelf()) << "no level starts";

    // While the list scrolls no card reacts; afterwards they all do.
    list->Tap(at);
    list->Touch(at + glm::vec3(0, 3, 0));
    // Three world units are 30 stage units, and all of it is vertical.
    EXPECT_EQ(list->scrollDirection, CloudScroll::ScrollDirection::Vertical);
    for (int r = 0; r < 2; ++r) {
        for (CloudLevelElement* c : Cards(r)) {
            EXPECT_TRUE(c->userInteractionDisabled);
        }
    }
    list->Release(at + glm::vec3(0, 3, 0));
    for (int r = 0; r < 2; ++r) {
        for (CloudLevelElement* c : Cards(r)) {
            EXPECT_FALSE(c->userInteractionDisabled);
        }
    }

    // A sideways drag that starts outside every row moves nothing.
    Drag(InRow(0, 300) + glm::vec3(0, 200, 0), {-30, 0, 0});
    // -1 means that no row was under the finger, so the sideways movement has nothing to act on.
    EXPECT_EQ(list->selectedSegment, -1);
    EXPECT_EQ(Rows()[0]->Get<CloudSegmentScroll>()->movement, 0.0f);
}

// The same card is played three times with different answers to its start request. The play must
// go ahead from the data the card already holds, and the history must gain one entry in total.
TEST_F(BrowserTest, APlayedCardIsRecordedAndPlayedEvenWhenItsStartRequestFails) {
    for (const Reply& start :
         {Reply{200, "<r><level base64=\"\" name=\"A\"/></r>"}, Reply{500, ""}, Reply{200, "null"}}) {
        SCOPED_TRACE(start.status);
        // Show may run just once; later rounds go on with the same rows and cards.
        if (!host.GetScene().Wired()) {
            Show(List({Segment("S0", {Level("A"), Level("B")})}));
        }
        browser->Object().SetActive(true);  // back in the browser
        // Set after Show, whose own answers include one for StartLevel.
        Answer({{"StartLevel", start}});
        play->calls.clear();
        game->calls.clear();
        CloudLevelElement* card = Cards(0)[1];
        card->Tap(card->Object().Position());
        // 0.2 world units are 2 stage units, still within a tap.
        card->Touch(card->Object().Position() + glm::vec3(0.2f, 0, 0));
        card->Release(card->Object().Position());
        // Input goes off at the release, before any frame, so a second tap cannot start another
        // level under the cover.
        EXPECT_FALSE(game->IsInputEnabled()) << "covered";
        Step(120);
        // The first reply names level A and has an empty payload, yet the card's own level B is
        // what gets played.
        EXPECT_EQ(play->calls, (std::vector<std::string>{"cloud Level B B 0 2 tiles", "play"}));
        EXPECT_TRUE(game->Called("ShowPlayfieldFromCloud B Level B"));
        EXPECT_EQ(Posted().back(), "StartLevel");
        EXPECT_EQ(Field("StartLevel", "LevelID"), "B");
        EXPECT_FALSE(browser->Object().ActiveSelf()) << "the play screen shows";
        EXPECT_FALSE(fade->Object().ActiveSelf()) << "the cover does not stay";
        // Input is turned back on so that the next round sees the card itself turn it off.
        game->EnableInput();
    }
    const platform::XmlElement downloaded = history->DownloadedList();
    ASSERT_EQ(downloaded.Children().size(), 1u) << "played three times, recorded once";
    // Order matters in this comparison. MapUrl carries the level's id, and the counts are stored
    // as the text the list had.
    EXPECT_EQ(downloaded.FirstChild().Attributes(),
              (std::vector<std::pair<std::string, std::string>>{{"levelID", "B"},
                                                                {"MapName", "Level B"},
                                                                {"CreatorName", "Ann"},
                                                                {"MapUrl", "B"},
                                                                {"base64", Payload()},
                                                                {"Plays", "3"},
                                                                {"Likes", "1"}}));
}

TEST_F(BrowserTest, APlayedCardChoosesTheMusicOfItsHighestSoapColour) {
    const auto level = [](const std::string& id, const std::string& soaps) {
        // The dust tile is in each of the three levels, so the one without soap still has a tile.
        return Level(id, "1", "1",
                     Payload("<tiles>" + soaps + "<tile x=\"6\" y=\"8\" type=\"Dust\"/></tiles>"));
    };
    Show(List({Segment(
        "S0", {level("yellow",
                     R"(<tile x="0" y="0" type="Soap" color="2"/><tile x="1" y="0" type="Soap" color="0"/>)"),
               level("liquid", R"(<tile x="0" y="0" type="Soap" color="100"/>)"), level("none", "")})}));
    // Colour n asks for the music of chapter n + 1: the highest of 2 and 0 is 2, hence Chapter3.
    // Colour 100 gives NumMusic, and a level without soap falls back to Chapter1.
    const animation::Music expected[] = {animation::Music::Chapter3, animation::Music::NumMusic,
                                         animation::Music::Chapter1};
    for (int i = 0; i < 3; ++i) {
        browser->Object().SetActive(true);
        CloudLevelElement* card = Cards(0)[i];
        SCOPED_TRACE(card->levelID);
        card->Tap(card->Object().Position());
        card->Release(card->Object().Position());
        // Read right after the release, before the cover has moved. The value is static and
        // outlives a round, but neighbouring rounds expect different music, so a leftover one
        // would be noticed.
        EXPECT_EQ(animation::FadeScript::musicToSwitch, expected[i]);
        Step(120);
        game->EnableInput();
    }
}

TEST_F(BrowserTest, ARandomLevelThatDoesNotComeUncoversTheBrowser) {
    const std::string level =
        "<r><base64 value=\"" + Payload() + "\"/><name value=\"Lucky\"/><id value=\"R7\"/></r>";
    // A reply that is no XML, a server error and an undecodable payload come first. The good reply
    // is last because it leads to the play screen, and the loop does not switch the browser on
    // again.
    for (const Reply& reply : {Reply{200, "null"}, Reply{503, ""},
                               Reply{200, "<r><base64 value=\"!!\"/></r>"}, Reply{200, level}}) {
        SCOPED_TRACE(reply.text);
        if (!host.GetScene().Wired()) {
            Show(List({Segment("S0", {Level("A")})}));
        }
        Answer({{"GetRandomLevel", reply}});
        game->calls.clear();
        auto& button = browser->Object().Add<CloudRandomLevelButton>();
        button.fade = fade;
        button.OnRelease();
        Step(120);
        const bool came = reply.text == level;
        // Exactly one of the two calls may happen: the level is played, or the browser is shown
        // again so that the cover does not stay.
        EXPECT_EQ(game->Called("ShowPlayfieldFromCloud R7 Lucky"), came);
        EXPECT_EQ(game->Called("ShowCloudLevels"), !came);
        // The button is removed so that each round works with one of its own.
        browser->Object().DestroyComponent(&button);
    }
}

TEST_F(BrowserTest, TheFlatListMakesARowALevelAndPlaysWhatItFetches) {
    auto* screen = SceneObject::Create("flat");
    auto& flat = screen->Add<CloudLevelsList>();
    SceneObject* rowA = &sym::AddPlayer(*loader, square, "rowA", screen).Object();
    auto& model = rowA->Add<CloudLevel>();
    model.levelNameText = SceneObject::Create("name", rowA);
    model.levelNameText->Add<TextInstance>();
    model.playfield = play;
    flat.referenceA = &model;
    // Here the levels sit directly under the list, without segments, and GetLevel delivers the
    // payload when a row is chosen.
    Answer({{"GetList", {200, "<list>" + Level("A", "5") + Level("B", "x") + "</list>"}},
            {"GetLevel", {200, "<r><level base64=\"" + Payload() + "\" name=\"Fetched\"/></r>"}}});
    Register();
    Start();
    // No refresh is called: the list asks for its levels when it starts.
    Step(3);
    ASSERT_EQ(flat.levels.size(), 2u) << "the flat form shows counts as they stand";
    // The template row is hidden, and the rows shown are separate objects.
    EXPECT_FALSE(rowA->ActiveSelf());
    CloudLevel* second = flat.levels[1].Get();
    // Rows are 120 stage units apart, so the second one sits one step from the template's place.
    EXPECT_EQ(second->Object().LocalPosition().y, rowA->LocalPosition().y + 120);
    EXPECT_EQ(second->plays, "x");
    EXPECT_EQ(flat.levels[0]->levelNameText->Get<TextInstance>()->Text(), "LEVEL A");
    flat.levels[0]->Release({});
    Step(3);
    // The playfield gets the name from the list, while the game's play screen gets the one that
    // was fetched.
    EXPECT_EQ(play->calls, (std::vector<std::string>{"cloud Level A A 0 2 tiles", "play"}));
    EXPECT_TRUE(game->Called("ShowPlayfieldFromCloud A Fetched"));

    flat.RefreshList();
    Step(3);
    // Without clearing, a second refresh would leave four rows.
    EXPECT_EQ(flat.levels.size(), 2u) << "the old rows are gone";
}

}  // namespace
}  // namespace online::test
