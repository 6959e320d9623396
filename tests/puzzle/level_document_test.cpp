/*
 * Checks how level text is read, refused and written back. Read() parses text that must be
 * accepted, while a table of malformed texts runs through one parameterized test that looks for
 * the reason in the error. The later tests close the circle: a document is written and read again,
 * and a board built from a document must write that same document.
 */
#include <gtest/gtest.h>

#include <string>

#include "board_drawing.h"
#include "puzzle/board/board_document.h"
#include "puzzle/board/headless_board.h"
#include "puzzle/level/level_document.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle {
namespace {

// A refused text is reported with its error, and an empty document is returned so that the caller
// never dereferences a missing one. Callers that index into the tiles still rely on the parse
// having worked.
LevelDocument Read(std::string_view text, bool secretEnabled = false) {
    LevelDocument::Parsed parsed = LevelDocument::Parse(text, secretEnabled);
    EXPECT_TRUE(parsed) << parsed.error << "\n" << text;
    return parsed ? *parsed.document : LevelDocument();
}

std::string Tiles(std::string_view inner) {
    return "<tiles>" + std::string(inner) + "</tiles>";
}

struct Refusal {
    const char* name;
    std::string text;
    // A fragment of the error message and not the whole of it, so the wording around it may
    // change.
    const char* reason;
};

// GoogleTest finds this function through the namespace of Refusal, so it must stay beside the
// type. It prints the short name in place of the text, which can be as long as the size limit.
void PrintTo(const Refusal& r, std::ostream* out) {
    *out << r.name;
}

class RefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusalTest, IsRefusedWithItsReason) {
    const LevelDocument::Parsed parsed = LevelDocument::Parse(GetParam().text);
    EXPECT_FALSE(parsed);
    EXPECT_NE(parsed.error.find(GetParam().reason), std::string::npos) << parsed.error;
}

// All the tiles share cell (0,0), which is legal, so the count is the only limit this text can
// break.
std::string ManyTiles(int n) {
    std::string inner;
    for (int i = 0; i < n; ++i) {
        inner += R"(<tile x="0" y="0" type="Dust" />)";
    }
    return Tiles(inner);
}

// A new row becomes a new test without further code. Each text should break only the rule it is
// named after, or another reason may be reported first. The last row fills the whole byte limit
// with blanks, and the 15 characters of the tiles tags push it over.
const Refusal kRefusals[] = {
    {"not XML", "<tiles><tile", "not well-formed"},
    {"a missing x", Tiles(R"(<tile y="1" type="Dust" />)"), "x is missing"},
    {"a missing colour", Tiles(R"(<tile x="1" y="1" type="Soap" />)"), "color is missing"},
    {"a missing track end", Tiles(R"(<tile x="1" y="1" type="Brush" direction="East" />)"), "end is missing"},
    {"a number that is not one", Tiles(R"(<tile x="1.5" y="1" type="Dust" />)"), "not a whole number"},
    {"a number with a tail", Tiles(R"(<tile x="1" y="1x" type="Dust" />)"), "not a whole number"},
    {"an unknown direction", Tiles(R"(<tile x="1" y="1" direction="Up" type="OneWay" />)"),
     "not a direction"},
    {"a step before the record", Tiles(R"(<steps><steps color="0" x="0" y="0" direction="East" /></steps>)"),
     "before the valid element"},
    {"a cell off the board", Tiles(R"(<tile x="7" y="0" type="Dust" />)"), "off the board"},
    {"an untyped cell off the board", Tiles(R"(<tile x="0" y="-1" />)"), "off the board"},
    {"a partner off the board", Tiles(R"(<tile x="0" y="0" type="Teleport" otherX="3" otherY="9" />)"),
     "partner cell"},
    {"a partner below -1", Tiles(R"(<tile x="0" y="0" type="Teleport" otherX="-2" otherY="-1" />)"),
     "partner cell"},
    {"a track end off the board",
     Tiles(R"(<tile x="2" y="2" type="Brush" direction="West" end="7" start="2" />)"), "track end 7"},
    {"a soap colour", Tiles(R"(<tile x="0" y="0" color="5" type="Soap" />)"), "not a soap's"},
    {"a wall colour", Tiles(R"(<tile x="0" y="0" color="100" type="ColorWall" />)"), "not a wall's"},
    {"a step colour",
     Tiles(R"(<valid valid="true" /><steps><steps color="-1" x="0" y="0" direction="East" /></steps>)"),
     "no soap has colour"},
    {"a step off the board",
     Tiles(R"(<valid valid="true" /><steps><steps color="0" x="0" y="9" direction="East" /></steps>)"),
     "off the board"},
    {"too many tiles", ManyTiles(257), "more than 256 tiles"},
    {"too many bytes", Tiles(std::string(kMaxLevelBytes, ' ')), "larger than"},
};
INSTANTIATE_TEST_SUITE_P(Malformed, RefusalTest, ::testing::ValuesIn(kRefusals));

