/*
 * Pins down the CSV dialect with a table of inputs and the exact rows each must give, then the
 * inputs that must be refused. A refused text yields an error and no rows, so a caller never works
 * with half a table.
 */
#include "platform/text/csv.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct CsvCase {
    const char* name;
    std::string text;
    std::vector<CsvRow> rows;
};

TEST(Csv, ReadsTheDialect) {
    const CsvCase cases[] = {
        {"plain rows", "key,English\nhello,Hello\n", {{"key", "English"}, {"hello", "Hello"}}},
        {"no final line break", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"CR LF rows", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"empty fields", ",x,\n", {{"", "x", ""}}},
        {"quoted comma", "k,\"one, two\"\n", {{"k", "one, two"}}},
        {"doubled quotes", "k,\"say \"\"hi\"\"\"\n", {{"k", "say \"hi\""}}},
        {"quoted line breaks, CR LF read as LF", "k,\"a\nb\r\nc\"\r\nz,y\n", {{"k", "a\nb\nc"}, {"z", "y"}}},
        {"empty quoted field", "\"\",b\n", {{"", "b"}}},
        {"quote inside an unquoted field is text", "a\"b,c\n", {{"a\"b", "c"}}},
        {"text after the closing quote is kept", "\"a\"b,c\n", {{"ab", "c"}}},
        {"a lone CR is text", "a\rb,c\n", {{"a\rb", "c"}}},
        {"empty lines are no rows", "a\n\n\r\nb\n\n", {{"a"}, {"b"}}},
        {"byte order mark", "\xEF\xBB\xBFkey,English\n", {{"key", "English"}}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases) {
        const CsvTable table = ReadCsv(c.text);
        EXPECT_TRUE(table.Ok()) << c.name << ": " << table.error;
        EXPECT_EQ(table.rows, c.rows) << c.name;
    }
}

TEST(Csv, RefusesWhatItCannotRead) {
    const CsvTable unterminated = ReadCsv("a,b\nk,\"never\nclosed\n");
    EXPECT_FALSE(unterminated.Ok());
    EXPECT_NE(unterminated.error.find("line 2"), std::string::npos) << unterminated.error;
    // The first row was complete, yet it is dropped too.
    EXPECT_TRUE(unterminated.rows.empty());

    EXPECT_FALSE(ReadCsv("\"").Ok());
    // The limit is inclusive: six bytes are refused and five pass.
    EXPECT_FALSE(ReadCsv("abcdef", {.maxBytes = 5}).Ok());
    EXPECT_TRUE(ReadCsv("abcde", {.maxBytes = 5}).Ok());
    // A hundred commas separate 101 empty fields, and empty fields count towards the limit.
    EXPECT_FALSE(ReadCsv(std::string(100, ','), {.maxFields = 50}).Ok());
}

}  // namespace
}  // namespace platform
