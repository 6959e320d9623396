/*
 * Reads an SVG picture's size and scale from its root element and draws it into premultiplied RGBA
 * pixels. ReadPicture parses the XML with pugixml, fixes the pixel size and computes the hash;
 * Rasterise then takes the finished Picture and has librsvg draw its bytes on a cairo surface.
 * Both report faults at a line of the SVG. Rasterise keeps what it changes in local variables.
 */
#include "pictures.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include "files.h"

namespace content {
namespace {

/// Bumped whenever rasters come out differently for the same file, so old caches are not reused.
constexpr std::string_view kRasterVersion = "raster-1";

// Accepts one finite number with optional spaces around it and an optional "px", so " 12.5px "
// gives 12.5. The whole text must be used up: "", "12%" and "inf" fail. On failure out may already
// have been changed, as "12%" stores 12 before it is refused.
template <typename Number>
bool ParseNumber(std::string_view s, Number& out) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    if (s.size() > 2 && s.substr(s.size() - 2) == "px") {
        s.remove_suffix(2);
    }
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

int LineOf(const std::string& text, ptrdiff_t offset) {
    int line = 1;
    for (ptrdiff_t i = 0; i < offset && i < static_cast<ptrdiff_t>(text.size()); ++i) {
        line += text[i] == '\n';
    }
    return line;
}

}  // namespace

Picture ReadPicture(const std::string& name, std::string svg, const std::string& shown) {
    Picture p;
    p.name = name;
    p.shown = shown;
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(svg.data(), svg.size(), pugi::parse_default);
    if (!parsed) {
        throw Fault({shown, LineOf(svg, parsed.offset)}, std::string("bad SVG: ") + parsed.description());
    }
    pugi::xml_node root = doc.document_element();
    p.root = {shown, LineOf(svg, root.offset_debug())};
    if (std::strcmp(root.name(), "svg") != 0) {
        throw Fault(p.root, "the root element of a picture must be <svg>");
    }
    if (auto viewBox = root.attribute("viewBox")) {
        std::string text = viewBox.value();
        for (char& c : text) {
            c = c == ',' ? ' ' : c;
        }
        std::istringstream in(text);
        std::string part[4];
        in >> part[0] >> part[1] >> part[2] >> part[3];
        if (!ParseNumber(part[0], p.left) || !ParseNumber(part[1], p.top) || !ParseNumber(part[2], p.width) ||
            !ParseNumber(part[3], p.height)) {
            throw Fault(p.root, "cannot read viewBox=\"" + std::string(viewBox.value()) + "\"");
        }
    } else if (!ParseNumber(root.attribute("width").value(), p.width) ||
               !ParseNumber(root.attribute("height").value(), p.height)) {
        throw Fault(p.root, "a picture needs a viewBox (its outline in stage units)");
    }
    if (p.width <= 0 || p.height <= 0) {
        throw Fault(p.root, "the picture's viewBox is empty");
    }
    if (auto scale = root.attribute("data-scale")) {
        if (!ParseNumber(scale.value(), p.scale) || p.scale <= 0) {
            throw Fault(p.root,
                        "data-scale must be a number above 0, not \"" + std::string(scale.value()) + "\"");
        }
    }
    // A part of a pixel rounds up, but the small allowance absorbs float error. With scale 1.1 a
    // width of 100 comes to about 110.000002, which must give 110 pixels and not 111. The lower
    // bound keeps a tiny picture at one pixel.
    p.pixelsWide = std::max(1, static_cast<int>(std::ceil(p.width * p.scale - 1e-3)));
    p.pixelsHigh = std::max(1, static_cast<int>(std::ceil(p.height * p.scale - 1e-3)));
    char scaleText[32];
    auto end = std::to_chars(scaleText, scaleText + sizeof scaleText, p.scale).ptr;
    // Chains the file's bytes, the raster version and the scale. The scale is hashed although
    // data-scale is in the bytes, because a change of kDefaultScale alters the raster without
    // touching the file.
    p.hash = Hash(std::string_view(scaleText, end - scaleText), Hash(kRasterVersion, Hash(svg)));
    // Moved last, since the line numbers and the hash above still need the text.
    p.svg = std::move(svg);
    return p;
}

Raster Rasterise(const Picture& picture) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()),
                                                   picture.svg.size(), &error);
    // Builds the message before freeing the error that holds part of it, releases the handle and
    // throws, so it does not return. It captures by reference and sees the current error and
    // handle.
    auto fail = [&](const char* what) {
        std::string message = std::string(what) + (error ? std::string(": ") + error->message : "");
        if (error) {
            g_error_free(error);
        }
        if (handle) {
            g_object_unref(handle);
        }
        throw Fault(picture.root, message);
    };
    if (!handle) {
        fail("librsvg cannot read the picture");
    }
    Raster raster;
    raster.width = picture.pixelsWide;
    raster.height = picture.pixelsHigh;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.width, raster.height);
    cairo_t* cr = cairo_create(surface);
    // The viewport is the viewBox at the picture's scale; the last pixel may be partly covered.
    RsvgRectangle viewport{0, 0, picture.width * picture.scale, picture.height * picture.scale};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixels are read directly from memory.
    cairo_surface_flush(surface);
    if (!drawn) {
        // The surface is released here because fail knows only of the handle and the error.
        cairo_surface_destroy(surface);
        fail("librsvg cannot draw the picture");
    }
    g_object_unref(handle);
    handle = nullptr;

    // Cairo keeps premultiplied 0xAARRGGBB words; the atlas wants R, G, B, A bytes.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    raster.rgba.resize(static_cast<size_t>(raster.width) * raster.height * 4);
    for (int y = 0; y < raster.height; ++y) {
        // Rows are stride bytes apart, which may be more than width times 4, whereas the output
        // rows are packed tightly.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        uint8_t* out = raster.rgba.data() + static_cast<size_t>(y) * raster.width * 4;
        for (int x = 0; x < raster.width; ++x) {
            uint32_t px = row[x];
            // Shifting the word's value works on either byte order: 0x80402010 becomes the bytes
            // 40 20 10 80 in hex.
            out[4 * x + 0] = static_cast<uint8_t>(px >> 16);
            out[4 * x + 1] = static_cast<uint8_t>(px >> 8);
            out[4 * x + 2] = static_cast<uint8_t>(px);
            out[4 * x + 3] = static_cast<uint8_t>(px >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return raster;
}

}  // namespace content
