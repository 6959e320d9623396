#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace level_server {

/// Standard base64 (RFC 4648): the "+/" alphabet, "=" padding, no line breaks. Levels travel in
/// this form, as the game's client writes and reads them.
std::string Base64Encode(std::string_view bytes);

/// The bytes back; none for anything but the canonical form above (a wrong length, a foreign
/// character, missing or misplaced padding, or padding bits left set).
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace level_server
