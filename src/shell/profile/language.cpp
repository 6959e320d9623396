/*
 * Turns language names into `Language` values, both for stored names and for the names a device
 * reports; the device lookup handles one special name and leaves the rest to the stored-name
 * lookup.
 */
#include "shell/profile/language.h"

namespace shell {

std::optional<Language> LanguageFromName(std::string_view name) {
    for (int i = 0; i < static_cast<int>(Language::NumLanguages); ++i) {
        const auto language = static_cast<Language>(i);
        if (name == animation::FLALoader::LanguageName(language)) {
            return language;
        }
    }
    // The loop ends before `NumLanguages`, so its name is matched by hand.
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
