#pragma once

#include <string>
#include <utility>
#include <vector>

#include "pictures.h"

namespace content {

/// The largest atlas page, in pixels a side.
inline constexpr int kPageSize = 2048;
/// Pixels of edge copied out around every picture, so that mipmaps do not bleed neighbours in.
inline constexpr int kPadding = 4;
/// Pages are sized to what they hold, in steps of this many pixels a side, so that a page's first
/// few mip levels still halve it exactly.
inline constexpr int kPageStep = 16;

/// Where a picture's own pixels start on its page.
struct Placement {
    int page = 0;
    int x = 0, y = 0;
};

struct Packing {
    std::vector<Placement> places;           // one a picture, in the order given
    std::vector<std::pair<int, int>> pages;  // width, height: multiples of kPageStep, at most kPageSize
};

/// Whether a picture of this many pixels fits on a page with its padding.
bool FitsPage(int width, int height);

/// Packs pictures of these pixel sizes onto as few pages as it can, the last of them no larger than
/// what it holds. Every size must fit a page.
Packing Pack(const std::vector<std::pair<int, int>>& sizes);

/// Draws one page: each picture placed on it, its edges extruded into the padding.
Raster ComposePage(const Packing& packing, int page, const std::vector<const Raster*>& rasters);

/// The page as PNG bytes (8-bit RGBA, the premultiplied values as they are).
std::string EncodePng(const Raster& raster);

}  // namespace content
