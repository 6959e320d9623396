/*
 * Checks ReadLibrary and LoadContent on XML held in strings. One well-formed library serves the
 * tests that succeed, and a table of broken ones serves the refusals, where each error has to
 * mention its reason. Files come from an in-memory Content, so a test adds, changes or removes a
 * file by editing a map before the next read. The loader test goes the whole way, from the two
 * content files to a filled FLALoader.
 */
#include "animation/library_reader.h"

#include <gtest/gtest.h>

#include <map>

#include "fixtures.h"
#include "platform/image/png.h"

namespace animation::test {
namespace {

// An unknown name reads as nullopt, which is how the tests stage a missing page or table. PathOf
// answers for names that are not in the map too, so the sound in kLibrary gets its path although
// no test adds an ogg file.
class FakeContent final : public platform::Content {
public:
    std::map<std::string, std::string> files;
    std::optional<std::vector<uint8_t>> Read(const std::string& name) const override {
        auto found = files.find(name);
        if (found == files.end()) {
            return std::nullopt;
        }
        // The bytes are copied out, so a result stays valid after a test clears or overwrites the
        // map.
        return std::vector<uint8_t>(found->second.begin(), found->second.end());
    }
    std::string PathOf(const std::string& name) const override { return "/content/" + name; }
};

// Symbols are named with ".xml" but instances refer to them without it: instance "eye" means
// symbol "eye.xml". "menu_play" names no symbol; it carries font and text attributes and is read
// as a text.
constexpr const char* kLibrary = R"(<?xml version="1.0"?>
<library fla="kelvarin" timeline="Mobile" version="1">
  <atlas file="atlas-0.png" width="2" height="2">
    <sprite name="kelvarin_Mobile_dot" v="-1 -1 1 -1 1 1 -1 1" uv="0 0 1 0 1 1 0 1" t="0 1 2 0 2 3"/>
  </atlas>
  <bitmap key="dot" value="dot"/>
  <sound name="pop" file="sounds/pop.ogg"/>
  <symbol name="face.xml" tween="1">
    <layer name="eyes" sound="0" guide="0" visible="1">
      <frame index="0" duration="12" label="blink" sound="pop.wav">
        <tween motionX="0:0 6:4 12:0" motionY="" alpha="0:1 12:0.5"/>
        <object instance="eye" name="left" pos="10 -20" scale="2 3 1" rot="15" first="4" loop="2" bitmap="kelvarin_Mobile_eye"/>
        <object instance="menu_play" font="Comfortaa" text="PLAY" size="40" align="center" box="-200 -30 400 60" color="1 0 0 0.5"/>
      </frame>
    </layer>
    <layer name="notes" guide="1"/>
  </symbol>
  <symbol name="eye.xml"/>
</library>)";

TEST(LibraryReaderTest, ReadsEveryRecord) {
    FakeContent content;
    LibraryReadResult read = ReadLibrary(kLibrary, &content);
    ASSERT_TRUE(read.Ok()) << read.error;
    const Library& lib = read.library;
    EXPECT_EQ(lib.fla, "kelvarin");
    ASSERT_EQ(lib.atlases.size(), 1u);
    const auto& sprite = *lib.atlases[0].allSprites.at(0);
    EXPECT_EQ(sprite.name, "kelvarin_Mobile_dot");
    // The v list holds x y pairs, so vertex 2 is its third pair, "1 1".
    EXPECT_EQ(sprite.vertices[2], glm::vec2(1, 1));
    EXPECT_EQ(sprite.triangles, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(lib.atlases[0].material->GetShader(), platform::Shader::Sprite);
    EXPECT_EQ(lib.bitmaps.at(0).value, "dot");
    EXPECT_EQ(lib.sounds.at(0)->Name(), "pop");
    EXPECT_EQ(lib.sounds.at(0)->Path(), "/content/sounds/pop.ogg");

    ASSERT_EQ(lib.symbols.size(), 2u);
    InternalSymbol& face = *lib.symbols[0];
    EXPECT_TRUE(face.hasMotionTween);
    EXPECT_TRUE(face.layers[1].guide);
    const InternalFrame& f = face.layers[0].frames.at(0);
    EXPECT_EQ(f.name, "blink");
    EXPECT_EQ(f.soundName, "pop.wav");
    ASSERT_TRUE(f.tween);
    // Keys in the XML are written time:value. Time 3 is halfway between 0:0 and 6:4, which gives
    // 2.
    EXPECT_FLOAT_EQ(f.tween->EvalPosition(3).x, 2);
    // An empty attribute gives a channel without keys and is no error.
    EXPECT_TRUE(f.tween->motionY.empty());
    EXPECT_FLOAT_EQ(f.tween->EvalAlpha(12), 0.5f);
    const InternalInstance& eye = f.objects.at(0);
    // Only two numbers are given for pos, so z stays 0.
    EXPECT_EQ(eye.localPosition, glm::vec3(10, -20, 0));
    EXPECT_EQ(eye.localScale, glm::vec3(2, 3, 1));
    EXPECT_FLOAT_EQ(eye.localRotation, 15);
    EXPECT_EQ(eye.loop, Fla::Loop::PlayOne);
    EXPECT_EQ(eye.cacheBitmap, "kelvarin_Mobile_eye");
    const InternalInstance& text = f.objects.at(1);
    EXPECT_FALSE(text.IsSymbol());
    EXPECT_EQ(text.alignment, "center");
    // The width is the third number of box, "-200 -30 400 60".
    EXPECT_FLOAT_EQ(text.width, 400);
    EXPECT_EQ(text.color, platform::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(text.size, 40);
}

TEST(LibraryReaderTest, AtlasPagesLoadWhenFirstDrawn) {
    FakeContent content;
    platform::Image image;
    image.width = image.height = 2;
    // Two by two pixels of four bytes make 16. Alpha is 200 as well, so multiplying the colours by
    // it would lower them to about 157; the check for 200 below shows that the page is marked
    // premultiplied with its bytes left as they were.
    image.rgba.assign(16, 200);
    const std::vector<uint8_t> png = platform::EncodePng(image);
    content.files["atlas-0.png"] = std::string(png.begin(), png.end());
    LibraryReadResult read = ReadLibrary(kLibrary, &content);
    ASSERT_TRUE(read.Ok());
    auto& page = *read.library.atlases[0].atlas;
    // This has to come before Pixels(), which is the call that loads the page.
    EXPECT_FALSE(page.Loaded());
    const platform::Image* pixels = page.Pixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_TRUE(pixels->premultiplied);
    EXPECT_EQ(pixels->rgba[0], 200);
    content.files.clear();
    // The atlas record is still there without its file; the missing page shows only as null from
    // Pixels().
    LibraryReadResult missing = ReadLibrary(kLibrary, &content);
    EXPECT_EQ(missing.library.atlases[0].atlas->Pixels(), nullptr);
}

TEST(LibraryReaderTest, RefusesAMalformedLibraryWithTheReason) {
    // The reason need only occur somewhere in the error, so messages can be reworded around it.
    // The sprite case has two vertices, 0 and 1, while its triangle asks for 2. The alpha case
    // puts time 2 after time 4. In the last case a holds b and b holds a, a cycle that would have
    // no end when drawn.
    struct Case {
        const char* xml;
        const char* reason;
    } cases[] = {
        {"<library><symbol", "line"},
        {"<symbols/>", "not <library>"},
        {"<library><symbol/></library>", "a symbol has no name"},
        {R"(<library><symbol name="a.xml"><layer><frame index="x"/></layer></symbol></library>)",
         "not a number"},
        {R"(<library><symbol name="a.xml"><layer><frame duration="-2"/></layer></symbol></library>)",
         "negative length"},
        {R"(<library><symbol name="a.xml"><layer><frame><object loop="5"/></frame></layer></symbol></library>)",
         "loop 5"},
        {R"(<library><symbol name="a.xml"><layer><frame><tween alpha="4:1 2:0"/></frame></layer></symbol></library>)",
         "ascending"},
        {R"(<library><atlas file="p.png"><sprite name="s" v="0 0 1 0" uv="0 0 1 0" t="0 1 2"/></atlas></library>)",
         "does not have"},
        {R"(<library><symbol name="a.xml"><layer><frame><object instance="b"/></frame></layer></symbol>
            <symbol name="b.xml"><layer><frame><object instance="a"/></frame></layer></symbol></library>)",
         "contains itself"},
    };
    for (const Case& c : cases) {
        LibraryReadResult read = ReadLibrary(c.xml, nullptr);
        EXPECT_FALSE(read.Ok()) << c.xml;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
        // A refused read hands back no symbols, even where well-formed ones came before the fault,
        // so a caller cannot go on with half a library.
        EXPECT_TRUE(read.library.symbols.empty());
    }
}

TEST(LibraryReaderTest, LoadContentFillsTheLoader) {
    AnimationScene a;
    FakeOsFonts fonts;
    FLALoader::osFonts = &fonts;
    FakeContent content;
    content.files["library.xml"] = kLibrary;
    // LoadContent returns the error text, and an empty string means success. The library is
    // already present here, so only the table can be what is missing.
    EXPECT_EQ(LoadContent(*a.loader, content), "texts.csv is missing");
    content.files["texts.csv"] = "key,English\nmenu_play,Play\n";
    EXPECT_EQ(LoadContent(*a.loader, content), "");
    // The loader joins the fla and timeline attributes with an underscore.
    EXPECT_EQ(a.loader->FLA(), "kelvarin_Mobile");
    // LoadContent has run twice by now, and the symbols are still there only once.
    EXPECT_EQ(a.loader->loadedSymbols.size(), 2u);
    EXPECT_EQ(a.loader->soundEffects.size(), 1u);
    EXPECT_EQ(a.loader->lockit, content.files["texts.csv"]);
    EXPECT_EQ(a.loader->font, fonts.font);
    EXPECT_EQ(fonts.asked.front(), "Comfortaa Bold");
    // The table is left in place, so the error can only come from the library.
    content.files["library.xml"] = "<nope/>";
    EXPECT_NE(LoadContent(*a.loader, content), "");
}

}  // namespace
}  // namespace animation::test
