#pragma once

#include <optional>
#include <string_view>

namespace shell {

/// The game's languages, in the order of the language table's columns; `NumLanguages` means none
/// chosen. The animation loader keeps the same list, member for member.
enum class Language {
    English,
    Spanish,
    Italian,
    French,
    German,
    ChineseTraditional,
    ChineseSimplified,
    Russian,
    Japanese,
    NumLanguages,
};

/// The member name, as the profile stores it.
const char* LanguageName(Language language);
/// The language of a stored member name; none for any other text.
std::optional<Language> LanguageFromName(std::string_view name);
/// The language for the device's system language (an English name such as "German" or
/// "ChineseSimplified"); `NumLanguages` when it is none of the nine.
Language LanguageForSystem(std::string_view systemLanguage);

}  // namespace shell
