#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/font/glyph_atlas.h"
#include "platform/text/font.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace platform {

/// How glyphs are drawn into the atlas. The defaults serve the game's one text size.
struct DynamicFontOptions {
    /// Glyphs are rasterised at this many pixels an em whatever size is asked for; other sizes
    /// scale the boxes, which the distance field allows.
    int rasterSize = 60;
    /// Reach of the distance field beyond the outline, in raster pixels.
    int spread = 6;
    int initialAtlasSize = 256;
    /// The atlas doubles up to this side; when that is full it starts over.
    int maxAtlasSize = 4096;
};

/// Where one face's glyphs come from: a font file's bytes, or a file opened when first needed.
struct FontFaceSource {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    std::string path;
    int index = 0;
};

/// The font behind `Font`: FreeType faces opened lazily, in order, and one growable distance field
/// atlas shared by all of them.
class DynamicFont final : public Font {
public:
    DynamicFont(std::string name, std::vector<FontFaceSource> faces, int size,
                DynamicFontOptions options = {});
    ~DynamicFont() override;
    DynamicFont(const DynamicFont&) = delete;
    DynamicFont& operator=(const DynamicFont&) = delete;

    /// Opens the first face now; false when it is no font.
    bool OpenFirstFace();

    const std::string& Name() const override { return name_; }
    bool HasCharacter(char32_t c) const override;
    void RequestCharacters(std::string_view text, int size, FontStyle style) override;
    bool GetCharacterInfo(char32_t c, CharacterInfo& info, int size, FontStyle style) override;
    float Ascent() const override;
    float LineHeight() const override;
    int FontSize() const override { return size_; }
    const std::shared_ptr<Material>& GetMaterial() const override { return material_; }

    /// How many faces have been opened so far (whether or not they could be).
    int OpenedFaceCount() const;
    int AtlasWidth() const { return atlas_.Width(); }

private:
    struct Face {
        FontFaceSource source;
        FT_FaceRec_* face = nullptr;
        bool tried = false;
    };
    // A glyph at the raster size: its box on the line and its place in the atlas pixels.
    struct Glyph {
        int minX = 0, minY = 0, maxX = 0, maxY = 0;
        float advance = 0;
        int x = 0, y = 0;  ///< atlas pixel of the box's top-left corner; unused when the box is empty
    };
    using Key = std::pair<char32_t, FontStyle>;

    FT_FaceRec_* FaceAt(size_t i) const;
    int FaceFor(char32_t c) const;
    FT_FaceRec_* MetricsFace() const;
    /// A glyph drawn at the raster size and not yet placed in the atlas: its coverage, width by
    /// height, then its distance field, padded by the spread on every side.
    struct Drawn {
        char32_t c = 0;
        Glyph glyph;
        int width = 0, height = 0;
        std::vector<uint8_t> coverage;
        std::vector<uint8_t> field;
    };
    /// Fewer glyphs than this a thread would cost more to start threads for than they save.
    static constexpr size_t kGlyphsAThread = 4;
    /// The glyph's outline drawn by its face; false when no face has the character.
    bool Rasterise(char32_t c, FontStyle style, Drawn& out);
    /// The distance fields of those that have none yet, on as many threads as pay.
    void DrawFields(std::vector<Drawn>& drawn) const;
    /// Puts the glyph into the atlas and `pixels`; false when the atlas has no room left.
    bool Place(const Drawn& d, FontStyle style, Image& pixels);
    void GrowAtlas(Image& pixels, int side);

    std::string name_;
    int size_;
    DynamicFontOptions options_;
    FT_LibraryRec_* library_ = nullptr;
    mutable std::vector<Face> faces_;
    GlyphAtlas atlas_;
    std::map<Key, Glyph> glyphs_;
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Material> material_;
};

}  // namespace platform
