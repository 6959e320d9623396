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
/// that has it. When the texture must be rebuilt to make room, every glyph moves and the
/// rebuilt notification goes out; whoever drew text then lays it out again.
class Font {
public:
    using RebuiltCallback = std::function<void(Font*)>;

    /// A font from font files' bytes, first face preferred.
    static std::shared_ptr<Font> FromData(std::string name, std::vector<std::vector<uint8_t>> faces,
                                          int size);
    /// A font from the operating system's fonts, by family names, first name preferred.
    static std::shared_ptr<Font> CreateDynamicFontFromOSFont(const std::vector<std::string>& names, int size);
    /// The family names of the installed fonts.
    static std::vector<std::string> GetOSInstalledFontNames();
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
