#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"

namespace platform {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

/// Where one glyph lies in the font's texture and how it sits on the line, at the size requested.
/// Boxes are in pixels at that size, y up from the baseline.
struct CharacterInfo {
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    float advance = 0;
    glm::vec2 uvBottomLeft{0}, uvBottomRight{0}, uvTopRight{0}, uvTopLeft{0};
};

/// A font whose glyphs are drawn into its texture on demand, as distance fields so that they stay
/// sharp at every scale. A font made from several faces draws each character with the first face
/// that has it, opening a face only once the faces before it lack a character. When the texture
/// must grow or start over to make room, every glyph moves and the rebuilt notification goes out
/// after the request; whoever drew text then lays it out again.
///
/// The texture: glyphs are rasterised at 60 pixels an em (whatever size is requested; other sizes
/// scale the boxes) and stored as signed distances in the alpha channel, red, green and blue being
/// 1. alpha = clamp(0.5 + d / (2 x spread)), d the distance to the outline in raster pixels,
/// positive inside, spread = 6: 0.5 is the edge, 1 is 6 pixels or more inside, 0 is 6 pixels or
/// more outside. A glyph's box and texture coordinates include that 6-pixel margin. The material
/// carries `_Spread` (6) and `_RasterSize` (60); a shader keeps the edge sharp at any scale with
/// coverage = smoothstep(0.5 - w, 0.5 + w, alpha), w = fwidth(alpha) (about 0.7 of it looks best).
/// Texture coordinates have v = 0 at the top row. No mipmaps.
///
/// Styles: a face that is not bold itself is emboldened for Bold and BoldItalic, one that is not
/// italic is slanted for Italic and BoldItalic; each style's glyphs are drawn separately.
class Font {
public:
    using RebuiltCallback = std::function<void(Font*)>;

    /// A font from font files' bytes, first face preferred; none when the first is no font.
    static std::shared_ptr<Font> FromData(std::string name, std::vector<std::vector<uint8_t>> faces,
                                          int size);
    /// A font from the operating system's fonts, first name preferred. A name is a family ("Noto Sans
    /// CJK JP", its most regular face) or a face's full name ("Noto Sans CJK JP Bold"); names not
    /// installed are left out, and when none is, the system's sans-serif face serves. None only
    /// when the system has no font at all.
    static std::shared_ptr<Font> CreateDynamicFontFromOSFont(const std::vector<std::string>& names, int size);
    /// The names of the installed scalable fonts, families and full face names alike, each once,
    /// in byte order. Any of them can be given to `CreateDynamicFontFromOSFont`.
    static std::vector<std::string> GetOSInstalledFontNames();
    /// The file of the installed face of `family` in `style` (such as "Bold"; empty for the most
    /// regular face); empty when there is none.
    static std::string FindSystemFontFile(const std::string& family, const std::string& style);
    /// Subscribes to texture rebuilds of every font; the id unsubscribes.
    static int AddRebuiltCallback(RebuiltCallback callback);
    static void RemoveRebuiltCallback(int id);

    virtual ~Font() = default;
    virtual const std::string& Name() const = 0;
    virtual bool HasCharacter(char32_t c) const = 0;
    /// Makes sure the glyphs of `text` (UTF-8) are in the texture at `size`.
    virtual void RequestCharacters(std::string_view text, int size, FontStyle style) = 0;
    /// The glyph of `c` at `size` when it has been requested and the font has it.
    virtual bool GetCharacterInfo(char32_t c, CharacterInfo& info, int size, FontStyle style) = 0;
    /// Distances from the baseline, in pixels at the nominal size.
    virtual float Ascent() const = 0;
    virtual float LineHeight() const = 0;
    virtual int FontSize() const = 0;
    virtual const std::shared_ptr<Material>& GetMaterial() const = 0;

protected:
    static void NotifyRebuilt(Font* font);
};

}  // namespace platform
