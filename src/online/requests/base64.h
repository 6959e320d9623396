#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace online {

/// Standard base64 (RFC 4648): the "+/" alphabet, "=" padding, no line breaks.
std::string EncodeBase64(std::string_view bytes);
/// The bytes back; none for anything but that canonical form.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace online
