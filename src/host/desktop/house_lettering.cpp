/*
 * Turns strings into white textures with FreeType and caches them by text and pixel size. The
 * constructor opens one main face and one CJK fallback, FaceFor chooses between them letter by
 * letter, and Text walks the string twice, first to measure it and then to draw it. A failed open
 * leaves a null pointer. Without the main face Text returns null, even if the fallback did open.
 */
#include "host/desktop/house_lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/font/system_fonts.h"
#include "platform/text/utf8.h"

namespace host {

namespace {
constexpr int kMargin = 2;  // pixels of clear edge, so that scaled letters end softly
constexpr const char* kFallbackFamily = "Noto Sans CJK JP";
}  // namespace

HouseLettering::HouseLettering() {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        return;
    }
    const auto faces = platform::ListSystemFaces();
    auto face = platform::FindSystemFace(faces, "Comfortaa", "Bold");
    if (!face) {
        face = platform::DefaultSystemFace();
    }
    // A failed open resets the pointer to null, since the later checks and the destructor tell a
    // usable face by that alone.
    if (face && FT_New_Face(library_, face->file.c_str(), face->index, &face_) != 0) {
        face_ = nullptr;
    }
    const auto cjk = platform::FindSystemFace(faces, kFallbackFamily, "Bold");
    if (cjk && FT_New_Face(library_, cjk->file.c_str(), cjk->index, &fallback_) != 0) {
        fallback_ = nullptr;
    }
}

// FreeType gives index 0 for a letter the face lacks. A letter that neither face has stays with
// the main face, which draws its missing-glyph shape. The main face must be open, which Text
// checks first.
FT_FaceRec_* HouseLettering::FaceFor(char32_t letter) const {
    if (fallback_ != nullptr && FT_Get_Char_Index(face_, letter) == 0 &&
        FT_Get_Char_Index(fallback_, letter) != 0) {
        return fallback_;
    }
    return face_;
}

HouseLettering::~HouseLettering() {
    kept_.clear();
    // Faces close before the library, because FT_Done_FreeType also frees any face still open and
    // a later FT_Done_Face would touch freed memory.
    for (FT_FaceRec_* face : {face_, fallback_}) {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
    }
    if (library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}

platform::Texture* HouseLettering::Text(const std::string& text, int pixels) {
    if (face_ == nullptr || text.empty() || pixels <= 0) {
        return nullptr;
    }
    if (auto it = kept_.find(std::pair<std::string_view, int>(text, pixels)); it != kept_.end()) {
        return it->second.get();
    }
    // Clearing destroys textures already handed out, so a returned pointer must be used before
    // further texts are requested, not stored.
    if (kept_.size() >= kKept) {
        kept_.clear();  // a resized window asks for new sizes; the old ones are not drawn again
    }
    const std::u32string letters = platform::Utf8Decode(text);
    int ascent = 0, descent = 0;
    for (FT_FaceRec_* face : {face_, fallback_}) {
        if (face != nullptr) {
            FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
        }
    }
    int width = 0;
    for (char32_t c : letters) {
        FT_FaceRec_* face = FaceFor(c);
        // Metrics are in 1/64 pixel, hence the shift: 1216 becomes 19. The descender is negative
        // below the baseline, so it is negated to give a height.
        ascent = std::max(ascent, static_cast<int>(face->size->metrics.ascender >> 6));
        descent = std::max(descent, static_cast<int>(-(face->size->metrics.descender >> 6)));
        if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) {
            width += static_cast<int>(face->glyph->advance.x >> 6);
        }
    }
    platform::Image image;
    image.width = width + 2 * kMargin;
    image.height = ascent + descent + 2 * kMargin;
    image.rgba.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
    image.premultiplied = true;
    int pen = kMargin;
    for (char32_t c : letters) {
        FT_FaceRec_* face = FaceFor(c);
        if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& b = g->bitmap;
        for (unsigned row = 0; row < b.rows; ++row) {
            for (unsigned col = 0; col < b.width; ++col) {
                const int x = pen + g->bitmap_left + static_cast<int>(col);
                // bitmap_top counts upwards from the baseline: with an ascent of 20 and a top of
                // 15, the first row lands at 2 + 20 - 15 = 7.
                const int y = kMargin + ascent - g->bitmap_top + static_cast<int>(row);
                if (x < 0 || y < 0 || x >= image.width || y >= image.height) {
                    continue;
                }
                const uint8_t a = b.buffer[row * b.pitch + col];
                uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
                // Taking the larger coverage keeps a glyph's empty corner from erasing a neighbour
                // it overlaps.
                const uint8_t v = std::max(p[3], a);
                p[0] = p[1] = p[2] = p[3] = v;
            }
        }
        pen += static_cast<int>(g->advance.x >> 6);
    }
    auto texture = std::make_unique<platform::Texture>("house text " + text, std::move(image), false);
    platform::Texture* made = texture.get();
    kept_[std::make_pair(text, pixels)] = std::move(texture);
    return made;
}

}  // namespace host
