#include "animation/text/platform_text.h"

#if __has_include("platform/text/unicode.h") && __has_include("platform/text/csv.h")
#include "platform/text/csv.h"
#include "platform/text/unicode.h"
#define KEL_PLATFORM_TEXT 1
#endif

namespace animation {

#ifdef KEL_PLATFORM_TEXT

std::string UpperCase(std::string_view text) {
    return platform::ToUpper(text);
}

std::vector<std::vector<std::string>> ReadTable(std::string_view text) {
    std::vector<std::vector<std::string>> out;
    for (auto& row : platform::ReadCsv(std::string(text))) {
        out.emplace_back(row.begin(), row.end());
    }
    return out;
}

#else

// Stand-ins until the platform's readers are in: ASCII upper case and a plain reader.

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

std::vector<std::vector<std::string>> ReadTable(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                // a quoted CRLF arrives as a line feed
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"' && field.empty()) {
            quoted = true;
            any = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            if (any || !field.empty()) {
                row.push_back(std::move(field));
                rows.push_back(std::move(row));
            }
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    if (any || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

#endif

}  // namespace animation
