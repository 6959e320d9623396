/*
 * Builds small content trees in a temporary folder and checks what comes out: atlas pages,
 * library.xml, the copied files and the report of the work done. A test writes its input with Put,
 * calls Run or FaultOf, and reads the results back through Library and ReadPng. The root folder
 * lives for the whole test, so a second Run meets the first one's output; that is how the test of
 * repeated builds works. A fault in the content arrives as an exception whose text starts with the
 * file and line.
 */
#include "build.h"

#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>

#include "fault.h"

namespace fs = std::filesystem;

namespace content {
namespace {

// Ten columns: the key and nine languages. Rows added to it fill the nine values or leave them
// blank between commas, and a build without a table must write exactly this line.
const char* const kHeader =
    "Key,English,Spanish,Italian,French,German,ChineseTraditional,ChineseSimplified,Russian,Japanese\n";

/// A content folder and an output folder under a fresh temporary folder.
class ContentBuild : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("content_build_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "content");
    }
    void TearDown() override { fs::remove_all(root); }

    void Put(const std::string& relative, const std::string& text) {
        fs::path file = root / "content" / relative;
        fs::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the build reads it. Binary mode keeps the line ends as written, and an existing file is
        // replaced.
        std::ofstream(file, std::ios::binary) << text;
    }

    BuildReport Run() { return Build({root / "content", root / "out", 6}); }

    /// The fault of a build, as printed.
    std::string FaultOf() {
        // Another kind of exception is not caught and fails the test. A build that succeeds
        // answers a plain text, so that a comparison with an expected fault fails readably.
        try {
            Run();
        } catch (const Fault& f) {
            return f.what();
        }
        return "no fault";
    }

    std::string Shown(const std::string& relative) { return (root / "content" / relative).string(); }

    pugi::xml_document Library() {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file((root / "out" / "library.xml").c_str()));
        return doc;
    }

    /// A filled rectangle picture of the viewBox, optionally with a data-scale.
    static std::string Svg(const std::string& viewBox, const std::string& fill,
                           const std::string& extra = "") {
        // The rectangle reaches 1000 units from the origin each way, so a viewBox inside that
        // range is one flat colour wherever it starts. The extra text joins the svg element's own
        // attributes; a fill-opacity given there reaches the rectangle by inheritance.
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + viewBox + "\"" + extra +
               ">\n  <rect x=\"-1000\" y=\"-1000\" width=\"2000\" height=\"2000\" fill=\"" + fill +
               "\"/>\n</svg>\n";
    }

    fs::path root;
};

struct Png {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Rows follow each other from the top without gaps, four bytes a pixel: with a width of 10,
    // pixel 3,2 begins at byte (2 * 10 + 3) * 4 = 92. Nothing checks the range, so x and y must
    // lie on the page.
    const uint8_t* At(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
};

Png ReadPng(const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Png out;
    // Begin reads the header and fills in the size. The format set after it asks for eight-bit
    // RGBA and also decides PNG_IMAGE_SIZE, so the buffer is sized only then. On failure the
    // picture stays 0 x 0 and the test goes on.
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        ADD_FAILURE() << "cannot read " << file;
        return out;
    }
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr));
    return out;
}

std::vector<float> Numbers(const char* text) {
    std::vector<float> out;
    std::istringstream in(text);
    for (float f; in >> f;) {
        out.push_back(f);
    }
    return out;
}

