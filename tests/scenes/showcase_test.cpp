/*
 * Runs the showcase scene frame by frame on the headless host and checks its greetings, its fade
 * cover and its size on screen. Each test builds its own Showcase, asserts that its error is
 * empty, then steps the host and reads the scene or a rendered picture. The greeting test needs no
 * picture, while the tests that compare or measure one skip themselves when the host has no
 * renderer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "animation/fade/fade_script.h"
#include "animation/library/fla_loader.h"
#include "host/headless/headless_host.h"
#include "platform/text/utf8.h"
#include "scenes/showcase/showcase_scene.h"

namespace {

using animation::FadeScript;
using animation::FLALoader;

// Builds the showcase from the built content on the headless host.
struct Showcase {
    // The scene is wired before the loader and fade are looked up. A build error is kept in a
    // field for the test to assert on, since a constructor cannot use gtest's ASSERT macros.
    explicit Showcase(int width = 750, int height = 1334) : host(Options(width, height)) {
        error = scenes::BuildShowcase(host.GetScene(), host.Launch());
        host.GetScene().Wire();
        loader = host.GetScene().FindObject("Kelvarin")->Get<FLALoader>();
        fade = host.GetScene().FindObject("fade")->Get<FadeScript>();
    }
    static host::HeadlessOptions Options(int width, int height) {
        host::HeadlessOptions options;
        options.launch.screenWidth = width;
        options.launch.screenHeight = height;
        return options;
    }
    bool Covering() const { return fade->Object().ActiveSelf(); }
    void Save(const std::string& name) {
        if (const char* folder = std::getenv("KEL_PICTURES")) {
            host.SavePng(std::string(folder) + "/" + name + ".png");
        }
    }

    host::HeadlessHost host;
    std::string error;
    // Both pointers lead into the host's scene, so they are good only as long as this host lives.
    FLALoader* loader = nullptr;
    FadeScript* fade = nullptr;
};

// A picture's pixel, counted from the top-left corner.
glm::ivec4 Pixel(const platform::Image& image, int x, int y) {
    // Rows lie one after another at four bytes a pixel: in a picture 100 wide, x 8 and y 2 start
    // at byte 832. The caller keeps x and y inside the picture.
    const uint8_t* p = &image.rgba[(size_t(y) * image.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TEST(Showcase, GreetsInEveryLanguageWithEveryGlyphDrawn) {
    Showcase showcase;
    ASSERT_EQ(showcase.error, "");
    std::set<std::string> greetings;
    // Each cover shows the next language; nine of them take well under a minute of game time.
    for (int frame = 0; frame < 60 * 60 && greetings.size() < 9; ++frame) {
        showcase.host.Step();
        // Text is read only once a language table is loaded and the cover is gone.
        if (!FLALoader::keyValues || showcase.Covering()) {
            continue;
        }
        const std::string text = FLALoader::GetLocText("showcase_hello");
        // A greeting already seen is skipped, so glyphs are checked once per language. It also
        // means the nine greetings must all differ for the count to reach nine.
        if (!greetings.insert(text).second) {
            continue;
        }
        auto font = FLALoader::GetFontForText(showcase.loader->font, text);
        ASSERT_TRUE(font);
        for (char32_t c : platform::Utf8Decode(text)) {
            EXPECT_TRUE(font->HasCharacter(c))
                << "no glyph for U+" << std::hex << uint32_t(c) << " in " << text;
        }
        showcase.Save("language-" + std::to_string(greetings.size()));
    }
    EXPECT_EQ(greetings.size(), 9u);
}

TEST(Showcase, CoverOpensFromTheCentre) {
    Showcase showcase;
    ASSERT_EQ(showcase.error, "");
    showcase.host.Step(30);
    // The uncovered screen, kept as the reference for both pixel checks below.
    const platform::Image open = showcase.host.Picture();
    if (open.rgba.empty()) {
        GTEST_SKIP() << "no renderer: " << showcase.host.RendererError();
    }
    ASSERT_TRUE(showcase.host.StepUntil([&] { return showcase.Covering(); }, 60 * 10));
    // Closed, then held for five frames, then opening as a bubble: a tenth of a second in, the
    // middle of the screen shows through while its edges are still covered.
    ASSERT_TRUE(showcase.host.StepUntil([&] { return showcase.fade->activationTime < 0; }, 60 * 3));
    // Five held frames and six of opening, which is a tenth of a second at 60 frames a second.
    showcase.host.Step(11);
    const platform::Image half = showcase.host.Picture();
    showcase.Save("cover-opening");
    const int cx = half.width / 2, cy = half.height / 2;
    EXPECT_EQ(Pixel(half, cx, cy), Pixel(open, cx, cy)) << "the opening shows the screen";
    // Eight pixels in from the left on the middle row, where the bubble has not yet reached.
    EXPECT_NE(Pixel(half, 8, cy), Pixel(open, 8, cy)) << "the cover still hides the edge";
}

TEST(Showcase, DrawsAtSmallAndLargeSizes) {
    for (const auto& [w, h] : {std::pair{400, 711}, std::pair{1500, 2668}}) {
        Showcase showcase(w, h);
        ASSERT_EQ(showcase.error, "");
        showcase.host.Step(40);
        const platform::Image picture = showcase.host.Picture();
        if (picture.rgba.empty()) {
            GTEST_SKIP() << "no renderer: " << showcase.host.RendererError();
        }
        EXPECT_EQ(picture.width, w);
        showcase.Save("size-" + std::to_string(w));
    }
}

}  // namespace
