/*
 * Holds the string rules for inline run tags, XML entities and language-table keys.
 * RemoveFormatting cuts tags without looking inside them, while ParseRunTag accepts only a
 * complete one and reports its length so that the layout can step over it. MakeLocKitKey joins the
 * entity and tag rules in a fixed order, on which the keys depend.
 */
#include "animation/text/text_format.h"

#include <charconv>

namespace animation {

namespace {

// Makes one pass and does not search the replacement again. The searched string must not be empty,
// or the position would never advance.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    size_t at = text.find(from);
    if (at == std::string::npos) {
        return;
    }
    std::string out;
    out.reserve(text.size());
    size_t done = 0;
    for (; at != std::string::npos; at = text.find(from, done)) {
        out.append(text, done, at - done);
        out.append(to);
        done = at + from.size();
    }
    out.append(text, done);
    text = std::move(out);
}

bool ParseNumber(std::string_view field, float& out) {
    if (field.empty()) {
        return false;
    }
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, out);
    // The whole field has to be a number: 12 passes, 12pt does not.
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string RemoveFormatting(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const size_t open = text.find("<<<", at);
        if (open == std::string_view::npos) {
            break;
        }
        const size_t close = text.find(">>>", open + 3);
        if (close == std::string_view::npos) {
            break;
        }
        out.append(text.substr(at, open - at));
        at = close + 3;
    }
    out.append(text.substr(at));
    return out;
}

std::string DecodeEntities(std::string_view text) {
    std::string out(text);
    if (out.find('&') == std::string::npos) {
        return out;
    }
    ReplaceAll(out, "&amp;", "&");
    ReplaceAll(out, "&lt;", "<");
    ReplaceAll(out, "&gt;", ">");
    ReplaceAll(out, "&quot;", "\"");
    ReplaceAll(out, "&apos;", "'");
    ReplaceAll(out, "&#xD;", "\r");
    return out;
}

std::string MakeLocKitKey(std::string_view identifier) {
    std::string key(identifier);
    for (char& c : key) {
        // Done before the entities are decoded, so only spaces in the source become underscores: A
        // &quot;B turns into A_ B, with the decoded quote left as a space.
        if (c == '\r' || c == '\n' || c == ' ') {
            c = '_';
        }
    }
    ReplaceAll(key, "&amp;", "&");
    ReplaceAll(key, "&lt;", "<");
    ReplaceAll(key, "&gt;", ">");
    ReplaceAll(key, "&quot;", " ");
    ReplaceAll(key, "&apos;", " ");
    ReplaceAll(key, "&#xD;", " ");
    // Runs after decoding, so that tags whose brackets were written as entities are removed too.
    return RemoveFormatting(key);
}

std::optional<RunTag> ParseRunTag(std::string_view text, size_t at) {
    // The position may equal the text's size, which gives no tag, but compare throws beyond it.
    if (text.compare(at, 3, "<<<") != 0) {
        return std::nullopt;
    }
    const size_t close = text.find(">>>", at + 3);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    // Fields are split at single spaces; the name is field 0 and the numbers follow.
    std::string_view body = text.substr(at, close + 2 - at);
    float values[5];
    int field = 0;
    size_t start = 0;
    // Ends after the name and five numbers. The closing brackets need a space before them, or they
    // would stick to the last number and make it fail; two spaces in a row give an empty field,
    // which fails as well.
    while (field <= 5) {
        const size_t space = body.find(' ', start);
        const std::string_view piece =
            body.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
        if (field > 0 && !ParseNumber(piece, values[field - 1])) {
            return std::nullopt;
        }
        ++field;
        if (space == std::string_view::npos) {
            break;
        }
        start = space + 1;
    }
    if (field <= 5) {
        return std::nullopt;
    }
    RunTag tag;
    tag.size = values[0];
    tag.r = values[1];
    tag.g = values[2];
    tag.b = values[3];
    tag.a = values[4];
    // For <<<f 20 1 0 0 1 >>> at position 0, the close is found at 16 and the length is 19.
    tag.length = close + 3 - at;
    return tag;
}

}  // namespace animation