TEST_F(ContentBuild, PacksPicturesAndWritesALibraryTheGameCanRead) {
    Put("art/soap/soap_red.svg", Svg("-40 -30 80 60", "#ff5a6a"));
    // Half-transparent white at 1 pixel a unit: premultiplied, so colour and alpha are both about 128.
    Put("art/glow.svg", Svg("0 0 10 20", "white", " data-scale=\"1\" fill-opacity=\"0.5\""));
    Put("texts.csv", std::string(kHeader) + "menu_play,PLAY,JUGAR,GIOCA,JOUER,SPIELEN,a,b,c,d\n");
    Put("sounds/pop.ogg", "not really ogg");
    Put("music/menu.ogg", "nor this");
    Put("levels/1/01.xml", "<tiles/>");
    Put("settings.yaml", "server: https://example.org\n");
    Put("symbols/menu.yaml", R"(symbols:
  soap_red:
    layers:
      - name: body
        frames:
          - len: 12
            label: idle
            sound: pop
            place:
              - bitmap: soap_red
                name: face
              - text: menu_play
              - bitmap: glow
            tween: {y: "0:0 12:-10 inout"}
  holder:
    place: {symbol: soap_red, loop: single}
)");
    BuildReport report = Run();
    EXPECT_EQ(report.rasterised, 2);
    EXPECT_TRUE(report.packed);
    EXPECT_EQ(report.pages, 1);

    auto doc = Library();
    auto library = doc.child("library");
    EXPECT_STREQ(library.attribute("fla").value(), "kelvarin");
    auto atlas = library.child("atlas");
    ASSERT_TRUE(atlas);
    Png page = ReadPng(root / "out" / atlas.attribute("file").value());
    EXPECT_EQ(page.width, atlas.attribute("width").as_int());
    EXPECT_EQ(page.height, atlas.attribute("height").as_int());
    EXPECT_LE(page.width, 2048);

    std::map<std::string, pugi::xml_node> sprites;
    for (auto s : atlas.children("sprite")) {
        sprites[s.attribute("name").value()] = s;
    }
    ASSERT_EQ(sprites.size(), 2u);
    auto soap = sprites.at("kelvarin_Mobile_soap_red");
    EXPECT_EQ(Numbers(soap.attribute("v").value()), (std::vector<float>{-40, -30, 40, -30, 40, 30, -40, 30}));
    // The pairs follow the corners above: top left, top right, bottom right, bottom left. So uv[2]
    // - uv[0] is the width and uv[5] - uv[1] the height, as fractions of the page.
    auto uv = Numbers(soap.attribute("uv").value());
    ASSERT_EQ(uv.size(), 8u);
    // 2 pixels a unit: the outline covers 160 x 120 pixels of the page (to within a float's
    // rounding of a fraction of a page that is not a power of two wide).
    constexpr float kRounding = 1e-3f;
    EXPECT_NEAR((uv[2] - uv[0]) * page.width, 160, kRounding);
    EXPECT_NEAR((uv[5] - uv[1]) * page.height, 120, kRounding);
    // Inside, at the corner and one pixel outside (the extruded edge) the soap's red shows.
    int x0 = static_cast<int>(uv[0] * page.width), y0 = static_cast<int>(uv[1] * page.height);
    for (auto [x, y] : {std::pair{x0 + 80, y0 + 60}, std::pair{x0, y0}, std::pair{x0 - 1, y0 - 1}}) {
        EXPECT_EQ(page.At(x, y)[0], 0xff);
        EXPECT_EQ(page.At(x, y)[1], 0x5a);
        EXPECT_EQ(page.At(x, y)[3], 0xff);
    }
    auto glowUv = Numbers(sprites.at("kelvarin_Mobile_glow").attribute("uv").value());
    EXPECT_NEAR((glowUv[2] - glowUv[0]) * page.width, 10, kRounding);
    const uint8_t* glow =
        page.At(static_cast<int>(glowUv[0] * page.width) + 5, static_cast<int>(glowUv[1] * page.height) + 10);
    EXPECT_NEAR(glow[3], 128, 2);
    // Unpremultiplied white would keep a colour byte of 255 beside an alpha of 128.
    EXPECT_EQ(glow[0], glow[3]);

    // Bitmap keys end in .png, so that a symbol named after its picture does not hold itself.
    EXPECT_STREQ(library.find_child_by_attribute("bitmap", "key", "soap_red.png").attribute("value").value(),
                 "soap_red");
    EXPECT_STREQ(library.find_child_by_attribute("sound", "name", "pop").attribute("file").value(),
                 "sounds/pop.ogg");
    EXPECT_STREQ(library.find_child_by_attribute("sound", "name", "menu").attribute("file").value(),
                 "music/menu.ogg");

    auto soapSymbol = library.find_child_by_attribute("symbol", "name", "soap_red.xml");
    EXPECT_EQ(soapSymbol.attribute("tween").as_int(), 1);
    auto frame = soapSymbol.child("layer").child("frame");
    EXPECT_STREQ(frame.attribute("label").value(), "idle");
    // One sound under three spellings: pop in the YAML and in the sound table, sounds/pop.ogg as
    // its file, and pop.wav where a frame refers to it.
    EXPECT_STREQ(frame.attribute("sound").value(), "pop.wav");
    EXPECT_EQ(frame.attribute("duration").as_int(), 12);
    // An eased channel comes sampled, a key a frame.
    std::istringstream keys(frame.child("tween").attribute("motionY").value());
    std::vector<std::string> words{std::istream_iterator<std::string>(keys), {}};
    // Two written keys over 12 frames become one for each of the frames 0 to 12, which makes 13,
    // and the last holds the end value exactly.
    EXPECT_EQ(words.size(), 13u);
    EXPECT_EQ(words.back(), "12:-10");
    auto bitmap = frame.find_child_by_attribute("object", "instance", "soap_red.png");
    EXPECT_STREQ(bitmap.attribute("bitmap").value(), "kelvarin_Mobile_soap_red");
    EXPECT_STREQ(bitmap.attribute("name").value(), "face");
    // A text without its own words shows the table's English.
    auto text = frame.find_child_by_attribute("object", "instance", "menu_play");
    EXPECT_STREQ(text.attribute("text").value(), "PLAY");
    EXPECT_STREQ(text.attribute("font").value(), "Comfortaa");
    auto holder = library.find_child_by_attribute("symbol", "name", "holder.xml");
    EXPECT_EQ(holder.attribute("tween").as_int(), 1);
    EXPECT_EQ(holder.child("layer").child("frame").child("object").attribute("loop").as_int(), 0);

    for (auto copied :
         {"texts.csv", "sounds/pop.ogg", "music/menu.ogg", "levels/1/01.xml", "settings.yaml"}) {
        EXPECT_TRUE(fs::exists(root / "out" / copied)) << copied;
    }
}

