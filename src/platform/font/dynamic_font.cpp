/*
 * Draws characters on demand into a distance field atlas and answers layout queries from it.
 * RequestCharacters finds the missing glyphs, has FreeType render their coverage, turns that into
 * fields on several threads and places them, growing or restarting the atlas when it is full.
 * GetCharacterInfo only looks up what was placed, so a text must be requested before it is
 * measured. The glyph map, the atlas packer and the texture pixels describe the same picture and
 * must change together. Whenever atlas coordinates already handed out stop being valid, listeners
 * are told to lay out again.
 */
#include "platform/font/dynamic_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <thread>

#include "platform/font/distance_field.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

bool WantsBold(FontStyle s) {
    return s == FontStyle::Bold || s == FontStyle::BoldItalic;
}
bool WantsItalic(FontStyle s) {
    return s == FontStyle::Italic || s == FontStyle::BoldItalic;
}

// White ink, premultiplied, so the renderer uploads it as it stands: the distance in alpha and
// the same in each colour. 0 is far outside every glyph.
Image BlankAtlas(int side) {
    Image image;
    image.width = image.height = side;
    // The resize zero-fills, which gives the blank value in all four channels.
    image.rgba.resize(size_t(side) * side * 4);
    image.premultiplied = true;
    return image;
}

}  // namespace

DynamicFont::DynamicFont(std::string name, std::vector<FontFaceSource> faces, int size,
                         DynamicFontOptions options)
    : name_(std::move(name)),
      size_(size),
      options_(options),
      atlas_(options.initialAtlasSize, options.initialAtlasSize) {
    // Without a library FaceAt opens nothing: no character is found and the metrics use their
    // fallbacks.
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
    }
    for (auto& source : faces) {
        faces_.push_back(Face{std::move(source)});
    }
    // The texture starts at the same side as atlas_; the two must keep equal sizes, since glyph
    // positions from one index the pixels of the other.
    texture_ = std::make_shared<Texture>("font " + name_, BlankAtlas(options.initialAtlasSize), false);
    material_ = std::make_shared<Material>("font " + name_, Shader::Text, texture_);
    material_->SetFloat("_Spread", float(options.spread));
    material_->SetFloat("_RasterSize", float(options.rasterSize));
}

DynamicFont::~DynamicFont() {
    // Faces go first: FT_Done_FreeType also destroys the faces still open, so releasing them
    // afterwards would touch freed memory.
    for (auto& f : faces_) {
        if (f.face != nullptr) {
            FT_Done_Face(f.face);
        }
    }
    if (library_ != nullptr) {
        FT_Done_FreeType(library_);
    }
}

FT_FaceRec_* DynamicFont::FaceAt(size_t i) const {
    Face& f = faces_[i];
    if (!f.tried && library_ != nullptr) {
        // Marked before the attempt, so a face that fails to open is not tried again for each
        // character.
        f.tried = true;
        FT_Face face = nullptr;
        FT_Error error = 0;
        if (f.source.bytes) {
            // FreeType reads from this buffer for as long as the face lives and does not copy it;
            // the shared pointer in source keeps it alive.
            error = FT_New_Memory_Face(library_, f.source.bytes->data(), FT_Long(f.source.bytes->size()),
                                       f.source.index, &face);
        } else {
            error = FT_New_Face(library_, f.source.path.c_str(), f.source.index, &face);
        }
        // Fixed-size bitmap fonts are turned away, since glyphs must be drawn at rasterSize. The
        // face keeps that pixel size from here on.
        if (error == 0 && (face->face_flags & FT_FACE_FLAG_SCALABLE) != 0 &&
            FT_Set_Pixel_Sizes(face, 0, FT_UInt(options_.rasterSize)) == 0) {
            f.face = face;
        } else if (error == 0) {
            FT_Done_Face(face);
        }
    }
    return f.face;
}

bool DynamicFont::OpenFirstFace() {
    return !faces_.empty() && FaceAt(0) != nullptr;
}

