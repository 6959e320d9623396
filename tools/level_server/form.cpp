/*
 * Parses a form body into a map of decoded names and values. The body is split at "&" and "="
 * before any decoding, so an escaped separator such as "%26" stays inside its field.
 */
#include "form.h"

namespace level_server {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie within the text: "%41" passes and gives "A", "%4" does not.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            // The decoded byte is not looked at again, so "%2B" stays a plus sign and does not
            // become a space.
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::optional<Form> ParseForm(std::string_view body) {
    Form form;
    while (!body.empty()) {
        const size_t amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
        if (pair.empty()) {
            continue;  // "a=1&&b=2" and a trailing "&" carry no field
        }
        // Only the first "=" separates, so "a=b=c" gives the value "b=c".
        const size_t eq = pair.find('=');
        if (eq == std::string_view::npos) {
            return std::nullopt;
        }
        std::optional<std::string> name = Decode(pair.substr(0, eq));
        std::optional<std::string> value = Decode(pair.substr(eq + 1));
        // Names are compared after decoding, so "a=1&%61=2" is a duplicate. An empty value is
        // allowed, an empty name is not.
        if (!name || !value || name->empty() || !form.emplace(std::move(*name), std::move(*value)).second) {
            return std::nullopt;
        }
    }
    return form;
}

}  // namespace level_server
