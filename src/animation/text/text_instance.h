#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "animation/player/symbol_instance.h"
#include "platform/text/font.h"

namespace animation::Fla {

/// A player of one localised text of an expanded tree; also the layout every text is drawn with.
/// Lines break only at carriage returns; a line block wider than its box shrinks to fit.
class TextInstance : public SymbolInstance {
    KEL_COMPONENT(TextInstance)
public:
    std::shared_ptr<platform::Font> font;
    std::string text;
    float size = 0;
    float top = 0, left = 0, width = 0, height = 0;
    std::string alignment;
    std::string key;  ///< the identifier its table key is made from; empty once code set the text

    using SymbolInstance::SetText;
    /// Replaces the text for good: the language table no longer replaces it.
    void SetText(const std::string& value);
    const std::string& Text() const { return text; }
    std::string LocKitKey() const;

    /// Lays a text out into the buffers, its triangles into `indices`. `m` is already at the
    /// box's top (and, unless right-aligned, its left edge); `top` is not used.
    static void RenderText(const glm::mat4& m, const platform::Color& parentColor, platform::Color localColor,
                           platform::Font& font, std::string_view text, float size, float top, float left,
                           float width, float height, const std::string& alignment,
                           std::vector<glm::vec3>& vertices, std::vector<glm::vec2>& uvs,
                           std::vector<platform::Color>& colors, std::vector<int>& indices);
    /// The invisible quad of the box, so that the drawn bounds cover all of it.
    static void AddQuad(const glm::mat4& m, const platform::Color& color, float left, float width,
                        float height, std::vector<glm::vec3>& vertices, std::vector<glm::vec2>& uvs,
                        std::vector<platform::Color>& colors, std::vector<int>& indices);
    /// Aligns the vertices a to b - 1 of one line.
    static void ArrangeLine(const glm::mat4& m, int a, int b, std::vector<glm::vec3>& vertices, float left,
                            float width, float height, std::string_view alignment, const glm::vec3& rectMin,
                            const glm::vec3& rectMax);

    void MakeLocal() override;
    void Refresh() override;
    void UpdateFla(float time) override;
    void Start() override;
};

}  // namespace animation::Fla
