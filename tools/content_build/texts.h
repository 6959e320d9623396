#pragma once

#include <set>
#include <string>
#include <vector>

#include "fault.h"

namespace content {

/// The nine column headers of the language table, in the game's order.
extern const std::vector<std::string> kLanguages;

/// One row of comma-separated text, with the line it starts on.
struct CsvRow {
    int line = 0;
    std::vector<std::string> fields;
};

/// Reads the table's dialect: comma-separated fields; a field that begins with a double quote runs
/// to its closing quote, may hold commas and line breaks, and holds a quote as two quotes. Rows end
/// at a line feed (a carriage return before it is dropped); empty lines are skipped, as the game
/// skips them. Faults: an unclosed quote, text after a closing quote.
std::vector<CsvRow> ReadCsv(const std::string& text, const std::string& shown);

/// The language table once checked: its header names every language, and its keys.
struct TextTable {
    std::set<std::string> keys;
    std::vector<std::pair<std::string, std::string>> english;  // key, English text, in table order

    /// The English text of a key, or empty.
    std::string English(const std::string& key) const;
};

TextTable ReadTextTable(const std::string& text, const std::string& shown);

/// The table key of a text's identifier, as the game makes it: line breaks and spaces become "_",
/// a few entities are decoded, and inline run tags (<<< ... >>>) are removed.
std::string TextKey(const std::string& identifier);

}  // namespace content
