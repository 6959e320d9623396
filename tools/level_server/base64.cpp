/*
 * Converts bytes to base64 text and back, three bytes to four letters, by way of a 24-bit group.
 * Both directions share one alphabet, from which the reverse table is computed at compile time.
 */
#include "base64.h"

#include <array>
#include <cstdint>

namespace level_server {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a byte to its 6-bit value, or -1 outside the alphabet, which includes "=". The index goes
// through uint8_t because a plain char may be negative.
constexpr std::array<int8_t, 256> Values() {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i) {
        values[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    }
    return values;
}

constexpr std::array<int8_t, 256> kValues = Values();

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k) {
            group = (group << 8) | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        }
        // A group of n bytes gives n + 1 letters, then padding: "M" is 0x4D0000, which yields
        // "TQ==".
        for (size_t k = 0; k < 4; ++k) {
            out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Empty text passes and decodes to an empty string.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        size_t padding = 0;
        uint32_t group = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            if (c == '=' && last && k >= 2) {
                ++padding;
                // The shift keeps the earlier letters in their places, so the byte extraction
                // below works for short groups too.
                group <<= 6;
                continue;
            }
            const int8_t v = kValues[static_cast<uint8_t>(c)];
            if (v < 0 || padding > 0) {
                return std::nullopt;  // a foreign character, or data after the padding
            }
            group = (group << 6) | static_cast<uint32_t>(v);
        }
        // Bits that the padding drops must be zero, so that each text has one meaning.
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
            // "TR==" ends here, as its group leaves 0x1000 in the low 16 bits, while "TQ==" leaves
            // none.
            return std::nullopt;
        }
        for (size_t k = 0; k < 3 - padding; ++k) {
            out += static_cast<char>((group >> (16 - 8 * k)) & 0xFF);
        }
    }
    return out;
}

}  // namespace level_server