// A screen loads only the pages of what it shows: each symbol file's pictures have pages of their
// own, and so have those that the same few files place.
TEST_F(ContentBuild, PacksPicturesOnPagesOfTheFilesThatPlaceThem) {
    for (const char* name : {"menu_only", "board_only", "both", "menu_editor"}) {
        Put("art/" + std::string(name) + ".svg", Svg("0 0 40 40", "#3d8bff"));
    }
    Put("texts.csv", std::string(kHeader));
    Put("symbols/menu.yaml",
        "symbols:\n  menu:\n    place: [{bitmap: menu_only}, {bitmap: both}, {bitmap: menu_editor}]\n");
    Put("symbols/board.yaml", "symbols:\n  board:\n    place: [{bitmap: board_only}, {bitmap: both}]\n");
    Put("symbols/editor.yaml", "symbols:\n  editor:\n    place: [{bitmap: menu_editor}]\n");
    // Pictures are grouped by the set of files that place them: menu alone, board alone, menu with
    // board, menu with editor. These are four different sets, hence four pages, though four
    // pictures of 80 x 80 pixels would fit on one.
    EXPECT_EQ(Run().pages, 4);
    std::map<std::string, std::string> pageOf;
    auto doc = Library();  // the document lives while its nodes are read
    for (auto atlas : doc.child("library").children("atlas")) {
        for (auto sprite : atlas.children("sprite")) {
            pageOf[std::string(sprite.attribute("name").value()).substr(std::strlen("kelvarin_Mobile_"))] =
                atlas.attribute("file").value();
        }
    }
    ASSERT_EQ(pageOf.size(), 4u);
    const std::set<std::string> pages{pageOf["menu_only"], pageOf["board_only"], pageOf["both"],
                                      pageOf["menu_editor"]};
    EXPECT_EQ(pages.size(), 4u);
}

