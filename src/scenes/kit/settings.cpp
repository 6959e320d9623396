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

}  // namespace scenes
