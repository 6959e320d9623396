/*
 * Keeps preferences in a map that is filled from a text file at construction and written back
 * whole by Save. Getters and setters touch just the map, and dirty_ records that it differs from
 * the file. Escape and Unescape keep each entry on one line with a single raw equals sign after
 * the key, which is what the parser splits on.
 */
#include "host/common/preferences_file.h"

#include <charconv>

namespace host {

namespace {

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            // Written as \e, so "a=b" becomes "a\eb" and the first raw equals sign in a line ends
            // the key.
            case '=':
                out += "\\e";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An unknown escape gives the character itself, which also covers the doubled backslash; a
        // lone backslash at the end is kept.
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[++i];
            out += next == 'n' ? '\n' : next == 'e' ? '=' : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

FilePreferences::FilePreferences(platform::Files& files) : files_(files) {
    auto data = files_.Read(kFileName);
    if (!data) {
        return;
    }
    std::string_view all(reinterpret_cast<const char*>(data->data()), data->size());
    while (!all.empty()) {
        const size_t end = all.find('\n');
        std::string_view line = all.substr(0, end);
        all = end == std::string_view::npos ? std::string_view() : all.substr(end + 1);
        const size_t eq = line.find('=');
        // In "a=i:5" eq is 1, the type is at 2, the colon at 3 and the value starts at 4. An empty
        // value, as in "a=s:", passes this test.
        if (eq == std::string_view::npos || line.size() < eq + 3 || line[eq + 2] != ':') {
            continue;  // not a line this class wrote; dropped at the next save
        }
        Value v;
        const std::string_view body = line.substr(eq + 3);
        if (line[eq + 1] == 'i') {
            v.isInt = true;
            // A number that is missing or does not fit an int drops the line, so the getter gives
            // its fallback.
            if (std::from_chars(body.data(), body.data() + body.size(), v.number).ec != std::errc()) {
                continue;
            }
        } else if (line[eq + 1] == 's') {
            v.text = Unescape(body);
        } else {
            continue;
        }
        // If a key appears twice, the later line wins.
        values_[Unescape(line.substr(0, eq))] = std::move(v);
    }
}

int FilePreferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    // A key that holds text also gives the fallback; nothing is converted.
    return it != values_.end() && it->second.isInt ? it->second.number : fallback;
}

void FilePreferences::SetInt(const std::string& key, int value) {
    values_[key] = Value{true, value, {}};
    dirty_ = true;
}

std::string FilePreferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it != values_.end() && !it->second.isInt ? it->second.text : fallback;
}

void FilePreferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = Value{false, 0, value};
    dirty_ = true;
}

void FilePreferences::DeleteKey(const std::string& key) {
    // Deleting a key that is not there leaves nothing to save.
    dirty_ |= values_.erase(key) != 0;
}

void FilePreferences::Save() {
    if (!dirty_) {
        return;
    }
    std::string text;
    for (const auto& [key, v] : values_) {
        text += Escape(key);
        text += v.isInt ? "=i:" + std::to_string(v.number) : "=s:" + Escape(v.text);
        text += '\n';
    }
    // After a failed write dirty_ stays set, so the next Save tries again.
    if (files_.WriteAtomically(kFileName, std::vector<uint8_t>(text.begin(), text.end()))) {
        dirty_ = false;
    }
}

}  // namespace host
