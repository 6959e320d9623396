#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace scenes {

/// The text of the content's settings file; empty when there is none.
std::string SettingsText();

/// Replaces `field` with the setting named `key` in `settings`, when the file names it; a missing
/// or empty setting leaves the built-in value.
void ApplySetting(std::string_view settings, std::string_view key, std::string& field);

/// A setting's comma-separated list, each item trimmed; none for an empty setting.
std::vector<std::string> SplitSetting(std::string_view value);

}  // namespace scenes
