#include "platform/text/unicode.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Unicode, UpperCaseIsFullAndTheSameEverywhere) {
    const std::pair<const char*, const char*> cases[] = {
        {"straße", "STRASSE"},
        {"ﬁnal", "FINAL"},
        {"istanbul", "ISTANBUL"},  // the root locale, not the Turkish dotted capital
        {"élan ünd øre", "ÉLAN ÜND ØRE"},
        {"日本語 123", "日本語 123"},
        {"a\xFF", "A\xEF\xBF\xBD"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(ToUpper(in), out) << in;
    }
}

TEST(Unicode, LowerCaseKnowsTheFinalSigma) {
    EXPECT_EQ(ToLower("ΣΟΦΟΣ"), "σοφος");
    EXPECT_EQ(ToLower("STRASSE"), "strasse");
}

TEST(Unicode, CollationFollowsTheLanguage) {
    // Byte order puts capitals first; people do not.
    EXPECT_LT(Compare("apple", "Banana"), 0);
    EXPECT_LT(Compare("éclair", "ezra"), 0);
    EXPECT_EQ(Compare("level", "level"), 0);
    EXPECT_GT(Compare("b", "a"), 0);
    // Swedish sorts ö after z; German beside o.
    EXPECT_GT(Compare("öl", "zebra", "sv"), 0);
    EXPECT_LT(Compare("öl", "zebra", "de"), 0);
    EXPECT_LT(Compare("öl", "zebra"), 0);
}

}  // namespace
}  // namespace platform
