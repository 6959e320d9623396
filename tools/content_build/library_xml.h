#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model.h"

namespace content {

/// The library's name and timeline; a picture's sprite is named `kelvarin_Mobile_<picture>`.
inline constexpr const char* kFla = "kelvarin";
inline constexpr const char* kTimeline = "Mobile";

/// Everything library.xml holds, in the order it is written.
struct LibraryContent {
    struct Sprite {
        std::string picture;
        std::array<float, 8> vertices;  // the outline's corners, clockwise from the top left
        std::array<float, 8> uv;        // v = 0 at the page's top row
    };
    struct Page {
        std::string file;
        int width = 0, height = 0;
        std::vector<Sprite> sprites;
    };
    struct Clip {
        std::string name, file;
    };

    std::vector<Page> pages;
    std::vector<std::string> pictures;  // the bitmap table
    std::vector<Clip> clips;            // sounds, then music
    std::vector<Symbol> symbols;
};

/// The library document as bytes; the same content always gives the same bytes.
std::string WriteLibrary(const LibraryContent& content);

/// A picture's name in the bitmap table and on the objects that place it. It ends in ".png" so
/// that it never names a symbol: the game draws a placed object as the symbol of that name when
/// there is one, and a symbol is often named after its picture.
std::string BitmapKey(const std::string& picture);

/// A sprite's full name in the atlases.
std::string SpriteName(const std::string& picture);

}  // namespace content