int DynamicFont::OpenedFaceCount() const {
    return int(std::count_if(faces_.begin(), faces_.end(), [](const Face& f) { return f.tried; }));
}

// The order of faces is their priority: the first with a glyph wins. Later faces stay unopened
// until a character is missing from all earlier ones, so a character that none has opens every
// face.
int DynamicFont::FaceFor(char32_t c) const {
    for (size_t i = 0; i < faces_.size(); ++i) {
        FT_Face face = FaceAt(i);
        if (face != nullptr && FT_Get_Char_Index(face, FT_ULong(c)) != 0) {
            return int(i);
        }
    }
    return -1;
}

bool DynamicFont::HasCharacter(char32_t c) const {
    return FaceFor(c) >= 0;
}

// The first face that opens sets the line metrics, so an unusable first face does not spoil them.
FT_FaceRec_* DynamicFont::MetricsFace() const {
    for (size_t i = 0; i < faces_.size(); ++i) {
        if (FT_Face face = FaceAt(i)) {
            return face;
        }
    }
    return nullptr;
}

float DynamicFont::Ascent() const {
    FT_Face face = MetricsFace();
    if (face == nullptr || face->units_per_EM == 0) {
        return 0.8f * float(size_);
    }
    // Font units to pixels: an ascender of 900 in a 1000-unit em at size 60 gives 54.
    return float(face->ascender) * float(size_) / float(face->units_per_EM);
}

float DynamicFont::LineHeight() const {
    FT_Face face = MetricsFace();
    if (face == nullptr || face->units_per_EM == 0) {
        return 1.2f * float(size_);
    }
    return float(face->height) * float(size_) / float(face->units_per_EM);
}

// Glyphs keep their pixel positions, so glyphs_ needs no change, but their texture coordinates
// shrink with the larger side; the caller must therefore report a rebuild.
void DynamicFont::GrowAtlas(Image& pixels, int side) {
    Image bigger = BlankAtlas(side);
    for (int row = 0; row < pixels.height; ++row) {
        // Row by row, because the row length changes: going from 256 to 512, row 1 moves from byte
        // 1024 to byte 2048.
        std::memcpy(bigger.rgba.data() + size_t(row) * side * 4,
                    pixels.rgba.data() + size_t(row) * pixels.width * 4, size_t(pixels.width) * 4);
    }
    pixels = std::move(bigger);
    atlas_.Grow(side, side);
}

bool DynamicFont::Rasterise(char32_t c, FontStyle style, Drawn& out) {
    const int index = FaceFor(c);
    if (index < 0) {
        return false;
    }
    FT_Face face = FaceAt(size_t(index));
    out.c = c;
    // Unhinted outlines: the field is scaled on screen, so snapping to raster pixels would only distort.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, FT_ULong(c)), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) !=
        0) {
        // A glyph that will not load still counts as drawn, blank and with no advance, so it is
        // not attempted again on each request.
        return true;
    }
    FT_GlyphSlot slot = face->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Bold and italic are imitated only when the face itself lacks the style; otherwise they
        // would be applied twice.
        if (WantsBold(style) && (face->style_flags & FT_STYLE_FLAG_BOLD) == 0) {
            FT_GlyphSlot_Embolden(slot);
        }
        if (WantsItalic(style) && (face->style_flags & FT_STYLE_FLAG_ITALIC) == 0) {
            FT_GlyphSlot_Oblique(slot);
        }
    }
    // In 26.6 fixed point, so 1920 means 30 pixels. Read after the styling, which can widen it,
    // and before the return for empty bitmaps, so a space keeps its advance.
    out.glyph.advance = float(slot->advance.x) / 64.0f;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY ||
        slot->bitmap.width == 0 || slot->bitmap.rows == 0) {
        return true;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    const int pad = options_.spread;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    // Rows top-down whichever way FreeType stored them.
    out.coverage.resize(size_t(out.width) * out.height);
    const int stride = std::abs(bitmap.pitch);
    for (int row = 0; row < out.height; ++row) {
        const int source = bitmap.pitch >= 0 ? row : out.height - 1 - row;
        // The slot belongs to the face and the next glyph loaded overwrites it, so the coverage is
        // copied out.
        std::memcpy(out.coverage.data() + size_t(row) * out.width, bitmap.buffer + size_t(source) * stride,
                    size_t(out.width));
    }
    // The box includes the field's margin. With pad 6, left 3, top 40 and a 20 x 40 bitmap, x runs
    // from -3 to 29 and y from -6 to 46: 32 x 52, exactly the field's size, which Place relies on.
    out.glyph.minX = slot->bitmap_left - pad;
    out.glyph.maxX = out.glyph.minX + out.width + 2 * pad;
    out.glyph.maxY = slot->bitmap_top + pad;
    out.glyph.minY = out.glyph.maxY - (out.height + 2 * pad);
    return true;
}

