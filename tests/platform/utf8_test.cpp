/*
 * Checks decoding, counting, encoding and sanitizing of UTF-8, above all how many replacement
 * characters a broken sequence yields. Fixed cases pin the exact results, and seeded random bytes
 * then check that sanitizing is stable and agrees with decoding.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace platform {
namespace {

constexpr char32_t R = kReplacementCharacter;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(Utf8, DecodesValidTextAndReplacesEachBrokenSequence) {
    // A cut but so far valid prefix becomes one replacement, as F0 9F 98 before "A". Where the
    // second byte is already impossible, each byte counts alone: 80 cannot follow E0, so E0 80 AF
    // gives three.
    const DecodeCase cases[] = {
        {"ascii", "Ab1", U"Ab1"},
        {"two, three and four bytes", "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", U"é日😀"},
        {"lone continuation byte", "a\x80z", {U'a', R, U'z'}},
        {"bytes that never lead", "\xC0\xC1\xF5\xFF", {R, R, R, R}},
        {"overlong three-byte form", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"sequence cut by an ASCII byte is one replacement",
         "\xF0\x9F\x98"
         "A",
         {R, U'A'}},
        {"truncated at the end", "x\xE6\x97", {U'x', R}},
        {"highest code point", "\xF4\x8F\xBF\xBF", {U'\U0010FFFF'}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8Decode(c.bytes), c.expected) << c.name;
        // Counting must agree with decoding on broken input too, or lengths and indices would
        // drift apart.
        EXPECT_EQ(Utf8Count(c.bytes), c.expected.size()) << c.name;
    }
}

TEST(Utf8, StopsAtTheEndOfTheViewEvenWhenTheBufferGoesOn) {
    const std::string buffer = "\xE6\x97\xA5";  // one character, of which the view holds two bytes
    size_t pos = 0;
    const std::string_view view(buffer.data(), 2);
    // Both bytes of the cut character are consumed by a single replacement. At the end the result
    // is 0 and the position stays put.
    EXPECT_EQ(Utf8Next(view, pos), R);
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(Utf8Next(view, pos), 0u);
    EXPECT_EQ(pos, 2u);
}

TEST(Utf8, EncodesAndReplacesWhatIsNoCodePoint) {
    EXPECT_EQ(Utf8Encode(U"é日😀\U0010FFFF"), "\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    // Listed as numbers, since a string literal cannot hold a surrogate or a value past U+10FFFF.
    const std::u32string bad = {char32_t(0xD800), char32_t(0x110000)};
    EXPECT_EQ(Utf8Encode(bad), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, SanitizeKeepsValidTextAndMakesAnyBytesValid) {
    EXPECT_EQ(Utf8Sanitize("Grüße 日本"), "Grüße 日本");
    // The literal is split because a hex escape takes every hex digit that follows, and "b" is
    // one.
    EXPECT_EQ(Utf8Sanitize("a\xFF"
                           "b\xE6\x97"),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");

    // Random bytes: the result is valid (sanitizing again changes nothing) and reads as the input did.
    std::mt19937 random(7);
    // The fixed seed makes a failure repeatable.
    for (int i = 0; i < 2000; ++i) {
        std::string bytes(random() % 12, '\0');
        for (char& b : bytes) {
            // About one byte in four is ASCII and the rest lie in 0x80 to 0xFF, so broken and cut
            // sequences turn up often.
            b = static_cast<char>(random() % 4 == 0 ? random() % 0x80 : 0x80 + random() % 0x80);
        }
        const std::string clean = Utf8Sanitize(bytes);
        ASSERT_EQ(Utf8Sanitize(clean), clean);
        ASSERT_EQ(Utf8Decode(clean), Utf8Decode(bytes));
    }
}

}  // namespace
}  // namespace platform
