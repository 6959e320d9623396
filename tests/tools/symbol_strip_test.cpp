/*
 * Writes a one-symbol content folder to a temporary directory, builds it, and renders chosen
 * frames side by side into one image. SetUp and TearDown make and remove that directory around
 * each test, and the tests read only from its built folder. RedColumn then finds the square by
 * colour, so movement is measured in pixels.
 */
#include "strip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "build.h"

namespace fs = std::filesystem;

namespace strip {
namespace {

/// Builds a small library: a red square that slides 40 units right over 8 frames.
class SymbolStrip : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so tests run at the same time don't share a
        // directory.
        root = fs::temp_directory_path() /
               ("symbol_strip_test_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run, which never reached TearDown, may have left.
        fs::remove_all(root);
        Put("art/square.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-10 -10 20 20\">"
            "<rect x=\"-10\" y=\"-10\" width=\"20\" height=\"20\" fill=\"#ff0000\"/></svg>");
        Put("symbols/s.yaml",
            "symbols:\n"
            "  slide:\n"
            "    len: 8\n"
            "    place: {bitmap: square}\n"
            "    tween: {x: \"0:0 8:40\"}\n");
        // The build reads the files put above, so it comes last.
        content::Build({root / "content", root / "built", 1});
    }
    void TearDown() override { fs::remove_all(root); }

    void Put(const std::string& relative, const std::string& text) {
        fs::path file = root / "content" / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// The left-most column of a frame where red shows, or -1.
    static int RedColumn(const StripResult& r, int frame) {
        // Frames stand side by side with equal widths, so pixel x of a frame lies frame * width
        // further along the full image row.
        int width = r.image.width / r.frames;
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < r.image.height; ++y) {
                const uint8_t* p =
                    r.image.rgba.data() + (static_cast<size_t>(y) * r.image.width + frame * width + x) * 4;
                // The limits leave room for blended edge pixels, which are not pure red.
                if (p[0] > 200 && p[1] < 50 && p[3] > 200) {
                    return x;
                }
            }
        }
        return -1;
    }

    fs::path root;
};

TEST_F(SymbolStrip, DrawsEachChosenFrameThroughThePlayer) {
    // From 0 to -1 in steps of 2 draws 0, 2, 4 and 6 of the 8 frames, so -1 stands for the last
    // one.
    StripResult r = RenderStrip({"slide", 0, -1, 2, 1, (root / "built").string()});
    ASSERT_TRUE(r.Ok()) << r.error;
    ASSERT_EQ(r.frames, 4);  // 0, 2, 4, 6
    EXPECT_EQ(r.image.width % 4, 0);
    // The box holds the whole slide: the square at frame 6 stands 30 units (pixels) right of frame 0's.
    int first = RedColumn(r, 0), last = RedColumn(r, 3);
    ASSERT_GE(first, 0);
    // The tween covers 40 units in 8 frames, 5 a frame, which puts frame 6 at 30. The 2 pixels
    // allow for edge smoothing.
    EXPECT_NEAR(last - first, 30, 2);
    EXPECT_LT(RedColumn(r, 1), RedColumn(r, 2));
}

TEST_F(SymbolStrip, RefusesWhatItCannotDraw) {
    EXPECT_NE(
        RenderStrip({"nobody", 0, -1, 1, 1, (root / "built").string()}).error.find("no symbol 'nobody'"),
        std::string::npos);
    // A range that runs past the end is refused, not shortened to fit.
    EXPECT_EQ(RenderStrip({"slide", 4, 30, 1, 1, (root / "built").string()}).error,
              "'slide' has 8 frames, 0 to 7");
    // A step of 0 would never move on to another frame.
    EXPECT_FALSE(RenderStrip({"slide", 0, -1, 0, 1, (root / "built").string()}).Ok());
}

}  // namespace
}  // namespace strip