void DynamicFont::DrawFields(std::vector<Drawn>& drawn) const {
    const int pad = options_.spread;
    std::atomic<size_t> next{0};
    auto work = [&drawn, &next, pad] {
        // The shared counter gives each index to one thread, so no two write the same entry.
        // Entries that kept their field from an earlier pass are skipped.
        for (size_t i = next++; i < drawn.size(); i = next++) {
            Drawn& d = drawn[i];
            if (d.field.empty() && !d.coverage.empty()) {
                d.field = DistanceField(d.coverage.data(), d.width, d.height, d.width, pad, float(pad));
            }
        }
    };
    // hardware_concurrency may return 0, hence the max. Seven glyphs give 1 and eight give 2; the
    // calling thread is one of them, so only the second case starts a helper.
    const size_t threads =
        std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), drawn.size() / kGlyphsAThread);
    std::vector<std::thread> helpers;
    for (size_t n = 1; n < threads; ++n) {
        helpers.emplace_back(work);
    }
    work();
    // The helpers use references to locals here, so all must end before the return.
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

bool DynamicFont::Place(const Drawn& d, FontStyle style, Image& pixels) {
    Glyph glyph = d.glyph;
    // A blank glyph takes no atlas room but is still recorded below, so it counts as drawn.
    if (!d.field.empty()) {
        const int w = glyph.maxX - glyph.minX, h = glyph.maxY - glyph.minY;
        if (!atlas_.Insert(w, h, glyph.x, glyph.y)) {
            // Nothing has been recorded yet, so the caller can grow the atlas and try the same
            // glyph again.
            return false;
        }
        for (int row = 0; row < h; ++row) {
            uint8_t* out = pixels.rgba.data() + (size_t(glyph.y + row) * pixels.width + glyph.x) * 4;
            for (int col = 0; col < w; ++col) {
                std::memset(out + size_t(col) * 4, d.field[size_t(row) * w + col], 4);
            }
        }
    }
    glyphs_[{d.c, style}] = glyph;
    return true;
}

