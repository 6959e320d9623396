/*
 * Checks the byte format of saved containers and the scrambling of their data. container::Write
 * turns a permanent and a temporary SaveTable into one buffer: three 32-bit header values, low
 * byte first, then for each entry a varint name length, the name, a byte count and the scrambled
 * data, and zeros up to the end. The tests look at those bytes directly or give them to
 * container::Read, and DamagedContainerTest alters them in between to see which entries survive.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "shell/save/container.h"
#include "shell/save/scramble.h"

namespace shell {
namespace {

// Copies the characters without a closing zero, so Of("") is an empty array and not a null
// pointer, and ExpectSameTables can dereference it.
SharedBytes Of(std::string_view text) {
    return std::make_shared<const Bytes>(text.begin(), text.end());
}

// Compares tables by content, not by the arrays' identity.
void ExpectSameTables(const SaveTable& actual, const SaveTable& expected) {
    // Equal sizes together with every expected name being present rule out extra entries too. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, data] : expected) {
        ASSERT_TRUE(actual.contains(name)) << name;
        EXPECT_EQ(*actual.at(name), *data) << name;
    }
}

int32_t Int32At(const Bytes& file, size_t at) {
    // The top byte is made unsigned before the shift, because a value of 0x80 or more would not
    // fit an int once moved up by 24.
    return static_cast<int32_t>(file[at] | file[at + 1] << 8 | file[at + 2] << 16 |
                                static_cast<uint32_t>(file[at + 3]) << 24);
}

TEST(ContainerTest, EveryEntryOfBothTablesComesBack) {
    // Counting up wraps from 255 to 0, so the 300 bytes hold every byte value at least once.
    Bytes binary(300);
    std::iota(binary.begin(), binary.end(), uint8_t{0});
    // A varint byte carries 7 bits and reaches 127, so the 200-character name takes two length
    // bytes. "campaign.xml" stands in both tables with different contents, so entries landing in
    // the wrong table would show.
    const SaveTable permanent = {{"campaign.xml", Of("<saves/>")},
                                 {"empty", Of("")},
                                 {"binary", std::make_shared<const Bytes>(binary)},
                                 {std::string(200, 'n'), Of("a name longer than one varint byte")},
                                 {"caf\xc3\xa9", Of("utf-8 name")}};
    const SaveTable temporary = {{"campaign.xml", Of("the temporary one")}};

    const Bytes file = container::Write(permanent, temporary, kContainerScrambleValue);
    const container::ReadResult read = container::Read(file, kContainerScrambleValue);
    ASSERT_TRUE(read.complete) << read.fault;
    ExpectSameTables(read.permanent, permanent);
    ExpectSameTables(read.temporary, temporary);
}

TEST(ContainerTest, EmptyTablesStillFillTheWholeBuffer) {
    const Bytes file = container::Write({}, {}, kContainerScrambleValue);
    ASSERT_EQ(file.size(), container::kInitialBufferSize);
    EXPECT_EQ(Int32At(file, 0), 1);
    // The permanent count is at 4 and the temporary one at 8; with both zero, nothing follows the
    // 12 header bytes.
    EXPECT_EQ(Int32At(file, 4), 0);
    EXPECT_EQ(Int32At(file, 8), 0);
    EXPECT_TRUE(std::all_of(file.begin() + 12, file.end(), [](uint8_t b) { return b == 0; }));
    const container::ReadResult read = container::Read(file, kContainerScrambleValue);
    EXPECT_TRUE(read.complete);
    EXPECT_TRUE(read.permanent.empty());
    EXPECT_TRUE(read.temporary.empty());
}

TEST(ContainerTest, OnlyTheDataIsScrambledAndTheTailIsZero) {
    const SaveTable permanent = {{"profile", Of("plain text that must not show")}};
    const Bytes file = container::Write(permanent, {}, kContainerScrambleValue);
    ASSERT_EQ(file.size(), container::kInitialBufferSize);
    EXPECT_EQ(Int32At(file, 4), 1);  // counts in the clear
    EXPECT_EQ(file[12], 7);          // name length, one varint byte
    EXPECT_EQ(std::string(file.begin() + 13, file.begin() + 20), "profile");
    EXPECT_EQ(Int32At(file, 20), 29);  // byte count in the clear
    // 12 header bytes, 1 for the length, 7 for the name and 4 for the count put the data at 24;
    // its 29 bytes end before 53, where the zeros begin.
    const std::string stored(file.begin() + 24, file.begin() + 24 + 29);
    EXPECT_NE(stored, "plain text that must not show");
    EXPECT_TRUE(std::all_of(file.begin() + 24 + 29, file.end(), [](uint8_t b) { return b == 0; }));
}

TEST(ContainerTest, ALargeContainerGrowsTheBuffer) {
    // The data alone is as large as the first buffer. Header, name and count add 12 + 4 + 4 = 20
    // bytes, so it cannot fit and the size doubles.
    const SaveTable permanent = {{"big", std::make_shared<const Bytes>(container::kInitialBufferSize, 7)}};
    const Bytes file = container::Write(permanent, {}, kContainerScrambleValue);
    EXPECT_EQ(file.size(), 2 * container::kInitialBufferSize);
    const container::ReadResult read = container::Read(file, kContainerScrambleValue);
    ASSERT_TRUE(read.complete);
    ExpectSameTables(read.permanent, permanent);
}

TEST(ScrambleTest, IsItsOwnInverseAndItsStreamDependsOnTheLength) {
    Bytes original(1000);
    std::iota(original.begin(), original.end(), uint8_t{3});
    Bytes bytes = original;
    Scramble(bytes, kContainerScrambleValue);
    EXPECT_NE(bytes, original);
    Scramble(bytes, kContainerScrambleValue);
    EXPECT_EQ(bytes, original);

    // Scrambling zeros shows the stream itself.
    Bytes shorter(16, 0);
    // One byte longer with the same value: if the length did not matter, the first 16 bytes would
    // match.
    Bytes longer(17, 0);
    Scramble(shorter, kContainerScrambleValue);
    Scramble(longer, kContainerScrambleValue);
    EXPECT_FALSE(std::equal(shorter.begin(), shorter.end(), longer.begin()));

    Bytes otherValue(16, 0);
    Scramble(otherValue, LegacyScrambleValue("device-1"));
    EXPECT_NE(otherValue, shorter);
    EXPECT_NE(LegacyScrambleValue("device-1"), LegacyScrambleValue("device-2"));
}

TEST(ContainerTest, AFileReadWithTheWrongValueGivesOtherBytes) {
    const SaveTable permanent = {{"a", Of("hello")}};
    const Bytes file = container::Write(permanent, {}, LegacyScrambleValue("phone"));
    const container::ReadResult read = container::Read(file, kContainerScrambleValue);
    // Names and counts are not scrambled, so the read completes even with the wrong value. A
    // complete read is therefore no proof that the value was right.
    ASSERT_TRUE(read.complete);
    EXPECT_NE(*read.permanent.at("a"), *Of("hello"));
}

// A container of two permanent entries, "a" = "one" and "b" = "two", cut or damaged in one place.
struct Damage {
    const char* what;
    std::function<void(Bytes&)> apply;
    // Entries that Read still returns, counted over both tables.
    size_t entriesKept;
};

// GoogleTest finds this through the argument's namespace and prints the text in place of the
// object's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.what;
}

class DamagedContainerTest : public ::testing::TestWithParam<Damage> {};

void SetInt32(Bytes& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        // Low byte first, as Int32At reads it. The value is unsigned, so negative numbers are
        // given by their bits: 0xffffffff is -1.
        file[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

// Layout: header 0..11; "a": length 12, name 13, count 14..17, data 18..20; "b" from 21.
TEST_P(DamagedContainerTest, IsRefusedAtTheFaultKeepingWhatCameBefore) {
    Bytes file = container::Write({{"a", Of("one")}, {"b", Of("two")}}, {}, kContainerScrambleValue);
    GetParam().apply(file);
    const container::ReadResult read = container::Read(file, kContainerScrambleValue);
    EXPECT_FALSE(read.complete);
    EXPECT_FALSE(read.fault.empty());
    EXPECT_EQ(read.permanent.size() + read.temporary.size(), GetParam().entriesKept);
    if (GetParam().entriesKept > 0) {
        EXPECT_EQ(*read.permanent.at("a"), *Of("one"));
    }
}

// Cut to 19 bytes, "a" has one of its three data bytes and is dropped whole. Cut to 24, "a" is
// kept, since it ends at 20, while the count of "b" has one byte of four. With a huge count, "a",
// "b" and the empty name make 3, as repeats of a name share one key. The bytes ff ff 7f are a
// length of 2097151, and a run of 0x80 never ends the varint.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedContainerTest,
    ::testing::Values(Damage{"empty file", [](Bytes& f) { f.clear(); }, 0},
                      Damage{"cut in the header", [](Bytes& f) { f.resize(10); }, 0},
                      Damage{"cut in a name", [](Bytes& f) { f.resize(13); }, 0},
                      Damage{"cut in the data", [](Bytes& f) { f.resize(19); }, 0},
                      Damage{"cut in the second entry", [](Bytes& f) { f.resize(24); }, 1},
                      // The zero tail then reads as empty entries under the empty name, up to the end.
                      Damage{"huge count", [](Bytes& f) { SetInt32(f, 4, 0x7fffffff); }, 3},
                      Damage{"huge temporary count", [](Bytes& f) { SetInt32(f, 8, 0x7fffffff); }, 3},
                      Damage{"negative count", [](Bytes& f) { SetInt32(f, 4, 0xffffffff); }, 0},
                      Damage{"huge byte count", [](Bytes& f) { SetInt32(f, 14, 0x7ffffff0); }, 0},
                      Damage{"negative byte count", [](Bytes& f) { SetInt32(f, 14, 0x80000000); }, 0},
                      Damage{"huge name length", [](Bytes& f) { f[12] = 0xff, f[13] = 0xff, f[14] = 0x7f; },
                             0},
                      Damage{"endless name length",
                             [](Bytes& f) {
                                 f.resize(40);
                                 std::fill(f.begin() + 12, f.end(), 0x80);
                             },
                             0}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, and they must
        // differ from one another.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

}  // namespace
}  // namespace shell
