#pragma once

#include <vector>

namespace platform {

/// Finds room for glyph boxes in a texture, shelf by shelf from the top. Growing keeps every box
/// where it was, so the pixels can be copied across unchanged.
class GlyphAtlas {
public:
    GlyphAtlas(int width, int height) : width_(width), height_(height) {}

    /// Places a `w` x `h` box, keeping a pixel of gap to its neighbours; false when it does not fit.
    bool Insert(int w, int h, int& x, int& y);
    void Grow(int width, int height);
    /// Forgets every box.
    void Clear() { shelves_.clear(); }

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    struct Shelf {
        int y, height, x;
    };
    std::vector<Shelf> shelves_;
    int width_;
    int height_;
};

}  // namespace platform
