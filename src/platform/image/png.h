#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

/// Bounds on a picture to decode, so that a small damaged file cannot ask for gigabytes.
struct PngLimits {
    int maxSide = 16384;
    size_t maxPixels = size_t{1} << 25;
};

struct PngDecodeResult {
    Image image;
    /// Why the bytes are no picture; empty on success.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// Decodes PNG bytes of any colour type into RGBA8, rows from the top; with `premultiply` the
/// colours come multiplied by alpha. Damaged or truncated files are refused with the reason.
PngDecodeResult DecodePng(const uint8_t* data, size_t size, bool premultiply = false,
                          const PngLimits& limits = {});
inline PngDecodeResult DecodePng(const std::vector<uint8_t>& bytes, bool premultiply = false,
                                 const PngLimits& limits = {}) {
    return DecodePng(bytes.data(), bytes.size(), premultiply, limits);
}

/// Encodes an image as an RGBA PNG (straight alpha, as the format has it); empty when the image
/// is malformed (its pixel count does not match its size) or encoding fails.
std::vector<uint8_t> EncodePng(const Image& image, std::string* error = nullptr);

}  // namespace platform
