/*
 * Parses comma-separated text in one pass over the bytes, gathering characters into a field,
 * fields into a row and rows into the table. Commas and line ends close a field, while a quoted
 * stretch is consumed by an inner loop in which they are plain data. Any refusal returns a fresh
 * table holding only the reason, so rows read before the error are dropped.
 */
#include "platform/text/csv.h"

#include "platform/text/format.h"

namespace platform {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

CsvTable Refuse(std::string reason) {
    CsvTable table;
    table.error = std::move(reason);
    return table;
}

}  // namespace

CsvTable ReadCsv(std::string_view text, const CsvLimits& limits) {
    // The size is tested before the byte order mark is removed, so the mark counts towards the
    // limit.
    if (text.size() > limits.maxBytes) {
        return Refuse(
            Format("the table has {0} bytes, more than the {1} allowed", text.size(), limits.maxBytes));
    }
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    CsvTable table;
    CsvRow row;
    std::string field;
    size_t fields = 0;
    size_t line = 1;
    size_t pos = 0;
    const size_t n = text.size();
    // Whether the current line has anything in it: an empty line is no row.
    bool lineHasContent = false;

    // Counts fields over the whole table, not per row, and returns false once the count passes the
    // limit. The clear puts the moved-from string back into a known empty state.
    auto endField = [&]() -> bool {
        row.push_back(std::move(field));
        field.clear();
        return ++fields <= limits.maxFields;
    };
    auto endRow = [&] {
        if (lineHasContent) {
            table.rows.push_back(std::move(row));
        }
        row.clear();
        lineHasContent = false;
    };

    while (pos < n) {
        const char c = text[pos];
        // A quote opens a quoted field only at the field's start; in ab"c it is an ordinary
        // character and is kept.
        if (c == '"' && field.empty() && (pos == 0 || !lineHasContent || text[pos - 1] == ',')) {
            // A quoted field: read to the closing quote.
            const size_t openLine = line;
            lineHasContent = true;
            ++pos;
            bool closed = false;
            while (pos < n) {
                const char q = text[pos];
                if (q == '"') {
                    if (pos + 1 < n && text[pos + 1] == '"') {
                        field.push_back('"');
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    closed = true;
                    break;
                }
                // Drops the CR of a CR LF pair; the next turn stores the LF and counts the line. A
                // lone CR is kept.
                if (q == '\r' && pos + 1 < n && text[pos + 1] == '\n') {
                    ++pos;
                    continue;
                }
                if (q == '\n') {
                    ++line;
                }
                field.push_back(q);
                ++pos;
            }
            if (!closed) {
                return Refuse(
                    Format("line {0}: the quoted field that opens here has no closing quote", openLine));
            }
            // The field stays open after its closing quote, so "a"b followed by a comma gives ab.
            continue;
        }
        if (c == ',') {
            lineHasContent = true;
            if (!endField()) {
                return Refuse(Format("line {0}: more than {1} fields", line, limits.maxFields));
            }
            ++pos;
            continue;
        }
        if (c == '\n' || (c == '\r' && pos + 1 < n && text[pos + 1] == '\n')) {
            // A line ending in a comma has one more, empty field: "a," gives two. An empty line
            // skips endField, so it adds nothing to the count.
            if (lineHasContent && !endField()) {
                return Refuse(Format("line {0}: more than {1} fields", line, limits.maxFields));
            }
            endRow();
            pos += c == '\r' ? 2 : 1;
            ++line;
            continue;
        }
        lineHasContent = true;
        field.push_back(c);
        ++pos;
    }
    // The last line may lack a line break, so its open field and row are closed here.
    if (lineHasContent) {
        if (!endField()) {
            return Refuse(Format("line {0}: more than {1} fields", line, limits.maxFields));
        }
        endRow();
    }
    return table;
}

}  // namespace platform
