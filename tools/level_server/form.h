#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace level_server {

/// The fields of an url-encoded form body, decoded. A field given twice, a broken "%" escape or a
/// field without "=" makes the whole body malformed: the server does not guess which was meant.
using Form = std::map<std::string, std::string, std::less<>>;

std::optional<Form> ParseForm(std::string_view body);

}  // namespace level_server
