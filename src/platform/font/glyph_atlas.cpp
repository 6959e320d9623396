/*
 * Packs glyph boxes into shelves, rows that fill from left to right and stack from the top, each
 * as high as the box that opened it.
 */
#include "platform/font/glyph_atlas.h"

namespace platform {
namespace {

constexpr int kGap = 1;

}  // namespace

bool GlyphAtlas::Insert(int w, int h, int& x, int& y) {
    if (w <= 0 || h <= 0 || w + kGap > width_ || h + kGap > height_) {
        return false;
    }
    // The lowest shelf that takes the box without wasting most of its height.
    Shelf* best = nullptr;
    for (auto& s : shelves_) {
        if (s.height >= h && s.x + w + kGap <= width_ && (best == nullptr || s.height < best->height)) {
            best = &s;
        }
    }
    // A box 10 high goes straight into a shelf up to 20 high; a taller shelf serves only once no
    // new one fits below.
    if (best != nullptr && best->height <= h * 2) {
        x = best->x;
        y = best->y;
        best->x += w + kGap;
        return true;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height + kGap;
    if (top + h + kGap > height_) {
        if (best != nullptr) {
            x = best->x;
            y = best->y;
            best->x += w + kGap;
            return true;
        }
        return false;
    }
    shelves_.push_back({top, h, w + kGap});
    x = 0;
    y = top;
    return true;
}

// Only the limits change: on a wider texture the open shelves gain room at their right ends.
void GlyphAtlas::Grow(int width, int height) {
    width_ = width;
    height_ = height;
}

}  // namespace platform
