/*
 * Turns RGBA pixels into PNG bytes in memory. EncodePng works on a copy of the pixels, undoes
 * premultiplied alpha there, and lets libpng deliver its output through Append into a vector. An
 * error inside libpng jumps back to the setjmp, which frees its structures and returns an empty
 * result.
 */
#include "host/common/png_write.h"

#include <png.h>

#include <algorithm>

namespace host {

namespace {
void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}
// Given no flush function, libpng would use its default, which treats the io pointer as a FILE.
void NoFlush(png_structp) {}
}  // namespace

std::vector<uint8_t> EncodePng(const platform::Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        return {};
    }
    std::vector<uint8_t> pixels(image.rgba.begin(),
                                image.rgba.begin() + size_t(image.width) * image.height * 4);
    if (image.premultiplied) {
        for (size_t i = 0; i < pixels.size(); i += 4) {
            const unsigned a = pixels[i + 3];
            // Alpha 0 would divide by zero, and 255 changes nothing.
            if (a != 0 && a != 255) {
                for (int k = 0; k < 3; ++k) {
                    // Adding a / 2 rounds to nearest: 64 at alpha 128 gives 16384 / 128 = 128. A
                    // colour above its alpha, such as 200 at 100, gives 510 and is capped at 255.
                    pixels[i + k] = static_cast<uint8_t>(std::min(255u, (pixels[i + k] * 255u + a / 2) / a));
                }
            }
        }
    }
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // Built before setjmp, like out and pixels, because a longjmp runs no destructors for objects
    // made after it.
    std::vector<png_bytep> rows(image.height);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    for (int y = 0; y < image.height; ++y) {
        rows[y] = pixels.data() + size_t(y) * image.width * 4;
    }
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace host
