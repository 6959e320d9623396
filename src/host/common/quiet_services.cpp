#include "host/common/quiet_services.h"

#include <cstdlib>
#include <random>

#include "platform/device/files.h"

namespace host {

void LogAnalytics::Event(const std::string& name, const Fields& fields) {
    if (!enabled_) {
        return;
    }
    std::string line = "analytics: " + name;
    for (const auto& [key, value] : fields) {
        line += " " + key + "=" + value;
    }
    log_.Write(line);
}

std::string LanguageOfLocale(const std::string& locale) {
    // "de_DE.UTF-8" is cut to "de"; a locale with none of these marks is taken whole.
    const std::string lang = locale.substr(0, locale.find_first_of("_.@"));
    if (lang == "en")
        return "English";
    if (lang == "es")
        return "Spanish";
    if (lang == "it")
        return "Italian";
    if (lang == "fr")
        return "French";
    if (lang == "de")
        return "German";
    if (lang == "ru")
        return "Russian";
    if (lang == "ja")
        return "Japanese";
    if (lang == "zh") {
        // "zh_TW.UTF-8" is traditional, while "zh_CN" and plain "zh" are simplified.
        const bool traditional =
            locale.find("Hant") != std::string::npos || locale.find("_TW") != std::string::npos ||
            locale.find("_HK") != std::string::npos || locale.find("_MO") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    return {};
}

std::string SystemLanguageFromEnvironment() {
    // The usual POSIX order of precedence. The first variable that is set decides, even when its
    // language is unknown: LC_ALL=C gives an empty result without looking at LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && value[0] != '\0') {
            return LanguageOfLocale(value);
        }
    }
    return {};
}

std::string DeviceIdFromPreferences(platform::Preferences& preferences) {
    constexpr const char* kKey = "DeviceId";
    std::string id = preferences.GetString(kKey);
    if (id.empty()) {
        std::random_device random;
        static constexpr char kHex[] = "0123456789abcdef";
        for (int i = 0; i < 32; ++i) {
            // The low four bits pick one of 16 digits, so 32 digits carry 128 random bits.
            id += kHex[random() & 15];
        }
        preferences.SetString(kKey, id);
        // Saved at once, so that later runs find the same id even if this one ends abruptly.
        preferences.Save();
    }
    return id;
}

}  // namespace host