// A page is no larger than what it holds: two pictures that would leave most of a square page
// empty get a page of about their own size.
TEST_F(ContentBuild, SizesPagesToWhatTheyHold) {
    Put("art/tall.svg", Svg("0 0 600 1120", "#3d8bff", " data-scale=\"1\""));
    Put("art/square.svg", Svg("0 0 400 400", "#ff5a6a", " data-scale=\"1\""));
    Put("texts.csv", std::string(kHeader));
    Put("symbols/menu.yaml", "symbols:\n  menu:\n    place: [{bitmap: tall}, {bitmap: square}]\n");
    EXPECT_EQ(Run().pages, 1);
    auto doc = Library();
    auto atlas = doc.child("library").child("atlas");
    const int width = atlas.attribute("width").as_int(), height = atlas.attribute("height").as_int();
    EXPECT_EQ(width % 16, 0);
    EXPECT_EQ(height % 16, 0);
    // Each picture counts with 8 pixels more each way, 608 x 1128 and 408 x 408, or 852288 pixels.
    // Stacked on a page of 608 x 1536 they fill 0.91 of it; side by side on 1016 x 1128 only 0.74,
    // which is below the bound.
    const double held = (600.0 + 8) * (1120 + 8) + (400.0 + 8) * (400 + 8);
    EXPECT_GE(held / (double(width) * height), 0.85) << width << " x " << height;
    Png page = ReadPng(root / "out" / atlas.attribute("file").value());
    EXPECT_EQ(page.width, width);
    EXPECT_EQ(page.height, height);
}

TEST_F(ContentBuild, EmptyContentGivesAnEmptyLibrary) {
    Run();
    auto doc = Library();
    EXPECT_TRUE(doc.child("library"));
    // No pictures, sounds or symbols, so the root element stands alone. The language table is
    // still written and opens with the usual header.
    EXPECT_FALSE(doc.child("library").first_child());
    std::ifstream table(root / "out" / "texts.csv");
    std::string header;
    std::getline(table, header);
    EXPECT_EQ(header + "\n", kHeader);
}

TEST_F(ContentBuild, RefusesFaultsWithTheirFileAndLine) {
    struct Row {
        std::string file, text;
        std::string at;    // relative file and line of the fault
        std::string says;  // part of the message
    };
    const std::vector<Row> rows = {
        {"symbols/a.yaml", "symbols:\n  a:\n    place:\n      - bitmap: soap_rde\n", "symbols/a.yaml:4",
         "no picture in art/ is named 'soap_rde' (did you mean 'soap_red'?)"},
        {"symbols/a.yaml", "symbols:\n  a:\n    place: {symbol: nobody}\n", "symbols/a.yaml:3",
         "no symbol is named 'nobody'"},
        {"symbols/a.yaml", "symbols:\n  a:\n    len: 3\n    sound: plop\n", "symbols/a.yaml:4",
         "no sound in sounds/ is named 'plop' (did you mean 'pop'?)"},
        {"symbols/a.yaml", "symbols:\n  a:\n\n    place: {text: menu quit}\n", "symbols/a.yaml:4",
         "the language table has no key 'menu_quit'"},
        {"symbols/a.yaml", "symbols:\n  a:\n    place: {symbol: a}\n", "symbols/a.yaml:3", "contains itself"},
        {"symbols/a.yaml", "symbols:\n  a:\n    plcae: []\n", "symbols/a.yaml:3", "unknown key 'plcae'"},
        {"symbols/a.yaml", "symbols:\n  a: [\n", "symbols/a.yaml:", "bad YAML"},
        {"art/big.svg", "<?xml version=\"1.0\"?>\n" + Svg("0 0 1100 40", "red"), "art/big.svg:2",
         "2200 x 80 pixels, bigger than an atlas page"},
        {"art/bad.svg", "<svg data-scale=\"two\" viewBox=\"0 0 1 1\"/>", "art/bad.svg:1",
         "data-scale must be"},
        {"art/other/soap_red.svg", Svg("0 0 1 1", "red"), "art/soap_red.svg:1", "is already at"},
        {"texts.csv", "Key,English,Spanish\n", "texts.csv:1", "no column for Italian, French"},
        {"texts.csv", std::string(kHeader) + "a,\"open\n\nb,c\n", "texts.csv:2", "never closed"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file + ": " + row.text);
        // Every row begins from the same good content, which holds the names soap_red and pop that
        // two messages suggest. Put replaces files, so a texts.csv row takes the place of the good
        // table.
        fs::remove_all(root / "content");
        Put("art/soap_red.svg", Svg("0 0 4 4", "red"));
        Put("sounds/pop.ogg", "");
        Put("texts.csv", std::string(kHeader) + "menu_play,PLAY,,,,,,,,\n");
        Put(row.file, row.text);
        std::string fault = FaultOf();
        std::string expected = Shown(row.at);
        // substr stops at the end of the text, so a short answer such as "no fault" fails the
        // comparison instead of throwing.
        EXPECT_EQ(fault.substr(0, expected.size()), expected) << fault;
        EXPECT_NE(fault.find(row.says), std::string::npos) << fault;
    }
}

