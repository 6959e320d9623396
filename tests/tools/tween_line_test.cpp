/*
 * Reads tween lines, which are time:value keys with an optional ease word after a key, and checks
 * the keys that come out. An eased segment is expanded into one sample per frame, while a linear
 * one keeps just its ends. The ease curves are also tested alone, and unreadable lines must give a
 * Fault at the place passed in.
 */
#include "tween_line.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace content {
namespace {

// The place handed to each read; faults must carry this file and line.
const Where kHere{"symbols/a.yaml", 7};

TEST(TweenLine, LinearKeysStayAsWritten) {
    // The double space after the first key is on purpose: the amount of space between keys does
    // not matter.
    auto keys = ReadTweenLine("0:0  12:40 24:-2.5", kHere);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[1].time, 12);
    EXPECT_EQ(keys[1].value, 40);
    EXPECT_EQ(keys[2].value, -2.5f);
    // An empty line is no fault; it gives no keys.
    EXPECT_TRUE(ReadTweenLine("", kHere).empty());
}

TEST(TweenLine, AnEaseSamplesTheSegmentThatEndsAtItsKey) {
    auto keys = ReadTweenLine("0:1 3:0.9 out 7:0.85 13:1 back", kHere);
    std::vector<float> times;
    times.reserve(keys.size());
    for (auto k : keys) {
        times.push_back(k.time);
    }
    // The ease after 3 fills in 1 and 2, and the one after 13 fills in 8 to 12. Nothing is added
    // between 3 and 7, whose key has no ease word.
    EXPECT_EQ(times, (std::vector<float>{0, 1, 2, 3, 7, 8, 9, 10, 11, 12, 13}));
    // Out: most of the way after the first third.
    EXPECT_LT(keys[1].value, 1 - 0.1f / 3);
    // The key that ends an eased segment keeps its written value exactly.
    EXPECT_EQ(keys[3].value, 0.9f);
    // 3 to 7 is linear, so no samples between; back overshoots before it settles on the last key.
    EXPECT_EQ(keys[4].value, 0.85f);
    // The search starts at time 7, since the line itself begins at 1 and the overshoot must come
    // from the last segment.
    float highest =
        std::max_element(keys.begin() + 4, keys.end(), [](Key a, Key b) { return a.value < b.value; })->value;
    EXPECT_GT(highest, 1.0f);
    EXPECT_EQ(keys.back().value, 1.0f);
}

TEST(TweenLine, EasesStartAtZeroEndAtOneAndHaveTheirShape) {
    struct Row {
        Ease ease;
        float atHalfLow, atHalfHigh;  // the value at 0.5 lies in this range
        bool overshoots;
    };
    const Row rows[] = {
        {Ease::Linear, 0.5f, 0.5f, false}, {Ease::In, 0.1f, 0.2f, false},  {Ease::Out, 0.8f, 0.9f, false},
        {Ease::InOut, 0.5f, 0.5f, false},  {Ease::Back, 1.0f, 1.2f, true}, {Ease::Bounce, 0.7f, 0.8f, false},
        {Ease::Elastic, 1.0f, 1.1f, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.ease));
        // The ends must be exact, or an eased segment would not meet the keys on either side of
        // it.
        EXPECT_EQ(ApplyEase(row.ease, 0), 0);
        EXPECT_EQ(ApplyEase(row.ease, 1), 1);
        float half = ApplyEase(row.ease, 0.5f);
        // The small margin lets Linear and InOut, whose range is the single value 0.5, differ by
        // rounding.
        EXPECT_GE(half, row.atHalfLow - 1e-4f);
        EXPECT_LE(half, row.atHalfHigh + 1e-4f);
        float highest = 0;
        for (int i = 0; i <= 100; ++i) {
            highest = std::max(highest, ApplyEase(row.ease, i / 100.0f));
        }
        // The curve is tried at 101 points, and the limit lies just above 1 so that rounding does
        // not count as overshoot. It works both ways: Bounce must stay at or below it, and Back
        // must pass it.
        EXPECT_EQ(highest > 1.0001f, row.overshoots);
    }
}

TEST(TweenLine, RefusesWhatItCannotRead) {
    struct Row {
        const char* line;
        const char* says;
    };
    // Equal times count as not ascending. An ease needs a segment that ends at its key, so it can
    // follow neither nothing nor the first key, and a key takes only one.
    const Row rows[] = {
        {"0:1 3:2 bonce", "cannot read 'bonce'"},
        {"0:1 3", "cannot read '3'"},
        {"0:1 3:x", "cannot read the key '3:x'"},
        {"0:1 :2", "cannot read the key ':2'"},
        {"3:1 1:0", "must ascend"},
        {"0:1 0:2", "must ascend"},
        {"out 0:1 3:2", "must follow the key"},
        {"0:1 out 3:2", "must follow the key"},
        {"0:1 3:2 out in", "must follow the key"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        try {
            ReadTweenLine(row.line, kHere);
            // Reached only when the line was read after all.
            ADD_FAILURE() << "read";
        } catch (const Fault& f) {
            EXPECT_EQ(f.where.line, 7);
            EXPECT_NE(std::string(f.what()).find(row.says), std::string::npos) << f.what();
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(std::string(f.what()).rfind("symbols/a.yaml:7: ", 0), 0u) << f.what();
        }
    }
}

}  // namespace
}  // namespace content
