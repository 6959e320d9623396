#pragma once

#include <map>
#include <string>

#include "platform/device/files.h"

namespace host {

/// The preferences as one small text file in the data folder, read once and written whole and
/// atomically by `Save` (the host saves at quit too). One `key=i:number` or `key=s:text` a line;
/// backslash, newline and equals signs in keys and texts are escaped.
class FilePreferences final : public platform::Preferences {
public:
    static constexpr const char* kFileName = "preferences.txt";

    /// Reads the file through `files`, which must outlive the preferences.
    explicit FilePreferences(platform::Files& files);

    bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
    int GetInt(const std::string& key, int fallback = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void Save() override;

private:
    struct Value {
        bool isInt = false;
        int number = 0;
        std::string text;
    };
    platform::Files& files_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace host
