/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of malformed input.
 * Reading goes through Decode, which moves the caller's position by at least one byte, so the
 * loops over a text end. Utf8Next hides whether a sequence was malformed; Utf8Sanitize calls
 * Decode itself because it needs that flag. Writing goes through Utf8Append.
 */
#include "platform/text/utf8.h"

namespace platform {
namespace {

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Decodes one sequence starting at `pos`; `valid` says whether it was well formed.
char32_t Decode(std::string_view text, size_t& pos, bool& valid) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    valid = true;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t c = 0;
    // The allowed range of the second byte excludes overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could only start overlong forms, so two-byte leads begin at C2. They, stray
    // continuation bytes and F5 upwards end in the last branch, which consumes one byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        ++pos;
        valid = false;
        return kReplacementCharacter;
    }
    size_t at = pos + 1;
    // E2 82 AC gives 0x2, then 0x82, then 0x20AC. On a bad byte `at` stays there, so E2 82 41
    // yields one U+FFFD and the 41 is decoded next as 'A'.
    for (int i = 1; i < length; ++i, ++at) {
        if (at >= text.size()) {
            valid = false;
            break;
        }
        const auto b = static_cast<unsigned char>(text[at]);
        const bool inRange = i == 1 ? (b >= low && b <= high) : IsContinuation(b);
        if (!inRange) {
            valid = false;
            break;
        }
        c = (c << 6) | (b & 0x3F);
    }
    pos = at;
    return valid ? c : kReplacementCharacter;
}

}  // namespace

char32_t Utf8Next(std::string_view text, size_t& pos) {
    // A NUL in the text also decodes to 0, so the end is told by `pos`, not by the result.
    if (pos >= text.size()) {
        return 0;
    }
    bool valid = true;
    return Decode(text, pos, valid);
}

std::u32string Utf8Decode(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this is always enough.
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        out.push_back(Utf8Next(text, pos));
    }
    return out;
}

void Utf8Append(std::string& out, char32_t c) {
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        c = kReplacementCharacter;
    }
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf8Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        Utf8Append(out, c);
    }
    return out;
}

std::string Utf8Sanitize(std::string text) {
    size_t pos = 0;
    bool valid = true;
    // Stops at the first malformed sequence; valid text is returned without being rebuilt.
    while (pos < text.size() && valid) {
        Decode(text, pos, valid);
    }
    if (valid) {
        return text;
    }
    std::string out;
    out.reserve(text.size() + 8);
    for (pos = 0; pos < text.size();) {
        const size_t start = pos;
        const char32_t c = Decode(text, pos, valid);
        // The flag decides, not the value, since a genuine U+FFFD in the input decodes to the same
        // code point.
        if (valid) {
            out.append(text, start, pos - start);
        } else {
            Utf8Append(out, c);
        }
    }
    return out;
}

size_t Utf8Count(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        Utf8Next(text, pos);
    }
    return count;
}

}  // namespace platform
