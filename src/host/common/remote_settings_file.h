#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/phone.h"

namespace host {

/// Remote settings from an optional file in the data folder, `remote-settings.txt`: one
/// `key = value` a line, `#` starts a comment. A malformed line, or a value that does not read
/// as the type asked for, is logged and changes nothing. Each listener hears of the settings
/// once, on the first frame after both it and the settings are there.
class FileRemoteSettings final : public platform::RemoteSettings {
public:
    static constexpr const char* kFileName = "remote-settings.txt";

    FileRemoteSettings(platform::Files& files, platform::Log* log);
    /// Settings given directly (tests); `Poll` announces them like read ones.
    void Set(const std::string& key, const std::string& value);

    bool Has(const std::string& key) const override { return values_.count(key) != 0; }
    int GetInt(const std::string& key, int fallback) const override;
    float GetFloat(const std::string& key, float fallback) const override;
    bool GetBool(const std::string& key, bool fallback) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    void OnUpdated(std::function<void()> callback) override;

    /// Called by the host once a frame, before the frame.
    void Poll();

private:
    void Malformed(const std::string& key, const char* type) const;

    std::map<std::string, std::string> values_;
    bool arrived_ = false;
    std::vector<std::function<void()>> waiting_;
    std::vector<std::function<void()>> told_;
    platform::Log* log_;
};

}  // namespace host
