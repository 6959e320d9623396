#pragma once

#include <cstdint>
#include <vector>

namespace platform {

/// Turns a coverage bitmap (0 empty to 255 full, `width` x `height`, `pitch` bytes a row) into a
/// signed distance field with `pad` pixels of margin on every side, so the result is
/// (width + 2 pad) x (height + 2 pad). A pixel holds 255 x clamp(0.5 + d / (2 spread)), d being its
/// distance in pixels to the outline, positive inside: 128 lies on the edge, 255 is `spread` or more
/// inside, 0 is `spread` or more outside. Partly covered pixels place the edge within the pixel; a
/// hard edge between a full and an empty pixel lies halfway, each of them reading a pixel from it.
std::vector<uint8_t> DistanceField(const uint8_t* coverage, int width, int height, int pitch, int pad,
                                   float spread);

}  // namespace platform
