/*
 * Reads small CSV texts into rows and a keyed table, and turns identifiers into table keys. The
 * rows are checked for quoting, line ends and line numbers, and the table for repeated keys and
 * short rows.
 */
#include "texts.h"

#include <gtest/gtest.h>

namespace content {
namespace {

TEST(Texts, ReadsTheTablesDialect) {
    auto rows = ReadCsv("\xEF\xBB\xBFkey,a\r\nq,\"one, \"\"two\"\"\r\nthree\"\n\nshort\nlast,", "texts.csv");
    ASSERT_EQ(rows.size(), 4u);
    // The byte order mark before the first field is not part of the key.
    EXPECT_EQ(rows[0].fields, (std::vector<std::string>{"key", "a"}));
    // Inside quotes a doubled quote becomes one, the comma is kept, and the line break becomes a
    // plain newline.
    EXPECT_EQ(rows[1].fields, (std::vector<std::string>{"q", "one, \"two\"\nthree"}));
    // The empty line is skipped, but still counted.
    EXPECT_EQ(rows[2].line, 5);
    EXPECT_EQ(rows[2].fields, std::vector<std::string>{"short"});
    // The trailing comma makes an empty second field, and the end of the text closes the row
    // without a newline.
    EXPECT_EQ(rows[3].fields, (std::vector<std::string>{"last", ""}));
    try {
        ReadCsv("a,\"b\"c\n", "texts.csv");
        // Reached only if the faulty row was read without a fault.
        ADD_FAILURE();
    } catch (const Fault& f) {
        EXPECT_STREQ(f.what(), "texts.csv:1: text after the closing quote of a field");
    }
}

TEST(Texts, TableKnowsItsKeysAndEnglish) {
    auto table = ReadTextTable(
        "Key,Japanese,English,Spanish,Italian,French,German,ChineseTraditional,ChineseSimplified,Russian\n"
        "play,x,PLAY\nplay,y,AGAIN\nempty\n",
        "texts.csv");
    EXPECT_TRUE(table.keys.count("play"));
    EXPECT_TRUE(table.keys.count("empty"));
    EXPECT_EQ(table.English("play"), "PLAY");  // the first row of a key wins
    // The row stops before the English column, which then reads as empty.
    EXPECT_EQ(table.English("empty"), "");
}

TEST(Texts, KeyRule) {
    // Spaces and line ends become underscores, but the space that replaces &quot; stays a space.
    // Each part between <<< and >>> is dropped by itself, so the c between two of them survives;
    // without a closing >>> nothing is dropped.
    const std::pair<const char*, const char*> rows[] = {
        {"menu play", "menu_play"},           {"two\nlines\r", "two_lines_"},
        {"fish &amp; chips", "fish_&_chips"}, {"say &quot;hi&quot;", "say_ hi "},
        {"a<<<b>>>c<<<d>>>", "ac"},           {"open<<<tag", "open<<<tag"},
    };
    for (auto [identifier, key] : rows) {
        EXPECT_EQ(TextKey(identifier), key) << identifier;
    }
}

}  // namespace
}  // namespace content
