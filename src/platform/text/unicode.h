#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Full Unicode case mapping of UTF-8 text under the root locale, so the result is the same on
/// every machine ("ß" becomes "SS"). Invalid sequences come back as U+FFFD.
std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);

/// Orders two UTF-8 texts as people of `locale` (an ICU locale id such as "de" or "ja"; empty for
/// the root order) would sort them: negative, zero or positive.
int Compare(std::string_view a, std::string_view b, std::string_view locale = {});

}  // namespace platform
