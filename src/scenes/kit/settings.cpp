/*
 * Reads the content's settings file as text and picks single values and comma-separated lists out
 * of it.
 */
#include "scenes/kit/settings.h"

#include "online/requests/request_manager.h"
#include "platform/device/files.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"

namespace scenes {

std::string SettingsText() {
    const platform::Services& services = platform::Device();
    std::string settings;
    if (auto bytes = services.content != nullptr ? services.content->Read("settings.yaml") : std::nullopt) {
        settings.assign(bytes->begin(), bytes->end());
    }
    return settings;
}

void ApplySetting(std::string_view settings, std::string_view key, std::string& field) {
    if (std::string value = online::OnlineSettings::Value(settings, key); !value.empty()) {
        field = std::move(value);
    }
}

std::vector<std::string> SplitSetting(std::string_view value) {
    std::vector<std::string> items;
    // The loop ends once nothing is left after a comma, so a trailing comma adds no item, while an
    // empty place between commas is kept: "a, b," gives "a" and "b", but "a,,b" gives "a", an
    // empty string and "b".
    while (!value.empty()) {
        const size_t comma = value.find(',');
        std::string_view item = value.substr(0, comma);
        value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
        const size_t first = item.find_first_not_of(' ');
        // An item made only of spaces becomes empty here, before the trimming arithmetic needs a
        // first character.
        item = first == std::string_view::npos ? std::string_view()
                                               : item.substr(first, item.find_last_not_of(' ') - first + 1);
        items.emplace_back(item);
    }
    return items;
}

}  // namespace scenes