TEST_F(ContentBuild, FaultsWriteNothing) {
    Put("art/a.svg", Svg("0 0 4 4", "red"));
    // The picture is good and only the symbol is wrong, so a missing page shows that nothing is
    // written before the whole content has been checked.
    Put("symbols/a.yaml", "symbols:\n  a: {place: {bitmap: b}}\n");
    EXPECT_NE(FaultOf(), "no fault");
    EXPECT_FALSE(fs::exists(root / "out" / "library.xml"));
    EXPECT_FALSE(fs::exists(root / "out" / "atlas-0.png"));
}

TEST_F(ContentBuild, ASecondRunDoesNoWorkAndChangesRedoOnlyWhatTheyTouch) {
    Put("art/a.svg", Svg("0 0 40 40", "red"));
    Put("art/b.svg", Svg("0 0 40 40", "blue"));
    Put("sounds/pop.ogg", "pop");
    Put("levels/1/01.xml", "<tiles/>");
    Put("symbols/a.yaml", "symbols:\n  s: {place: {bitmap: a}}\n");
    Run();
    auto stamp = [&](const char* file) { return fs::last_write_time(root / "out" / file); };
    auto library = stamp("library.xml"), atlas = stamp("atlas-0.png"), sound = stamp("sounds/pop.ogg");

    BuildReport again = Run();
    EXPECT_EQ(again.rasterised, 0);
    EXPECT_FALSE(again.packed);
    // The streamed text is evaluated only when the expectation fails, so front() is never called
    // on an empty list.
    EXPECT_TRUE(again.written.empty()) << again.written.front();
    EXPECT_TRUE(again.removed.empty());
    EXPECT_EQ(stamp("library.xml"), library);
    EXPECT_EQ(stamp("atlas-0.png"), atlas);
    EXPECT_EQ(stamp("sounds/pop.ogg"), sound);

    // A symbol's change rewrites the library alone.
    Put("symbols/a.yaml", "symbols:\n  s: {len: 2, place: {bitmap: a}}\n");
    BuildReport symbolOnly = Run();
    EXPECT_EQ(symbolOnly.rasterised, 0);
    EXPECT_FALSE(symbolOnly.packed);
    EXPECT_EQ(symbolOnly.written, std::vector<std::string>{"library.xml"});

    // One picture's change draws that picture again and repacks; a gone sound and level go.
    Put("art/b.svg", Svg("0 0 40 40", "green"));
    fs::remove(root / "content" / "sounds" / "pop.ogg");
    fs::remove(root / "content" / "levels" / "1" / "01.xml");
    // Only b is drawn, as a's picture comes from the cache. The library is rewritten too, since
    // the sound it listed is gone.
    BuildReport picture = Run();
    EXPECT_EQ(picture.rasterised, 1);
    EXPECT_TRUE(picture.packed);
    EXPECT_EQ(picture.written, (std::vector<std::string>{"atlas-0.png", "library.xml"}));
    EXPECT_EQ(picture.removed, (std::vector<std::string>{"sounds/pop.ogg", "levels/1/01.xml"}));

    // A lost atlas page is drawn again from the cache.
    fs::remove(root / "out" / "atlas-0.png");
    // The page is laid out as before, so library.xml would not change and is left out of the list.
    BuildReport lost = Run();
    EXPECT_EQ(lost.rasterised, 0);
    EXPECT_EQ(lost.written, std::vector<std::string>{"atlas-0.png"});
}

