#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fault.h"

namespace content {

/// Pixels a stage unit unless the picture's root says otherwise with data-scale.
inline constexpr float kDefaultScale = 2.0f;

/// One SVG picture as read from its root element, before rasterising.
struct Picture {
    std::string name;  // the file name without ".svg"
    std::string shown;
    std::string svg;  // the file's bytes
    Where root;       // the line of the root element
    float scale = kDefaultScale;
    double left = 0, top = 0, width = 0, height = 0;  // the viewBox, in stage units
    int pixelsWide = 0, pixelsHigh = 0;
    uint64_t hash = 0;  // of the bytes and the scale: the raster cache's key
};

/// Premultiplied RGBA, rows from the top.
struct Raster {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

/// Reads the root element: the viewBox (or width and height) and data-scale. Faults: not SVG, no
/// size, a scale that is not a positive number.
Picture ReadPicture(const std::string& name, std::string svg, const std::string& shown);

/// Draws the picture's viewBox into pixelsWide x pixelsHigh pixels. Safe to call from several
/// threads at once for different pictures. Faults when librsvg cannot draw it.
Raster Rasterise(const Picture& picture);

}  // namespace content
