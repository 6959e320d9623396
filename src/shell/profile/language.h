#pragma once

#include <optional>
#include <string_view>

#include "animation/library/fla_loader.h"

namespace shell {

using Language = animation::FLALoader::Language;

/// The language of a stored member name; none for any other text.
std::optional<Language> LanguageFromName(std::string_view name);
/// The language for the device's system language (an English name such as "German" or
/// "ChineseSimplified"); `NumLanguages` when it is none of the nine.
Language LanguageForSystem(std::string_view systemLanguage);

}  // namespace shell
