/*
 * Checks how texts get from the localisation table to glyph quads. The first part changes the
 * loader's language and looks at the resulting strings and fonts; a change is only a request until
 * the next step applies it. The layout part calls RenderText directly with a fake font of simple
 * metrics, so positions can be worked out by hand. The last tests follow whole text instances, the
 * static state left when a scene ends, and a font texture rebuilt in the middle of a layout.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "animation/text/text_instance.h"
#include "fixtures.h"

namespace animation::test {
namespace {

using Language = FLALoader::Language;

// Each row is there for one case: a key given twice, quoted fields with commas and line breaks,
// fields left empty, a row that stops after English, and a key with a trailing space. The only
// Japanese entry is the UTF-8 form of U+3042, the character the fixture's font lacks.
constexpr const char* kTable =
    "key,English,German,Japanese\n"
    "play,Play,Spielen,\n"
    "play,Again,Nochmal,\n"
    "two_lines,\"One,\r\nTwo\",\"Eins\nZwei\",\n"
    "blank,,Leer,\n"
    "blank,Later,,\n"
    "short,Short\n"
    "say hi ,Hi,Hallo,\xe3\x81\x82\n";

class LocalisationTest : public ::testing::Test {
protected:
    LocalisationTest() {
        a.loader->lockit = kTable;
        a.loader->font = font;
        FLALoader::osFonts = &os;
    }
    // Sets the request and runs the one step that applies it.
    void Change(Language l) {
        a.loader->languageToChange = l;
        a.Frames(1);
    }

    AnimationScene a;
    // Like a real font, it has no glyph for a line feed: line breaks must not count against it.
    std::shared_ptr<FakeFont> font = std::make_shared<FakeFont>("Comfortaa", U"\u3042\n");
    FakeOsFonts os;
};

TEST_F(LocalisationTest, TheFirstRowThatStoresAKeyWins) {
    // Without a table the key itself comes back.
    EXPECT_EQ(FLALoader::GetLocText("play"), "play") << "no table before the first change";
    Change(Language::English);
    // NumLanguages stands for no request, so the table is not rebuilt at each step.
    EXPECT_EQ(a.loader->languageToChange, Language::NumLanguages);
    EXPECT_EQ(FLALoader::GetLocText("play"), "Play");
    // The first "blank" row has no English text and does not claim the key, so the second row
    // supplies it. In German the first row has a text and wins.
    EXPECT_EQ(FLALoader::GetLocText("blank"), "Later") << "an empty field stores nothing";
    // The return and line feed inside the quotes become a single return, which is the line break
    // the layout understands.
    EXPECT_EQ(FLALoader::GetLocText("two_lines"), "One,\rTwo") << "quoted line breaks become returns";
    EXPECT_EQ(FLALoader::GetLocText("short"), "Short");
    Change(Language::German);
    EXPECT_EQ(FLALoader::GetLocText("play"), "Spielen");
    EXPECT_EQ(FLALoader::GetLocText("short"), "[[short]]") << "a short row shows what is missing";
    EXPECT_EQ(FLALoader::GetLocText("blank"), "Leer");
}

TEST_F(LocalisationTest, AMissingColumnShowsEveryKeyInBrackets) {
    // The header has four columns and this row five fields. Russian has no column, and the extra
    // field just past the header's end must not be taken for it.
    a.loader->lockit += "long,Long,Lang,,Extra\n";
    Change(Language::Russian);
    EXPECT_EQ(FLALoader::GetLocText("play"), "[[play]]");
    EXPECT_EQ(FLALoader::GetLocText("say hi "), "[[say hi ]]");
    EXPECT_EQ(FLALoader::GetLocText("long"), "[[long]]") << "a row longer than the header is short too";
}

TEST_F(LocalisationTest, TheLastRequestBeforeAFrameIsAppliedOnce) {
    a.loader->languageToChange = Language::German;
    // Replaces the request before a step has seen it, so German is never loaded. The count of
    // tables below goes up by one, not two.
    a.loader->languageToChange = Language::English;
    const int before = FLALoader::tableGeneration;
    a.Frames(2);
    EXPECT_EQ(FLALoader::tableGeneration, before + 1);
    EXPECT_EQ(FLALoader::GetLocText("play"), "Play");
}

TEST_F(LocalisationTest, ALanguageTheAuthoredFontLacksUsesTheSystemFont) {
    Change(Language::English);
    // Null means that the authored fonts are used.
    EXPECT_EQ(FLALoader::currentDefaultFont, nullptr);
    Change(Language::Japanese);
    // A single Japanese text that the authored font cannot draw is enough to switch the whole
    // language.
    EXPECT_EQ(FLALoader::currentDefaultFont, os.font);
    EXPECT_EQ(os.asked,
              (std::vector<std::string>{"PingFang HK", "Helvetica Bold", "Arial", "Helvetica Bold Italic"}));
    // The authored font could draw "ABC", but one language is not mixed from two fonts.
    EXPECT_EQ(FLALoader::GetFontForText(font, "ABC"), os.font) << "every text of the language uses it";
}

TEST_F(LocalisationTest, TheTextExportListsEachTextOnce) {
    a.Add(Sym(
        "a",
        {L("t", {F(0, 1, {Txt("title one", "Fish &amp; Chips"), Txt("n", "42"), Txt("w", "WWWWWWWWW")})})}));
    a.Add(Sym("b", {L("t", {F(0, 1, {Txt("again", "Fish &amp; Chips"), Txt("other", "Bubbles")})})}));
    a.loader->exportLocKit = true;
    // The number and the row of W's are left out. "again" is dropped because its text has been
    // listed already, under another key. Entities are decoded in the text, and the key gets its
    // underscore.
    EXPECT_EQ(a.loader->ExportLocKit(), "\"title_one\";\"Fish & Chips\"\n\"other\";\"Bubbles\"\n");
    EXPECT_FALSE(a.loader->exportLocKit);
}

TEST_F(LocalisationTest, FlatTextsShowTheTableInUpperCaseAndKeysFollowTheRule) {
    auto s =
        a.Add(Sym("screen", {L("t", {F(0, 1, {Txt("say&quot;hi&quot;", "authored"), Txt("none", "own")})})}));
    auto& p = a.Player(s);
    a.Frames(1);
    EXPECT_EQ(font->requested, "AUTHOREDOWN");
    // Cleared so that the check below sees only what is requested after the change.
    font->requested.clear();
    Change(Language::German);
    EXPECT_NE(font->requested.find("HALLOOWN"), std::string::npos) << "redrawn with the new table";
    (void)p;
}

// ---- Layout

class LayoutTest : public ::testing::Test {
protected:
    /// Lays a text out at the origin; returns the glyph vertices (the box quad left out).
    std::vector<glm::vec3> Lay(std::string_view text, float size, float width, const std::string& align) {
        // RenderText adds to the lists it is given, so the last layout has to be cleared first.
        vertices.clear(), uvs.clear(), colors.clear(), indices.clear();
        // The two colours differ, so the tests can tell that the glyphs take the second one, red.
        Fla::TextInstance::RenderText(glm::mat4(1), platform::Color::White(), platform::Color(1, 0, 0, 1),
                                      font, text, size, 0, 0, width, 100, align, vertices, uvs, colors,
                                      indices);
        // Relies on the box quad being there even when the text is empty.
        return {vertices.begin() + 4, vertices.end()};
    }
    // The list must not be empty, as the result of the search is dereferenced.
    static float MinX(const std::vector<glm::vec3>& v) {
        return std::min_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
    }
    static float MaxX(const std::vector<glm::vec3>& v) {
        return std::max_element(v.begin(), v.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
    }

    // Declared before the scene, which is built from it.
    platform::Services services;
    platform::Scene scene{services, 1};
    FakeFont font{"Comfortaa", U"#"};
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec2> uvs;
    std::vector<platform::Color> colors;
    std::vector<int> indices;
};

TEST_F(LayoutTest, GlyphsSitOnTheFirstBaselineAndAdvance) {
    auto v = Lay("AB", 60, 1000, "left");
    ASSERT_EQ(v.size(), 8u);
    // y grows downwards and the corners run from the bottom left: 16 is the baseline and -4 the
    // top of a glyph 20 high. At this size a glyph is 10 wide and the next one starts 12 further
    // on.
    EXPECT_EQ(v[0], glm::vec3(0, 16, 0)) << "the ascent below the box top";
    EXPECT_EQ(v[2], glm::vec3(10, -4, 0));
    EXPECT_FLOAT_EQ(v[4].x, 12);
    // Six indices each for the box quad and the two glyphs.
    EXPECT_EQ(indices.size(), 6u * 3);
    EXPECT_EQ(colors[4], platform::Color(1, 0, 0, 1));
}

TEST_F(LayoutTest, AWideLineShrinksAboutItsAnchor) {
    // "ABCDEFGHIJ" spans 118 units at size 60; the box is 59 wide.
    struct Case {
        const char* align;
        // Nine advances of 12 and a last glyph of 10 make the 118. The factor is 59 / 118 = 0.5,
        // so the line exactly fills the box, whichever side it is anchored to.
        float minX, maxX;
    } cases[] = {{"left", 0, 59}, {"right", 0, 59}, {"center", 0, 59}};
    for (const Case& c : cases) {
        auto v = Lay("ABCDEFGHIJ", 60, 59, c.align);
        EXPECT_NEAR(MinX(v), c.minX, 1e-3) << c.align;
        EXPECT_NEAR(MaxX(v), c.maxX, 1e-3) << c.align;
    }
    auto fits = Lay("AB", 60, 1000, "left");
    EXPECT_NEAR(MaxX(fits), 22, 1e-3) << "a block that fits is not enlarged";
}

TEST_F(LayoutTest, LinesAlignOnTheBoxAndShrinkTogether) {
    auto right = Lay("A\rBBB", 60, 100, "right");
    // A return breaks the line. Vertex 1 is the right corner of "A", and vertex 4 below is the
    // first of the second line.
    EXPECT_NEAR(right[1].x, 100, 1e-3) << "each line's end on the box's right edge";
    EXPECT_NEAR(MaxX(right), 100, 1e-3);
    EXPECT_NEAR(right[4].y - right[0].y, 24, 1e-3) << "one line height down";
    auto centred = Lay("A\rBBBBBBBBBB", 60, 59, "center");
    const float firstCentre = (centred[0].x + centred[1].x) / 2;
    // Half the box width. The short line is centred on the box and not on the longer line.
    EXPECT_NEAR(firstCentre, 29.5f, 1e-3);
    EXPECT_NEAR(MaxX(centred) - MinX(centred), 59, 1e-3);
    EXPECT_NEAR(centred[1].x - centred[0].x, 10 * 59.0f / 118, 1e-3) << "both lines by the same factor";
}

TEST_F(LayoutTest, TagsChangeSizeAndColourAndRaiseTheFirstLine) {
    auto v = Lay("A<<<big 120 0 1 0 1 >>>B", 60, 1000, "left");
    ASSERT_EQ(v.size(), 8u);
    // Size 120 doubles the ascent from 16 to 32. "A" keeps its own size but moves down with the
    // line, so both glyphs share a baseline.
    EXPECT_FLOAT_EQ(v[0].y, 32) << "the larger ascent of the tag's size";
    EXPECT_FLOAT_EQ(v[5].x - v[4].x, 20) << "drawn twice as large";
    // Four box vertices and four for "A" come first, so index 8 is the first of "B".
    EXPECT_EQ(colors[8], platform::Color(0, 1, 0, 1));
}

TEST_F(LayoutTest, MalformedTagsInvalidBytesAndMissingGlyphs) {
    auto v = Lay("<<<x 1 >>>A", 60, 1000, "left");
    // Ten characters of the tag and the "A" each give a quad.
    EXPECT_EQ(v.size(), 4u * 11) << "a malformed tag is drawn as plain text";
    auto unterminated = Lay("Ann<<<", 60, 1000, "left");
    EXPECT_EQ(unterminated.size(), 4u * 6);
    font.drawn.clear();
    // The string is split because "B" is also a hex digit and would be read as part of the escape.
    // The lone byte is not valid UTF-8 and is drawn as U+FFFD.
    auto bad =
        Lay("A\xff"
            "B",
            60, 1000, "left");
    EXPECT_EQ(font.drawn, U"A\uFFFDB");
    auto missing = Lay("A#B", 60, 1000, "left");
    ASSERT_EQ(missing.size(), 8u);
    // The fake font has no "#", so "B" stands at 12, right where it would be in "AB".
    EXPECT_FLOAT_EQ(missing[4].x, 12) << "a missing glyph takes no room";
    auto empty = Lay("", 60, 100, "left");
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(vertices.size(), 4u) << "the box quad is still there";
    EXPECT_EQ(vertices[2], glm::vec3(100, 100, 0));
}

TEST(TextInstanceTest, SettingTheTextStopsTheTableReplacingIt) {
    AnimationScene a;
    a.loader->lockit = "key,English\ntitle,Welcome\n";
    auto font = std::make_shared<FakeFont>();
    auto& t = platform::SceneObject::Create("title", a.root)->Add<Fla::TextInstance>();
    t.font = font;
    t.loader = a.loader;
    t.key = "title";
    t.text = "authored";
    t.width = 500;
    a.loader->languageToChange = FLALoader::Language::English;
    a.Frames(2);
    EXPECT_EQ(t.Text(), "WELCOME");
    ASSERT_NE(t.Object().Get<platform::MeshRenderer>(), nullptr);
    // A text set from code takes over from the key for good, so the second language change below
    // must not bring "WELCOME" back.
    t.SetText("Player name");
    a.Frames(1);
    EXPECT_EQ(t.Text(), "PLAYER NAME");
    a.loader->languageToChange = FLALoader::Language::English;
    a.Frames(2);
    EXPECT_EQ(t.Text(), "PLAYER NAME");
}

}  // namespace
}  // namespace animation::test

namespace animation::test {
namespace {

// The table, the shared sounds and the loader are reached through statics, so they would live on
// after the scene unless its end clears them. The inner block ends the scene in the middle of the
// test, and the checks after it run without one.
TEST(LoaderLifecycleTest, FontRebuildsRedrawFlatPlayersAndNothingOutlivesTheScene) {
    {
        AnimationScene a;
        auto s = a.Add(Sym("s", {L("art", {F(0, 1)})}));
        auto& flat = a.Player(s, "flat");
        auto& open = a.Player(s, "open");
        open.open = true;
        a.loader->lockit = "key,English\nplay,Play\n";
        a.loader->languageToChange = FLALoader::Language::English;
        a.Frames(2);
        EXPECT_EQ(FLALoader::GetLocText("play"), "Play");
        EXPECT_NE(FrameSounds::Shared(), nullptr);
        // Cleared by hand, so that a flag found set afterwards can only come from the rebuild.
        flat.update = open.update = false;
        FLALoader::OnFontTextureRebuilt(nullptr);
        EXPECT_TRUE(flat.update);
        EXPECT_FALSE(open.update) << "an expanded player is not marked";
        flat.update = false;
        // With this off, a rebuild marks no player.
        a.loader->ReRenderTextsEnabled = false;
        FLALoader::OnFontTextureRebuilt(nullptr);
        EXPECT_FALSE(flat.update);
    }
    EXPECT_EQ(FLALoader::GetLocText("play"), "play") << "the table ends with its scene";
    EXPECT_FALSE(FLALoader::keyValues.has_value());
    EXPECT_EQ(FrameSounds::Shared(), nullptr);
    FLALoader::OnFontTextureRebuilt(nullptr);  // no loader left: nothing to do
}

}  // namespace
}  // namespace animation::test

namespace animation::test {
namespace {

// A font whose texture fills up the first time it is asked for glyphs, as a new language would.
class GrowingFont final : public platform::Font {
public:
    const std::string& Name() const override { return inner_.Name(); }
    bool HasCharacter(char32_t c) const override { return inner_.HasCharacter(c); }
    void RequestCharacters(std::string_view text, int size, platform::FontStyle style) override {
        inner_.RequestCharacters(text, size, style);
        // The flag is set before the rebuild is announced, so a request made from within that call
        // counts as a later layout instead of announcing another rebuild.
        if (grown) {
            ++layoutsAfterGrowth;
        } else if (armed) {
            grown = true;
            // Announced while the text is still asking for its glyphs, so the layout under way may
            // be based on the old texture. The text has to remember the mark set here, even though
            // it is about to finish its update.
            FLALoader::OnFontTextureRebuilt(this);
        }
    }
    bool GetCharacterInfo(char32_t c, platform::CharacterInfo& info, int size,
                          platform::FontStyle style) override {
        return inner_.GetCharacterInfo(c, info, size, style);
    }
    float Ascent() const override { return inner_.Ascent(); }
    float LineHeight() const override { return inner_.LineHeight(); }
    int FontSize() const override { return inner_.FontSize(); }
    const std::shared_ptr<platform::Material>& GetMaterial() const override { return inner_.GetMaterial(); }

    // Stays off until the first text has settled, so the rebuild falls into the layout of the
    // second one.
    bool armed = false;
    bool grown = false;
    int layoutsAfterGrowth = 0;

private:
    FakeFont inner_;
};

TEST(TextInstanceTest, AFontRebuiltDuringItsOwnLayoutLaysTheTextOutAgain) {
    AnimationScene a;
    auto font = std::make_shared<GrowingFont>();
    auto& t = platform::SceneObject::Create("title", a.root)->Add<Fla::TextInstance>();
    t.font = font;
    t.loader = a.loader;
    t.width = 500;
    t.SetText("Bathroom 1");
    a.Frames(2);
    font->armed = true;
    t.SetText("Bathroom 2");
    // One step for the layout that is interrupted, one for its repeat, and one more that would
    // show a needless third.
    a.Frames(3);
    ASSERT_TRUE(font->grown);
    EXPECT_EQ(font->layoutsAfterGrowth, 1) << "laid out again with the rebuilt texture, once";
    // Nothing is left pending, so the repeat did not mark the text again.
    EXPECT_FALSE(t.update);
}

}  // namespace
}  // namespace animation::test