void DynamicFont::RequestCharacters(std::string_view text, int /*size*/, FontStyle style) {
    // Most texts ask only for glyphs already drawn: that check decodes in place, allocating nothing.
    bool missing = false;
    for (size_t i = 0; i < text.size() && !missing;) {
        const char32_t c = Utf8Next(text, i);
        // A character that no face has does not count as missing; otherwise it would defeat this
        // shortcut on every call.
        missing = !glyphs_.count({c, style}) && HasCharacter(c);
    }
    if (!missing) {
        return;
    }
    std::u32string wanted;
    for (char32_t c : Utf8Decode(text)) {
        if (wanted.find(c) == std::u32string::npos && !glyphs_.count({c, style}) && HasCharacter(c)) {
            wanted.push_back(c);
        }
    }
    Image* atlasPixels = texture_->PixelsToChange();
    if (wanted.empty() || atlasPixels == nullptr) {
        return;
    }
    // All of this text's characters, so a start-over can put back those already drawn.
    for (char32_t c : Utf8Decode(text)) {
        // Those already drawn are skipped in the first pass and rasterised only if the atlas is
        // cleared.
        if (wanted.find(c) == std::u32string::npos && HasCharacter(c)) {
            wanted.push_back(c);
        }
    }
    Image& pixels = *atlasPixels;
    bool rebuilt = false;
    std::vector<Drawn> drawn;
    // Remembers what is in drawn across both passes, so the second reuses the finished fields and
    // rasterises just the rest.
    std::u32string rasterised;
    for (int pass = 0; pass < 2; ++pass) {
        // The outlines one by one (a face serves one thread), their fields side by side.
        for (char32_t c : wanted) {
            if (glyphs_.count({c, style}) == 0 && rasterised.find(c) == std::u32string::npos) {
                rasterised.push_back(c);
                Drawn d;
                if (Rasterise(c, style, d)) {
                    drawn.push_back(std::move(d));
                }
            }
        }
        DrawFields(drawn);
        bool full = false;
        for (const Drawn& d : drawn) {
            if (glyphs_.count({d.c, style})) {
                continue;
            }
            while (!Place(d, style, pixels)) {
                if (atlas_.Width() >= options_.maxAtlasSize) {
                    full = true;
                    break;
                }
                // Doubles from 256 to 512 and so on; the min stops a limit that is no power-of-two
                // multiple from being overshot.
                GrowAtlas(pixels, std::min(options_.maxAtlasSize, atlas_.Width() * 2));
                rebuilt = true;
            }
            if (full) {
                break;
            }
        }
        if (!full || pass == 1) {
            // On a second overflow this one text needs more than the whole atlas: the rest goes undrawn.
            break;
        }
        // Full at the largest size: start over with only this text's glyphs. The others come back
        // when their texts are laid out again after the notification.
        glyphs_.clear();
        // Map, packer and pixels are emptied together; a glyph left in the map would point at
        // blank or reused pixels.
        atlas_.Clear();
        pixels = BlankAtlas(atlas_.Width());
        rebuilt = true;
    }
    texture_->Modified();
    if (rebuilt) {
        // Comes last, so listeners that query glyphs at once see the finished atlas.
        NotifyRebuilt(this);
    }
}

bool DynamicFont::GetCharacterInfo(char32_t c, CharacterInfo& info, int size, FontStyle style) {
    const auto it = glyphs_.find({c, style});
    if (it == glyphs_.end()) {
        return false;
    }
    const Glyph& g = it->second;
    // At size 30 with a raster size of 60 the scale is 0.5: an edge at -6 becomes -3, and one at
    // 13 rounds from 6.5 to 7. The advance stays unrounded.
    const float scale = float(size) / float(options_.rasterSize);
    info = CharacterInfo();
    info.minX = int(std::lround(float(g.minX) * scale));
    info.minY = int(std::lround(float(g.minY) * scale));
    info.maxX = int(std::lround(float(g.maxX) * scale));
    info.maxY = int(std::lround(float(g.maxY) * scale));
    info.advance = g.advance * scale;
    if (g.maxX > g.minX) {
        // Worked out from the current atlas size on each call, so results kept from before a
        // growth no longer fit.
        const float w = float(atlas_.Width()), h = float(atlas_.Height());
        const float u0 = float(g.x) / w, u1 = float(g.x + g.maxX - g.minX) / w;
        const float v0 = float(g.y) / h, v1 = float(g.y + g.maxY - g.minY) / h;
        // Atlas rows run top-down, so the smaller v is the top edge.
        info.uvTopLeft = {u0, v0};
        info.uvTopRight = {u1, v0};
        info.uvBottomLeft = {u0, v1};
        info.uvBottomRight = {u1, v1};
    }
    return true;
}

}  // namespace platform
