#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using CsvRow = std::vector<std::string>;

/// Bounds on what the reader accepts, so a damaged or hostile table cannot exhaust memory.
struct CsvLimits {
    size_t maxBytes = 16u << 20;
    size_t maxFields = 1u << 20;
};

/// A table, or why it could not be read (then `rows` is empty).
struct CsvTable {
    std::vector<CsvRow> rows;
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// Reads comma-separated text. A field that begins with a double quote runs to its closing quote
/// and may hold commas and line breaks (a CR LF inside reads as LF); two double quotes inside it are
/// one. Text after a closing quote, up to the next comma, is kept as it stands. Rows end at LF or
/// CR LF. An empty line is no row (so neither is a trailing line break), and a leading byte order
/// mark is skipped. An unterminated quote, or a table past the limits, is refused with the line.
CsvTable ReadCsv(std::string_view text, const CsvLimits& limits = {});

}  // namespace platform
