#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Small text rules shared by the library records, the language table and the text layout.

namespace animation {

/// The text with every inline run tag ("<<<" up to the next ">>>") removed. A "<<<" that no ">>>"
/// follows is kept as it stands: names typed by players reach here.
std::string RemoveFormatting(std::string_view text);

/// The language-table key of a text identifier: line breaks and spaces become "_", the XML
/// entities are decoded ("&quot;", "&apos;" and "&#xD;" leave a space) and run tags removed.
std::string MakeLocKitKey(std::string_view identifier);

/// Decodes "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" and "&#xD;" (a carriage return).
std::string DecodeEntities(std::string_view text);

/// An inline run tag: "<<<name size r g b a >>>", sizes in points and colour factors 0 to 1.
struct RunTag {
    float size = 0;
    float r = 1, g = 1, b = 1, a = 1;
    size_t length = 0;  ///< bytes from the "<<<" to the end of its ">>>"
};

/// The run tag that starts at `at`, when a well-formed one does: a closing ">>>" and five numbers.
std::optional<RunTag> ParseRunTag(std::string_view text, size_t at);

}  // namespace animation
