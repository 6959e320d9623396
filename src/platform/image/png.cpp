/*
 * Converts between PNG bytes and RGBA images through libpng's simplified API. Both directions
 * start from a zeroed png_image that carries the version and free it on each way out once libpng
 * has worked on it. What libpng reports as an error comes back as text. Alpha is multiplied in
 * after decoding and divided out before encoding, since PNG stores straight colour.
 */
#include "platform/image/png.h"

#include <png.h>

#include <cstring>

#include "platform/text/format.h"

namespace platform {
namespace {

// Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
uint8_t Premultiply(uint8_t c, uint8_t a) {
    return static_cast<uint8_t>((c * a + 127) / 255);
}

// Undoes Premultiply up to rounding: 100 at alpha 128 gives 25564 / 128 = 199, where 200 went in.
// A colour above its alpha would pass 255 and is capped; at alpha 0 the colour is lost and black
// stands in.
uint8_t Unpremultiply(uint8_t c, uint8_t a) {
    if (a == 0) {
        return 0;
    }
    const int v = (c * 255 + a / 2) / a;
    return static_cast<uint8_t>(v > 255 ? 255 : v);
}

PngDecodeResult Refuse(std::string reason) {
    PngDecodeResult r;
    r.error = std::move(reason);
    return r;
}

}  // namespace

PngDecodeResult DecodePng(const uint8_t* data, size_t size, bool premultiply, const PngLimits& limits) {
    if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        return Refuse("not a PNG file");
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) {
        std::string reason = Format("damaged PNG file: {0}", png.message);
        png_image_free(&png);
        return Refuse(std::move(reason));
    }
    // Only the header has been read here, so an oversized picture is turned down before its pixels
    // take memory. With the default limits 8192 x 4096 just passes, while 8192 x 8192 fails on the
    // pixel count.
    if (png.width == 0 || png.height == 0 || png.width > static_cast<png_uint_32>(limits.maxSide) ||
        png.height > static_cast<png_uint_32>(limits.maxSide) ||
        size_t{png.width} * png.height > limits.maxPixels) {
        const std::string reason =
            Format("a {0} x {1} picture is larger than allowed", png.width, png.height);
        png_image_free(&png);
        return Refuse(reason);
    }
    // Asking for RGBA makes libpng convert palette, grey and 16-bit pictures, so four bytes a
    // pixel hold from here on.
    png.format = PNG_FORMAT_RGBA;
    PngDecodeResult out;
    out.image.width = static_cast<int>(png.width);
    out.image.height = static_cast<int>(png.height);
    out.image.rgba.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, out.image.rgba.data(), 0, nullptr)) {
        std::string reason = Format("damaged PNG file: {0}", png.message);
        png_image_free(&png);
        return Refuse(std::move(reason));
    }
    png_image_free(&png);
    if (premultiply) {
        auto& p = out.image.rgba;
        for (size_t i = 0; i + 3 < p.size(); i += 4) {
            p[i] = Premultiply(p[i], p[i + 3]);
            p[i + 1] = Premultiply(p[i + 1], p[i + 3]);
            p[i + 2] = Premultiply(p[i + 2], p[i + 3]);
        }
        out.image.premultiplied = true;
    }
    return out;
}

std::vector<uint8_t> EncodePng(const Image& image, std::string* error) {
    auto fail = [&](std::string reason) {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::vector<uint8_t>();
    };
    // libpng gets a bare pointer without a length, so the buffer has to match the size before it
    // is read.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != size_t(image.width) * size_t(image.height) * 4) {
        return fail("the image's pixels do not match its size");
    }
    const std::vector<uint8_t>* pixels = &image.rgba;
    std::vector<uint8_t> straight;
    // The division works on a copy, as the caller's image must not change; straight pixels are
    // passed on uncopied.
    if (image.premultiplied) {
        straight = image.rgba;
        for (size_t i = 0; i + 3 < straight.size(); i += 4) {
            for (int k = 0; k < 3; ++k) {
                straight[i + k] = Unpremultiply(straight[i + k], straight[i + 3]);
            }
        }
        pixels = &straight;
    }
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer this call works out the size needed; the second one writes the bytes.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, pixels->data(), 0, nullptr)) {
        std::string reason = Format("PNG encoding failed: {0}", png.message);
        png_image_free(&png);
        return fail(std::move(reason));
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, pixels->data(), 0, nullptr)) {
        std::string reason = Format("PNG encoding failed: {0}", png.message);
        png_image_free(&png);
        return fail(std::move(reason));
    }
    png_image_free(&png);
    out.resize(size);
    return out;
}

}  // namespace platform
