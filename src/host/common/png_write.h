#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/texture.h"

namespace host {

/// A picture as PNG bytes, with straight alpha (premultiplied pixels are divided out first).
/// Empty when the picture is empty or the encoder fails.
std::vector<uint8_t> EncodePng(const platform::Image& image);

}  // namespace host