TEST_F(ContentBuild, ManyPicturesSpreadOverPagesAndBuildQuickly) {
    // 300 pictures of 200 x 200 pixels fill more than one 2048 page.
    std::string symbols = "symbols:\n";
    // These cover 300 * 200 * 200 = 12000000 pixels, while a page of 2048 x 2048 has 4194304, so
    // at least three are needed. One symbol file places them all; the spread comes from their size
    // and not from grouping. Each colour is the decimal number 100000 + i, whose six digits also
    // read as hex, so no two pictures are alike.
    for (int i = 0; i < 300; ++i) {
        Put("art/p" + std::to_string(i) + ".svg", Svg("0 0 100 100", "#" + std::to_string(100000 + i)));
        symbols += "  s" + std::to_string(i) + ": {place: {bitmap: p" + std::to_string(i) + "}}\n";
    }
    Put("symbols/many.yaml", symbols);
    auto start = std::chrono::steady_clock::now();
    BuildReport report = Run();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(report.symbols, 300);
    EXPECT_GT(report.pages, 1);
    EXPECT_LT(seconds, 20);
    auto doc = Library();
    int sprites = 0;
    for (auto atlas : doc.child("library").children("atlas")) {
        EXPECT_LE(atlas.attribute("width").as_int(), 2048);
        sprites +=
            static_cast<int>(std::distance(atlas.children("sprite").begin(), atlas.children("sprite").end()));
    }
    EXPECT_EQ(sprites, 300);
}

#ifdef KEL_CONTENT_BUILD_PROGRAM
TEST_F(ContentBuild, ProgramExitsOneOnAFaultAndTwoOnBadUsage) {
    // Runs the program through the shell, with both output streams in the file said; each run
    // overwrites it, so it holds the last run's words.
    auto exitOf = [&](const std::string& arguments) {
        std::string command = std::string(KEL_CONTENT_BUILD_PROGRAM) + " " + arguments + " >" +
                              (root / "said").string() + " 2>&1";
        int status = std::system(command.c_str());
        // std::system answers a wait status, not the exit code. A program ended by a signal gives
        // -1, which matches no expected code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    std::string dirs = "--source " + (root / "content").string() + " --out " + (root / "out").string();
    EXPECT_EQ(exitOf(dirs), 0);
    EXPECT_EQ(exitOf("--help"), 0);
    EXPECT_EQ(exitOf("--source"), 2);
    EXPECT_EQ(exitOf(dirs + " --fast"), 2);
    // A source folder that does not exist counts as bad usage, not as a fault in the content.
    EXPECT_EQ(exitOf("--source " + (root / "nowhere").string() + " --out " + (root / "out").string()), 2);
    Put("symbols/a.yaml", "symbols:\n  a: {place: {symbol: b}}\n");
    EXPECT_EQ(exitOf(dirs), 1);
    std::ifstream said(root / "said");
    std::string line;
    std::getline(said, line);
    EXPECT_EQ(line, Shown("symbols/a.yaml") + ":2: no symbol is named 'b'");
}
#endif

}  // namespace
}  // namespace content
