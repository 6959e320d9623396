#pragma once

#include <string>
#include <string_view>
#include <vector>

// The platform's Unicode and table readers, as the animation code uses them.

namespace animation {

/// Upper case by the Unicode rules (ICU).
std::string UpperCase(std::string_view text);

/// Rows of fields of comma-separated text: quoted fields may hold commas, doubled quotes and line
/// breaks, which arrive as line feeds. A table that cannot be read gives no rows.
std::vector<std::vector<std::string>> ReadTable(std::string_view text);

}  // namespace animation
