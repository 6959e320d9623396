/*
 * Reads the settings file once, in the constructor, into a map of strings; the typed getters parse
 * the text at each call and fall back when a key is absent or its value does not fit. `OnUpdated`
 * and `Set` do not call listeners themselves: they only queue them, and `Poll` runs the queue.
 * Without a readable file, listeners wait until the first `Set`.
 */
#include "host/common/remote_settings_file.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace host {

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
        s.remove_suffix(1);
    }
    return s;
}
}  // namespace

FileRemoteSettings::FileRemoteSettings(platform::Files& files, platform::Log* log) : log_(log) {
    auto data = files.Exists(kFileName) ? files.Read(kFileName) : std::nullopt;
    if (!data) {
        return;
    }
    std::string_view all(reinterpret_cast<const char*>(data->data()), data->size());
    int number = 0;
    while (!all.empty()) {
        ++number;
        const size_t end = all.find('\n');
        std::string_view line = all.substr(0, end);
        all = end == std::string_view::npos ? std::string_view() : all.substr(end + 1);
        // The cut comes before the split, so a value cannot hold a '#': `tint = #ff0000` is stored
        // as an empty string.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        line = Trim(line);
        if (line.empty()) {
            continue;
        }
        const size_t eq = line.find('=');
        const std::string_view key =
            eq == std::string_view::npos ? std::string_view() : Trim(line.substr(0, eq));
        if (key.empty()) {
            if (log_ != nullptr) {
                log_->Write(std::string(kFileName) + ":" + std::to_string(number) +
                            ": not a \"key = value\" line, ignored");
            }
            continue;
        }
        // Split at the first '=' only: `a = b = c` gives key `a` and value `b = c`. A repeated key
        // keeps its last value.
        values_[std::string(key)] = std::string(Trim(line.substr(eq + 1)));
    }
    arrived_ = true;
}

void FileRemoteSettings::Set(const std::string& key, const std::string& value) {
    values_[key] = value;
    arrived_ = true;
    for (auto& f : told_) {
        waiting_.push_back(f);
    }
}

// The key must be in the map, as `at` throws otherwise; the getters call this only after finding
// it.
void FileRemoteSettings::Malformed(const std::string& key, const char* type) const {
    if (log_ != nullptr) {
        log_->Write("remote settings: " + key + " = \"" + values_.at(key) + "\" is not " + type +
                    ", ignored");
    }
}

int FileRemoteSettings::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    char* end = nullptr;
    // strtol leaves errno alone on success, so an older error would otherwise refuse a good value.
    errno = 0;
    const long v = std::strtol(it->second.c_str(), &end, 10);
    // An empty string leaves `end` on its terminator and so needs its own test; `12px` stops at
    // the `p`. Where long has 64 bits, 3000000000 parses without an error and is refused by the
    // range test.
    if (it->second.empty() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) {
        Malformed(key, "a whole number");
        return fallback;
    }
    return static_cast<int>(v);
}

float FileRemoteSettings::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    char* end = nullptr;
    const float v = std::strtof(it->second.c_str(), &end);
    // strtof turns `1e50` into infinity and accepts `inf` and `nan`; isfinite refuses all three.
    if (it->second.empty() || *end != '\0' || !std::isfinite(v)) {
        Malformed(key, "a number");
        return fallback;
    }
    return v;
}

bool FileRemoteSettings::GetBool(const std::string& key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    const std::string& v = it->second;
    if (v == "true" || v == "1" || v == "yes") {
        return true;
    }
    if (v == "false" || v == "0" || v == "no") {
        return false;
    }
    Malformed(key, "true or false");
    return fallback;
}

std::string FileRemoteSettings::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

void FileRemoteSettings::OnUpdated(std::function<void()> callback) {
    told_.push_back(callback);
    if (arrived_) {
        waiting_.push_back(std::move(callback));
    }
}

void FileRemoteSettings::Poll() {
    if (waiting_.empty()) {
        return;
    }
    std::vector<std::function<void()>> now;
    // Swapped out first, because a callback may call `OnUpdated` or `Set`, and their push onto
    // `waiting_` could invalidate a loop over it. What they add runs at the next `Poll`.
    now.swap(waiting_);
    for (auto& f : now) {
        f();
    }
}

}  // namespace host
