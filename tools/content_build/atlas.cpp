/*
 * Lays pictures out on atlas pages, draws those pages and encodes them as PNG. Pack works on sizes
 * alone and gives each picture a page and a position; ComposePage then needs the rasters in the
 * same order as those sizes. The packer sees each picture grown by the padding on all sides, while
 * the stored positions point at the picture's own pixels, so the drawing code may write up to
 * kPadding pixels outside them.
 */
#include "atlas.h"

#include <png.h>

#include <stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace content {
namespace {

int RoundUp(int n, int step) {
    // With a step of 16, 17 becomes 32 / 16 * 16 = 32, while 16 becomes 31 / 16 * 16 = 16, so
    // exact multiples stay as they are.
    return (n + step - 1) / step * step;
}

/// Packs `rects` onto one page of `width` by `height`; returns the pixels used a side.
std::pair<int, int> PackPage(std::vector<stbrp_rect>& rects, int width, int height) {
    // One node for each pixel of width lets the packer use exact widths; with fewer it may round
    // them up and waste room.
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    // Starting from 1 keeps the page from being empty: even if nothing is packed the result is one
    // step, 16 by 16.
    int usedWide = 1, usedHigh = 1;
    for (const auto& r : rects) {
        if (r.was_packed) {
            usedWide = std::max(usedWide, r.x + r.w);
            usedHigh = std::max(usedHigh, r.y + r.h);
        }
    }
    return {RoundUp(usedWide, kPageStep), RoundUp(usedHigh, kPageStep)};
}

bool AllPacked(const std::vector<stbrp_rect>& rects) {
    return std::all_of(rects.begin(), rects.end(), [](const stbrp_rect& r) { return r.was_packed != 0; });
}

}  // namespace

bool FitsPage(int width, int height) {
    // The padding takes 4 pixels on each side, so the longest side that fits is 2048 - 8 = 2040.
    return width + 2 * kPadding <= kPageSize && height + 2 * kPadding <= kPageSize;
}

Packing Pack(const std::vector<std::pair<int, int>>& sizes) {
    Packing packing;
    packing.places.resize(sizes.size());
    std::vector<stbrp_rect> left;
    for (size_t i = 0; i < sizes.size(); ++i) {
        stbrp_rect r{};
        // The id is the picture's index in `sizes`. It stays with the rectangle when it is carried
        // over to a later page, where its position in the vector no longer tells which picture it
        // is.
        r.id = static_cast<int>(i);
        r.w = sizes[i].first + 2 * kPadding;
        r.h = sizes[i].second + 2 * kPadding;
        left.push_back(r);
    }
    while (!left.empty()) {
        // The page of least area that holds all that is left, tried at every width; a full page
        // when none does.
        std::vector<stbrp_rect> tried = left;
        std::pair<int, int> best{kPageSize, kPageSize};
        bool holdsAll = false;
        // Every width from 16 to 2048 is tried at full height, and the area compared is that of
        // the part used. The strict comparison keeps the narrower trial when two areas are equal.
        for (int width = kPageStep; width <= kPageSize; width += kPageStep) {
            std::pair<int, int> used = PackPage(tried, width, kPageSize);
            if (AllPacked(tried) &&
                (!holdsAll || int64_t(used.first) * used.second < int64_t(best.first) * best.second)) {
                best = used;
                holdsAll = true;
            }
        }
        if (!holdsAll) {
            best = PackPage(tried, kPageSize, kPageSize);
        } else {
            // `tried` still holds the positions of the last width tried, so the rectangles must be
            // packed again at the chosen size.
            PackPage(tried, best.first, best.second);
        }
        const int page = static_cast<int>(packing.pages.size());
        std::vector<stbrp_rect> next;
        for (const auto& r : tried) {
            if (!r.was_packed) {
                next.push_back(r);
                continue;
            }
            packing.places[r.id] = {page, r.x + kPadding, r.y + kPadding};
        }
        // Nothing was placed on an empty page, so another turn would do the same and the loop
        // would never end.
        if (next.size() == left.size()) {
            throw std::logic_error("a picture does not fit an empty atlas page");
        }
        packing.pages.push_back(best);
        left = std::move(next);
    }
    return packing;
}

Raster ComposePage(const Packing& packing, int page, const std::vector<const Raster*>& rasters) {
    Raster out;
    out.width = packing.pages.at(page).first;
    out.height = packing.pages.at(page).second;
    out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
    auto pixel = [&](int x, int y) { return out.rgba.data() + (static_cast<size_t>(y) * out.width + x) * 4; };
    for (size_t i = 0; i < rasters.size(); ++i) {
        const Placement& at = packing.places[i];
        if (at.page != page) {
            continue;
        }
        const Raster& r = *rasters[i];
        for (int y = 0; y < r.height; ++y) {
            std::memcpy(pixel(at.x, at.y + y), r.rgba.data() + static_cast<size_t>(y) * r.width * 4,
                        static_cast<size_t>(r.width) * 4);
            // The first and last pixel of each row are repeated outwards, inside the room that
            // Pack reserved.
            for (int p = 1; p <= kPadding; ++p) {
                std::memcpy(pixel(at.x - p, at.y + y), pixel(at.x, at.y + y), 4);
                std::memcpy(pixel(at.x + r.width - 1 + p, at.y + y), pixel(at.x + r.width - 1, at.y + y), 4);
            }
        }
        // These rows span the side padding too, so the corners are filled with the corner pixels.
        // That works only once the loop above has extruded the sides of the top and bottom rows.
        size_t rowBytes = static_cast<size_t>(r.width + 2 * kPadding) * 4;
        for (int p = 1; p <= kPadding; ++p) {
            std::memcpy(pixel(at.x - kPadding, at.y - p), pixel(at.x - kPadding, at.y), rowBytes);
            std::memcpy(pixel(at.x - kPadding, at.y + r.height - 1 + p),
                        pixel(at.x - kPadding, at.y + r.height - 1), rowBytes);
        }
    }
    return out;
}

std::string EncodePng(const Raster& raster) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(raster.width);
    image.height = static_cast<png_uint_32>(raster.height);
    image.format = PNG_FORMAT_RGBA;
    // Rows unfiltered and lightly compressed: flat pictures on clear ground inflate several times
    // faster so, for files a fifth larger, and every page is decoded while a player waits.
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The first call has no buffer and only works out the size; the second fills the buffer and
    // sets the size to the bytes written.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, raster.rgba.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode PNG: ") + image.message);
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, raster.rgba.data(), 0, nullptr)) {
        throw std::runtime_error(std::string("cannot encode PNG: ") + image.message);
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace content
