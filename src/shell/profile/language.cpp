#include "shell/profile/language.h"

#include <array>

namespace shell {

namespace {

constexpr std::array<const char*, static_cast<size_t>(Language::NumLanguages)> kNames = {
    "English",           "Spanish", "Italian",  "French", "German", "ChineseTraditional",
    "ChineseSimplified", "Russian", "Japanese",
};

}  // namespace

const char* LanguageName(Language language) {
    const auto i = static_cast<size_t>(language);
    return i < kNames.size() ? kNames[i] : "NumLanguages";
}

std::optional<Language> LanguageFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            return static_cast<Language>(i);
        }
    }
    if (name == "NumLanguages") {
        return Language::NumLanguages;
    }
    return std::nullopt;
}

Language LanguageForSystem(std::string_view systemLanguage) {
    if (systemLanguage == "Chinese") {
        return Language::ChineseSimplified;
    }
    const auto known = LanguageFromName(systemLanguage);
    return known.value_or(Language::NumLanguages);
}

}  // namespace shell
