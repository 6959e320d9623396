#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// Stands in for every byte sequence that is not valid UTF-8.
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Decodes the code point at `pos` and moves `pos` past it. An invalid or truncated sequence gives
/// one U+FFFD for its longest valid-looking start (at least one byte), as Unicode recommends, so
/// decoding always advances and never reads at or past `text.size()`. At the end it returns 0.
char32_t Utf8Next(std::string_view text, size_t& pos);

/// Every code point of `text`, invalid sequences as U+FFFD.
std::u32string Utf8Decode(std::string_view text);

/// Appends the UTF-8 form of `c`; a surrogate or a value past U+10FFFF appends U+FFFD.
void Utf8Append(std::string& out, char32_t c);
std::string Utf8Encode(std::u32string_view text);

/// `text` with every invalid sequence replaced by U+FFFD; valid text comes back unchanged.
std::string Utf8Sanitize(std::string text);

/// The number of code points, counting each invalid sequence as one.
size_t Utf8Count(std::string_view text);

}  // namespace platform
