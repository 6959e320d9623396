/*
 * Checks the font code from outline to texture: distance fields, lookup of installed faces, glyph
 * metrics and the atlas that glyphs are packed into. The tests use real installed fonts, so
 * Comfortaa and Noto Sans CJK JP must be present. Glyphs have to be requested before their boxes
 * and texture coordinates can be read, and a rebuild of the atlas makes coordinates read earlier
 * stale. Fonts report rebuilds through callbacks shared by all fonts, which a small counter here
 * listens to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/font/distance_field.h"
#include "platform/font/dynamic_font.h"
#include "platform/text/font.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

constexpr int kSize = 60;
constexpr const char* kJapanese = "日本語のテキスト";

// Binary mode keeps the bytes exact. A file that cannot be opened gives an empty vector and no
// error.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The game's authored font, found the way the game finds it.
std::vector<uint8_t> ComfortaaBold() {
    const std::string path = Font::FindSystemFontFile("Comfortaa", "Bold");
    // The function returns a value, so this cannot be an ASSERT; a missing font is recorded and
    // the read goes on with an empty path.
    EXPECT_FALSE(path.empty()) << "Comfortaa Bold is not installed";
    return ReadFile(path);
}

// Builds a font with a single face and no fallbacks, so tests can set the atlas sizes and reach
// members that the Font interface may not offer.
std::unique_ptr<DynamicFont> Authored(DynamicFontOptions options = {}) {
    FontFaceSource source;
    source.bytes = std::make_shared<const std::vector<uint8_t>>(ComfortaaBold());
    auto font =
        std::make_unique<DynamicFont>("Comfortaa", std::vector<FontFaceSource>{source}, kSize, options);
    EXPECT_TRUE(font->OpenFirstFace());
    return font;
}

// Reads the nearest texel's alpha, where the distance is stored. The clamp is for coordinates of
// exactly 1: in an atlas 128 wide that gives 128, which becomes column 127.
uint8_t AlphaAt(const Font& font, glm::vec2 uv) {
    const Image& atlas = *font.GetMaterial()->GetTexture()->Pixels();
    const int x = std::clamp(int(uv.x * float(atlas.width)), 0, atlas.width - 1);
    const int y = std::clamp(int(uv.y * float(atlas.height)), 0, atlas.height - 1);
    return atlas.rgba[(size_t(y) * atlas.width + x) * 4 + 3];
}

// Counts rebuilt notifications for as long as it lives.
struct RebuildCounter {
    int count = 0;
    // The callback is registered for all fonts and holds a pointer to this object, so it counts
    // any font's rebuild and must be removed before the object goes. count is declared first so
    // that it is set before a notice can arrive.
    int id = Font::AddRebuiltCallback([this](Font*) { ++count; });
    ~RebuildCounter() { Font::RemoveRebuiltCallback(id); }
};

TEST(DistanceField, IsAboveHalfInsideAndBelowOutside) {
    // A 10 x 10 square, fully covered, with 4 pixels of margin and a spread of 4.
    const std::vector<uint8_t> square(100, 255);
    // The margin is added on both sides: 10 + 2 * 4 = 18 pixels each way. Square pixel (0, 0)
    // therefore lands at (4, 4) in the field.
    const std::vector<uint8_t> field = DistanceField(square.data(), 10, 10, 10, 4, 4);
    ASSERT_EQ(field.size(), 18u * 18u);
    auto at = [&](int x, int y) { return int(field[size_t(y) * 18 + x]); };
    EXPECT_EQ(at(9, 9), 255);                  // 5 pixels in: past the spread
    EXPECT_GT(at(4, 9), 128);                  // the first pixel inside
    EXPECT_LT(at(3, 9), 128);                  // the first pixel outside
    EXPECT_EQ(at(0, 0), 0);                    // a corner far outside
    EXPECT_NEAR(at(3, 9) + at(4, 9), 255, 1);  // the edge lies halfway between them
    EXPECT_LT(at(2, 9), at(3, 9));             // it falls outward
    EXPECT_GT(at(5, 9), at(4, 9));             // and grows inward

    // Half covered pixels put the edge on their centres.
    const std::vector<uint8_t> half = {128, 128, 128};
    // Without a margin the field is as large as the input, 3 x 1, and index 1 is the middle pixel.
    EXPECT_NEAR(DistanceField(half.data(), 3, 1, 3, 0, 4)[1], 128, 1);
}

TEST(Font, AuthoredFontLacksJapaneseAndTheSystemFontsFillIn) {
    const auto authored = Font::FromData("Comfortaa", {ComfortaaBold()}, kSize);
    ASSERT_TRUE(authored);
    EXPECT_TRUE(authored->HasCharacter(U'A'));
    EXPECT_TRUE(authored->HasCharacter(U'é'));
    EXPECT_FALSE(authored->HasCharacter(U'日'));

    const auto both = Font::CreateDynamicFontFromOSFont({"Comfortaa", "Noto Sans CJK JP"}, kSize);
    ASSERT_TRUE(both);
    auto* dynamic = dynamic_cast<DynamicFont*>(both.get());
    ASSERT_NE(dynamic, nullptr);
    // The second face stays closed while the first has every character asked for.
    EXPECT_TRUE(both->HasCharacter(U'A'));
    // Faces are opened on demand, so a large fallback font costs nothing until a character is
    // missing from the first.
    EXPECT_EQ(dynamic->OpenedFaceCount(), 1);
    for (char32_t c : Utf8Decode(kJapanese)) {
        EXPECT_TRUE(both->HasCharacter(c));
    }
    EXPECT_EQ(dynamic->OpenedFaceCount(), 2);
    // Both faces are open by now and neither has it, so a character that is missing everywhere is
    // reported as missing.
    EXPECT_FALSE(both->HasCharacter(U'\U000E0100'));
}

TEST(Font, UnknownNamesFallBackAndDamagedBytesMakeNoFont) {
    EXPECT_FALSE(Font::FromData("junk", {std::vector<uint8_t>(100, 7)}, kSize));
    EXPECT_FALSE(Font::FromData("none", {}, kSize));
    const auto fallback = Font::CreateDynamicFontFromOSFont({"No Such Family 123"}, kSize);
    ASSERT_TRUE(fallback);
    EXPECT_TRUE(fallback->HasCharacter(U'A'));
    // Creating a font falls back to another family, but the file lookup does not. ComfortaaBold
    // relies on that to notice a missing font.
    EXPECT_TRUE(Font::FindSystemFontFile("No Such Family 123", "Bold").empty());
}

TEST(Font, ListsInstalledNamesOnceEach) {
    const std::vector<std::string> names = Font::GetOSInstalledFontNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // adjacent_find sees only neighbours, so it proves there are no duplicates only because the
    // names are sorted.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (const char* name : {"Comfortaa", "Noto Sans CJK JP", "Noto Sans CJK JP Bold"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }
}

TEST(Font, GlyphBoxesAdvancesAndTextureCoordinatesAreSane) {
    const auto font = Authored();
    CharacterInfo a;
    // Asking for a glyph does not create it; only RequestCharacters does.
    EXPECT_FALSE(font->GetCharacterInfo(U'A', a, kSize, FontStyle::Normal));  // not requested yet
    font->RequestCharacters("AWi .", kSize, FontStyle::Normal);

    ASSERT_TRUE(font->GetCharacterInfo(U'A', a, kSize, FontStyle::Normal));
    EXPECT_LT(a.minX, a.maxX);
    EXPECT_LT(a.minY, 0);  // the box's margin reaches below the baseline
    EXPECT_GT(a.maxY, 30);
    EXPECT_LE(a.maxY, font->Ascent() + 10);
    EXPECT_GT(a.advance, 20);
    EXPECT_LT(a.advance, 60);
    EXPECT_LT(a.uvTopLeft.y, a.uvBottomLeft.y);  // v = 0 at the top row
    EXPECT_LT(a.uvBottomLeft.x, a.uvBottomRight.x);
    for (glm::vec2 uv : {a.uvTopLeft, a.uvTopRight, a.uvBottomLeft, a.uvBottomRight}) {
        EXPECT_GE(uv.x, 0);
        EXPECT_LE(uv.x, 1);
        EXPECT_GE(uv.y, 0);
        EXPECT_LE(uv.y, 1);
    }
    // Texture coordinates span as many texels as the box has pixels.
    const float atlas = float(font->AtlasWidth());
    EXPECT_NEAR((a.uvTopRight.x - a.uvTopLeft.x) * atlas, float(a.maxX - a.minX), 0.01);

    CharacterInfo w, i, space, half;
    ASSERT_TRUE(font->GetCharacterInfo(U'W', w, kSize, FontStyle::Normal));
    ASSERT_TRUE(font->GetCharacterInfo(U'i', i, kSize, FontStyle::Normal));
    EXPECT_GT(w.advance, i.advance);
    ASSERT_TRUE(font->GetCharacterInfo(U' ', space, kSize, FontStyle::Normal));
    EXPECT_GT(space.advance, 0);
    // A space has no ink, so its box is empty, yet it still moves the pen.
    EXPECT_EQ(space.minX, space.maxX);
    // No request was made at half size. The metrics are scaled from the glyph already there, so
    // one distance field serves several sizes.
    ASSERT_TRUE(font->GetCharacterInfo(U'A', half, kSize / 2, FontStyle::Normal));
    EXPECT_FLOAT_EQ(half.advance, a.advance / 2);

    EXPECT_GT(font->Ascent(), 30);
    EXPECT_LE(font->Ascent(), kSize);
    EXPECT_GE(font->LineHeight(), font->Ascent());
    EXPECT_EQ(font->FontSize(), kSize);
    EXPECT_EQ(font->GetMaterial()->GetShader(), Shader::Text);
}

TEST(Font, DistanceInTheTextureIsAboveHalfInsideAGlyphAndBelowOutside) {
    const auto font = Authored();
    font->RequestCharacters("I", kSize, FontStyle::Normal);
    CharacterInfo bar;
    ASSERT_TRUE(font->GetCharacterInfo(U'I', bar, kSize, FontStyle::Normal));
    // The middle of the capital I's stroke, and the corners of its margin.
    EXPECT_GT(AlphaAt(*font, (bar.uvTopLeft + bar.uvBottomRight) * 0.5f), 128);
    EXPECT_LT(AlphaAt(*font, bar.uvTopLeft), 128);
    // The corner lies on the far edge of the box and would round down to the texel beyond it, so
    // the sample steps back a little.
    EXPECT_LT(AlphaAt(*font, bar.uvBottomRight - glm::vec2(0.001f)), 128);
}

TEST(Font, GrowingTheAtlasNotifiesAndKeepsGlyphsApart) {
    const auto font = Authored({.initialAtlasSize = 128});
    RebuildCounter rebuilt;
    font->RequestCharacters("AB", kSize, FontStyle::Normal);
    // Two glyphs fit the starting atlas, so nothing has moved and nobody is told.
    EXPECT_EQ(rebuilt.count, 0);
    const std::string text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    font->RequestCharacters(text, kSize, FontStyle::Normal);
    // One notice is enough even if the atlas had to grow more than once, because it comes after
    // the whole text is placed.
    EXPECT_EQ(rebuilt.count, 1);  // once for the whole request
    EXPECT_GT(font->AtlasWidth(), 128);
    EXPECT_EQ(font->GetMaterial()->GetTexture()->Width(), font->AtlasWidth());

    struct Box {
        float x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    // Coordinates are read only after the growth, as they are fractions of the atlas size: texel
    // 64 is 0.5 in a width of 128 but 0.25 in one of 256.
    for (char c : text) {
        CharacterInfo info;
        ASSERT_TRUE(font->GetCharacterInfo(char32_t(c), info, kSize, FontStyle::Normal)) << c;
        boxes.push_back({info.uvTopLeft.x, info.uvTopLeft.y, info.uvBottomRight.x, info.uvBottomRight.y});
    }
    for (size_t a = 0; a < boxes.size(); ++a) {
        for (size_t b = a + 1; b < boxes.size(); ++b) {
            // Two boxes are apart when one ends before the other begins in x or in y. Shared edges
            // are allowed, since the end is exclusive.
            const bool apart = boxes[a].x1 <= boxes[b].x0 || boxes[b].x1 <= boxes[a].x0 ||
                               boxes[a].y1 <= boxes[b].y0 || boxes[b].y1 <= boxes[a].y0;
            EXPECT_TRUE(apart) << text[a] << " overlaps " << text[b];
        }
    }
    // Requesting what is there already changes nothing.
    const uint64_t version = font->GetMaterial()->GetTexture()->Version();
    font->RequestCharacters(text, kSize, FontStyle::Normal);
    EXPECT_EQ(rebuilt.count, 1);
    EXPECT_EQ(font->GetMaterial()->GetTexture()->Version(), version);
}

TEST(Font, AFullAtlasStartsOverWithTheTextAskedFor) {
    // Starting size and limit are the same, so the atlas cannot grow and has to be emptied when it
    // is full.
    const auto font = Authored({.initialAtlasSize = 256, .maxAtlasSize = 256});
    RebuildCounter rebuilt;
    font->RequestCharacters("ABCDEFGH", kSize, FontStyle::Normal);
    EXPECT_EQ(rebuilt.count, 0);
    font->RequestCharacters("abcdefghijklmnop", kSize, FontStyle::Normal);
    // The notice tells users of the font that their glyphs may be gone and must be requested
    // again.
    EXPECT_EQ(rebuilt.count, 1);
    CharacterInfo info;
    EXPECT_TRUE(font->GetCharacterInfo(U'p', info, kSize, FontStyle::Normal));
    EXPECT_FALSE(
        font->GetCharacterInfo(U'A', info, kSize, FontStyle::Normal));  // asked for again after the notice

    // A single text larger than the whole atlas draws what fits and returns.
    font->RequestCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", kSize,
                            FontStyle::Normal);
    EXPECT_TRUE(font->GetCharacterInfo(U'A', info, kSize, FontStyle::Normal));
    // Glyphs are placed in the order of the text, so the first is there and the last is not.
    // Starting over again would not help, as the same text would overflow each time.
    EXPECT_FALSE(font->GetCharacterInfo(U'9', info, kSize, FontStyle::Normal));
}

TEST(Font, BoldOnARegularFaceIsEmboldenedAndABoldFaceIsLeftAlone) {
    const std::string regularPath = Font::FindSystemFontFile("Comfortaa", "Regular");
    ASSERT_FALSE(regularPath.empty());
    const auto regular = Font::FromData("Comfortaa", {ReadFile(regularPath)}, kSize);
    const auto bold = Font::FromData("Comfortaa Bold", {ComfortaaBold()}, kSize);
    ASSERT_TRUE(regular && bold);
    auto advance = [](Font& font, FontStyle style) {
        // Glyphs are asked for per style, so each style is requested before its advance is read.
        font.RequestCharacters("H", kSize, style);
        CharacterInfo info;
        EXPECT_TRUE(font.GetCharacterInfo(U'H', info, kSize, style));
        return info.advance;
    };
    // The regular face has no bold outlines of its own, so bold is made by thickening, which also
    // widens the advance.
    EXPECT_GT(advance(*regular, FontStyle::Bold), advance(*regular, FontStyle::Normal));
    // Equal advances show that a face which is bold already is not thickened a second time.
    EXPECT_EQ(advance(*bold, FontStyle::Bold), advance(*bold, FontStyle::Normal));
}

}  // namespace
}  // namespace platform
