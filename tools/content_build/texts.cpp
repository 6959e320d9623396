/*
 * Parses the comma-separated language table into rows, then reduces those rows to a set of keys
 * and their English texts. ReadTextTable drives the work: it has ReadCsv split the raw text,
 * checks the header against kLanguages, and then walks the remaining rows. Faults carry the shown
 * file name and a line number, which ReadCsv counts through line breaks inside quoted fields too.
 */
#include "texts.h"

#include "animation/text/text_format.h"

#include <algorithm>

namespace content {

const std::vector<std::string> kLanguages{
    "English",           "Spanish", "Italian", "French", "German", "ChineseTraditional",
    "ChineseSimplified", "Russian", "Japanese"};

namespace {

// Searching resumes after the inserted text, so a replacement that contains `from` is not replaced
// again. `from` must not be empty.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

}  // namespace

std::vector<CsvRow> ReadCsv(const std::string& text, const std::string& shown) {
    std::vector<CsvRow> rows;
    int line = 1;
    size_t i = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a byte order mark
    while (i < text.size()) {
        CsvRow row;
        // Taken before the fields are read, because a quoted field may span lines and move `line`
        // on.
        row.line = line;
        // An empty line is no row, as the game reads it.
        if (text[i] == '\n' || (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            i += text[i] == '\r' ? 2 : 1;
            ++line;
            continue;
        }
        while (true) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                // Kept so that an unclosed quote is reported where it opens, not at the end of the
                // text.
                int opened = line;
                ++i;
                while (true) {
                    if (i >= text.size()) {
                        throw Fault({shown, opened}, "a quoted field is never closed");
                    }
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Drops the carriage return of a line break inside quotes, so the field holds
                    // a bare line feed whichever line ending the file uses.
                    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                        ++i;
                    }
                    if (text[i] == '\n') {
                        ++line;
                    }
                    field += text[i++];
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\n' &&
                    !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
                    throw Fault({shown, line}, "text after the closing quote of a field");
                }
            } else {
                // A quote inside an unquoted field is ordinary text, and so is a carriage return
                // with no line feed after it.
                while (i < text.size() && text[i] != ',' && text[i] != '\n' &&
                       !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
                    field += text[i++];
                }
            }
            row.fields.push_back(std::move(field));
            // A comma always promises another field, even at the end of the text: "a," gives "a"
            // and an empty field.
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        if (i < text.size() && text[i] == '\r') {
            ++i;
        }
        if (i < text.size() && text[i] == '\n') {
            ++i;
            ++line;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// An absent key and a key with an empty English text both give ""; `keys` tells them apart.
std::string TextTable::English(const std::string& key) const {
    for (const auto& [k, text] : english) {
        if (k == key) {
            return text;
        }
    }
    return "";
}

TextTable ReadTextTable(const std::string& text, const std::string& shown) {
    auto rows = ReadCsv(text, shown);
    if (rows.empty()) {
        throw Fault({shown, 1}, "the language table has no header row");
    }
    // ReadCsv puts at least one field in each row, so skipping the key column with begin() + 1 and
    // reading fields[0] below stay in range.
    const auto& header = rows[0].fields;
    std::string missing;
    for (const auto& language : kLanguages) {
        if (std::find(header.begin() + 1, header.end(), language) == header.end()) {
            missing += (missing.empty() ? "" : ", ") + language;
        }
    }
    if (!missing.empty()) {
        throw Fault({shown, 1}, "the header names no column for " + missing);
    }
    // The check above guarantees a match. The index counts from the first column, so it fits the
    // rows' fields directly.
    size_t englishColumn = std::find(header.begin() + 1, header.end(), "English") - header.begin();
    TextTable table;
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& fields = rows[r].fields;
        std::string key = fields[0];
        // ReadCsv leaves line feeds in quoted keys; the table stores them as carriage returns.
        ReplaceAll(key, "\n", "\r");
        // The first row with a key wins; later duplicates enter neither `keys` nor `english`.
        if (table.keys.insert(key).second) {
            table.english.emplace_back(key, englishColumn < fields.size() ? fields[englishColumn] : "");
        }
    }
    return table;
}

// The game's own key rule, so that the build checks exactly the keys the game looks up.
std::string TextKey(const std::string& identifier) {
    return animation::MakeLocKitKey(identifier);
}

}  // namespace content
