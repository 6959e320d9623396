/*
 * Turns a one-line description of a channel into a list of keys, replacing eased segments by
 * samples taken along their curve. ReadTweenLine handles the words from left to right, and an ease
 * word reworks the segment that the two latest keys form. ApplyEase supplies the curve as a
 * fraction of the way between those keys. The result holds plain times and values, with no trace
 * of the ease names.
 */
#include "tween_line.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

namespace content {
namespace {

// A new ease needs an entry here, a case in ApplyEase and a mention in ReadTweenLine's fault text.
constexpr std::pair<const char*, Ease> kEases[] = {
    {"linear", Ease::Linear}, {"in", Ease::In},         {"out", Ease::Out},         {"inout", Ease::InOut},
    {"back", Ease::Back},     {"bounce", Ease::Bounce}, {"elastic", Ease::Elastic},
};

/// Sampled values are kept to four decimals, so the library stays readable.
float Tidy(float v) {
    return std::round(v * 10000.0f) / 10000.0f;
}

// std::from_chars takes no leading plus, so it is removed first. The whole text must be consumed
// ("3x" fails), and the finite check rejects "inf" and "nan", which from_chars accepts. `out` may
// be changed even when this returns false.
bool ReadFloat(std::string_view text, float& out) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Four parabolas that meet at height 1. Since n equals d * d, the first reaches 1 at t = 1 / d,
// about 0.364; the later ones dip to 0.75, 0.9375 and 0.984375, and the last ends at 1.
float Bounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

// The ends are returned exactly instead of computed: at t = 1 the elastic formula would give about
// 1.0005.
float ApplyEase(Ease ease, float t) {
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::In:
            return t * t * t;
        case Ease::Out:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOut:
            // The two cubic halves meet at t = 0.5, where both give 0.5.
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::Back: {
            // c3 must stay c1 + 1 for the curve to start at 0, as 1 - c3 + c1 shows. At t = 0.5 it
            // has already passed its goal, at about 1.088.
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        case Ease::Bounce:
            return Bounce(t);
        case Ease::Elastic: {
            // Gives one full swing for every 0.3 of t, while the power of two halves the swing
            // every 0.1.
            constexpr float c4 = 2 * std::numbers::pi_v<float> / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        }
    }
    return t;
}

std::vector<Key> ReadTweenLine(const std::string& line, const Where& where) {
    std::vector<Key> keys;
    std::istringstream words(line);
    std::string word;
    bool lastEased = false;  // the segment ending at the last key has its ease already
    while (words >> word) {
        auto colon = word.find(':');
        if (colon == std::string::npos) {
            bool known = false;
            for (auto [name, ease] : kEases) {
                if (word == name) {
                    known = true;
                    // An ease needs a segment, hence two keys, and takes only one: "0:0 4:1 out
                    // in" is a fault. After sampling, the last two keys no longer span the written
                    // segment.
                    if (keys.size() < 2 || lastEased) {
                        throw Fault(where, "tween line \"" + line + "\": the ease '" + word +
                                               "' must follow the key that ends its segment");
                    }
                    // Replace the segment's end key by samples of the eased segment.
                    Key from = keys[keys.size() - 2], to = keys.back();
                    keys.pop_back();
                    float length = to.time - from.time;
                    // Samples fall at whole steps after the start key, strictly before the end.
                    // For "3:0.9 out 7:0.85" the length is 4, so times 4, 5 and 6 are added; at 4
                    // the fraction is 0.5781 and the value 0.8711. A segment of length 1 or less
                    // gets none.
                    for (float step = 1; step < length; ++step) {
                        float f = ApplyEase(ease, step / length);
                        keys.push_back({from.time + step, Tidy(from.value + (to.value - from.value) * f)});
                    }
                    // The end key returns last, with its written value unrounded, so times still
                    // ascend and the next segment starts from it.
                    keys.push_back(to);
                    lastEased = true;
                }
            }
            if (!known) {
                throw Fault(where, "tween line \"" + line + "\": cannot read '" + word +
                                       "' (a key is time:value; eases are linear, in, out, inout, back, "
                                       "bounce, elastic)");
            }
            continue;
        }
        Key key;
        // Splits at the first colon, so "1:2:3" fails on the value "2:3", and "1:" fails on an
        // empty one.
        if (!ReadFloat(std::string_view(word).substr(0, colon), key.time) ||
            !ReadFloat(std::string_view(word).substr(colon + 1), key.value)) {
            throw Fault(where,
                        "tween line \"" + line + "\": cannot read the key '" + word + "' as time:value");
        }
        // Equal times are refused too, which keeps every segment's length above zero.
        if (!keys.empty() && key.time <= keys.back().time) {
            throw Fault(where, "tween line \"" + line + "\": key times must ascend, but '" + word +
                                   "' does not come after the key before it");
        }
        keys.push_back(key);
        lastEased = false;
    }
    return keys;
}

}  // namespace content