TEST(LevelDocumentTest, AcceptsWhatTheLimitsAllow) {
    EXPECT_EQ(Read(ManyTiles(256)).tiles.size(), 256u) << "two pieces on one cell stay legal";
    // Colour limits depend on the piece: 100 is fine for a target but refused for a wall, and -1
    // is fine for a wall but refused for a step.
    EXPECT_EQ(Read(Tiles(R"(<tile x="0" y="0" color="100" type="Target" />)")).tiles[0].color, 100);
    EXPECT_EQ(Read(Tiles(R"(<tile x="0" y="0" color="-1" type="ColorWall" />)")).tiles[0].color, -1);
    // One coordinate of -1 is enough to mean no partner, even though the other one names a real
    // row. Anything below -1 is refused.
    const LevelTile lone =
        Read(Tiles(R"(<tile x="0" y="0" type="Teleport" otherX="-1" otherY="4" />)")).tiles[0];
    EXPECT_FALSE(lone.HasPartner());
}

TEST(LevelDocumentTest, ReadsWhatTheDocumentSays) {
    const LevelDocument empty = Read("<tiles />");
    EXPECT_TRUE(empty.tiles.empty());
    EXPECT_FALSE(empty.solution);
    EXPECT_FALSE(Read(Tiles(R"(<valid valid="true" /><steps />)")).solution)
        << "a record without steps is none";

    const LevelDocument doc = Read(Tiles(R"(
        <tile x="1" y="2" type="Hole" closed="false" />
        <tile x="1" y="3" type="Hole" />
        <tile x="2" y="2" type="Alien" />
        <tile x="4" y="4" />
        <tile x="3" y="3" type="Brush" direction="North" end="5" />
        <valid valid="yes" allDustCleared="True" allSecretFound="true" />
        <steps><steps color="1" x="3" y="4" direction="South" /><steps color="0" x="0" y="0" direction="West" /></steps>)"));
    // Five tile elements go in and the unknown one drops out, so index 2 is the untyped tile and
    // index 3 the brush.
    ASSERT_EQ(doc.tiles.size(), 4u) << "an unknown piece is skipped, an untyped tile kept";
    EXPECT_TRUE(doc.tiles[0].closed) << "any closed attribute closes the hole";
    EXPECT_FALSE(doc.tiles[1].closed);
    EXPECT_EQ(doc.tiles[2].type, TileType::Untyped);
    EXPECT_EQ(doc.tiles[3].start, 0) << "a missing start reads as 0";
    ASSERT_TRUE(doc.solution);
    // The record counts as finished although its attribute says "yes"; the exact "true" is asked
    // of the dust flag below, where "True" fails.
    EXPECT_TRUE(doc.solution->finished);
    EXPECT_FALSE(doc.solution->allDustCleared) << "only \"true\" is true";
    EXPECT_FALSE(doc.solution->allSecretFound) << "the secret is not read where it is not enabled";
    // The record stands after the tiles here. In the next document no tile comes before it, and
    // the flag is true.
    EXPECT_FALSE(doc.solutionFirst);
    // A step lists x, y, colour and direction, while the text puts the colour first: color 1 at
    // (3,4) becomes {3, 4, 1, South}.
    EXPECT_EQ(doc.solution->steps, (std::vector<ValidationData::Step>{{3, 4, 1, South}, {0, 0, 0, West}}));

    const LevelDocument dev = Read(Tiles(R"(<valid valid="true" allSecretFound="true" />
        <steps><steps color="1" x="3" y="4" direction="South" /></steps>)"),
                                   true);
    EXPECT_TRUE(dev.solution->allSecretFound);
    EXPECT_TRUE(dev.solutionFirst);
}

// The track decides the way and the written direction gives only the axis: "East" with a track
// from 5 to 1 heads West and starts at (5,0). A track without length, such as "West" from 4 to 4,
// heads East and leaves the brush on the tile's own cell (2,5) instead of x = 4.
TEST(LevelDocumentTest, ABrushHeadsByItsTrack) {
    struct Case {
        const char* direction;
        int x, y, start, end;
        Direction heading;
        Position cell;
    };
    const Case cases[] = {
        {"East", 2, 5, 2, 2, East, {2, 5}},   {"West", 2, 5, 4, 4, East, {2, 5}},
        {"West", 2, 5, 4, 1, West, {4, 5}},   {"South", 3, 1, 1, 6, South, {3, 1}},
        {"North", 3, 6, 6, 1, North, {3, 6}}, {"East", 0, 0, 5, 1, West, {5, 0}},
    };
    for (const Case& c : cases) {
        LevelTile t;
        t.type = TileType::Brush;
        t.x = c.x;
        t.y = c.y;
        t.direction = *ParseDirection(c.direction);
        t.start = c.start;
        t.end = c.end;
        EXPECT_EQ(t.Heading(), c.heading) << c.direction << " " << c.start << ".." << c.end;
        EXPECT_EQ(t.BrushCell(), c.cell) << c.direction << " " << c.start << ".." << c.end;
    }
}

TEST(LevelDocumentTest, WritingThenReadingGivesTheSameValue) {
    LevelDocument doc = test::Draw("r R # #b o d * / h H > T . T l / . . . . . . <B / . . . ^B . . .").level;
    doc.tiles.push_back({TileType::Teleport, 6, 6});  // an end without a partner
    ValidationData record;
    record.finished = true;
    record.allDustCleared = true;
    record.AddStep(0, 4, 0, East);
    // Column 6 and row 8 are the last ones a step may name; a step in row 9 is refused. Colour 100
    // must survive the trip as well.
    record.AddStep(6, 8, 100, North);
    // The record can stand before or after the tiles, and both places must come back as they were
    // written.
    for (bool first : {true, false}) {
        doc.solution = record;
        doc.solutionFirst = first;
        const std::string text = doc.ToText();
        EXPECT_EQ(Read(text), doc) << text;
        // Writing the reread document must give the same text again, so saving a level twice does
        // not alter it.
        EXPECT_EQ(Read(text).ToText(), text);
    }
    const std::string text = doc.ToText();
    EXPECT_NE(text.find(R"(<tile x="6" y="6" type="Teleport" />)"), std::string::npos)
        << "a lone end is written without a partner";
}

TEST(LevelDocumentTest, ABoardWritesTheDocumentItWasBuiltFrom) {
    // As the board writes it: the teleport's partner end first, as an untyped tile.
    const std::string text = Tiles(R"(
        <tile x="0" y="0" color="2" type="Soap" />
        <tile x="5" y="5" />
        <tile x="1" y="1" type="Teleport" otherX="5" otherY="5" />
        <tile x="4" y="3" type="Brush" direction="West" end="1" start="4" />
        <tile x="2" y="6" type="Hole" closed="true" />
        <tile x="3" y="6" direction="South" type="OneWay" />)");
    const LevelDocument doc = Read(text);
    HeadlessBoard board(doc);
    // Equality includes the order of the tiles, so the text above has to list them in the order in
    // which the board writes them. The board is written before any frame runs, with every piece
    // still on its starting cell.
    EXPECT_EQ(WriteBoard(board.Collisions()), doc);
}

TEST(LevelDocumentTest, ASecondTeleportCreatesNothing) {
    const LevelDocument doc = Read(Tiles(R"(
        <tile x="1" y="1" type="Teleport" otherX="5" otherY="5" />
        <tile x="2" y="2" type="Teleport" otherX="3" otherY="3" />)"));
    HeadlessBoard board(doc);
    // The two actors are the ends of a single pair; if both teleports were built there would be
    // four.
    EXPECT_EQ(board.Collisions().Actors().size(), 2u);
}

}  // namespace
}  // namespace puzzle
