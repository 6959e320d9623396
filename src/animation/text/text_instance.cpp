/*
 * Lays a string out as glyph quads and shows it as a mesh on its object. Refresh calls UpdateFla,
 * which looks up the translation, upper-cases it, asks FLALoader for a font and lets RenderText
 * fill the buffers that the mesh then takes. RenderText adds a box quad, then the glyphs line by
 * line with ArrangeLine, then fits and places the whole block. An unchanged time skips all this
 * unless the update flag is set, as SetText does and as Refresh does when a font rebuild disturbs
 * the layout.
 */
#include "animation/text/text_instance.h"

#include <algorithm>
#include <unordered_map>

#include "animation/library/fla_loader.h"
#include "animation/text/platform_text.h"
#include "animation/text/text_format.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/text/utf8.h"

namespace animation::Fla {

namespace {

// Seeds the extents, so coordinates are expected to stay within plus and minus this value.
constexpr float kUnbounded = 100000;

struct StringHash {
    using is_transparent = void;
    // Together with is_transparent and std::equal_to<>, this lets the cache be searched by
    // string_view without building a std::string.
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

/// Texts with their entities decoded and in upper case, kept so that a steady frame makes none.
const std::string& PreparedText(std::string_view text) {
    static std::unordered_map<std::string, std::string, StringHash, std::equal_to<>> cache;
    if (auto found = cache.find(text); found != cache.end()) {
        return found->second;
    }
    // The whole cache is dropped at once when it has grown past the limit. That ends every
    // reference handed out before, so a caller must not prepare another text while it still uses
    // one; plain insertions leave references valid.
    if (cache.size() > 512) {
        cache.clear();
    }
    return cache.emplace(std::string(text), UpperCase(DecodeEntities(text))).first->second;
}

// The w of 0 keeps the translation out of the product; only its x and y are added back. A shift by
// (10, 20, 5) with a box of 100 by 40 gives (60, 40, 0).
glm::vec3 BoxCentre(const glm::mat4& m, float width, float height) {
    return glm::vec3(m[3][0], m[3][1], 0) + glm::vec3(m * glm::vec4(width / 2, height / 2, 0, 0));
}

// Covers vertices a up to but not including b. An empty range leaves min above max, so callers
// must not measure with it.
void Extent(const std::vector<glm::vec3>& vertices, size_t a, size_t b, glm::vec3& min, glm::vec3& max) {
    min = glm::vec3(kUnbounded);
    max = glm::vec3(-kUnbounded);
    for (size_t i = a; i < b; ++i) {
        min = glm::min(min, vertices[i]);
        max = glm::max(max, vertices[i]);
    }
}

/// The ascent offset of the line that starts at `at`: the current size's, raised by its tags'.
float LineAscent(std::string_view text, size_t at, float s, const platform::Font& font) {
    float ascent = s * font.Ascent();
    const float nominal = static_cast<float>(font.FontSize());
    // Looks ahead to the line's end, because the first glyph is placed before later tags are
    // reached. With a font ascent of 8 at nominal size 10, size 20 gives 16, and a tag of size 40
    // raises it to 32. A smaller tag does not lower it.
    for (size_t i = at; i < text.size() && text[i] != '\r'; ++i) {
        if (text[i] == '<') {
            if (auto tag = ParseRunTag(text, i)) {
                ascent = std::max(ascent, font.Ascent() * tag->size / nominal);
                // One less than the tag's length, since the loop adds the last step.
                i += tag->length - 1;
            }
        }
    }
    return ascent;
}

}  // namespace

void TextInstance::AddQuad(const glm::mat4& m, const platform::Color& color, float left, float width,
                           float height, std::vector<glm::vec3>& vertices, std::vector<glm::vec2>& uvs,
                           std::vector<platform::Color>& colors, std::vector<int>& indices) {
    const float l = static_cast<float>(static_cast<int>(left));
    // The sum is cut to a whole number, not the width: left 2.7 and width 10.5 give edges at 2 and
    // 13.
    const float r = static_cast<float>(static_cast<int>(left + width));
    const float h = static_cast<float>(static_cast<int>(height));
    // Taken before the corners are appended, so the indices below point at this quad wherever it
    // lands in the shared list.
    const int q = static_cast<int>(vertices.size());
    vertices.emplace_back(m * glm::vec4(l, 0, 0, 1));
    vertices.emplace_back(m * glm::vec4(r, 0, 0, 1));
    vertices.emplace_back(m * glm::vec4(r, h, 0, 1));
    vertices.emplace_back(m * glm::vec4(l, h, 0, 1));
    for (int i = 0; i < 4; ++i) {
        colors.push_back(color);
    }
    uvs.emplace_back(0, 0);
    uvs.emplace_back(0, kUnbounded);
    uvs.emplace_back(kUnbounded, kUnbounded);
    uvs.emplace_back(kUnbounded, 0);
    for (int i : {q, q + 2, q + 1, q, q + 3, q + 2}) {
        indices.push_back(i);
    }
}

// Shifts one finished line sideways; its height is left alone. A centred line from 0 to 30 in a
// box centred at 50 moves by 35, to 35 up to 65. For an empty line the extents mean nothing, but
// the last loop then moves no vertex.
void TextInstance::ArrangeLine(const glm::mat4& m, int a, int b, std::vector<glm::vec3>& vertices,
                               float /*left*/, float width, float height, std::string_view alignment,
                               const glm::vec3& /*rectMin*/, const glm::vec3& rectMax) {
    glm::vec3 min, max;
    Extent(vertices, a, b, min, max);
    glm::vec3 move(0);
    if (alignment == "center") {
        const glm::vec3 box = BoxCentre(m, width, height);
        const glm::vec3 centre = (min + max) * 0.5f;
        move = glm::vec3(box.x - centre.x, 0, box.z - centre.z);
    } else if (alignment == "right") {
        move = glm::vec3(rectMax.x - max.x, 0, 0);
    } else {
        return;
    }
    for (int i = a; i < b; ++i) {
        vertices[i] += move;
    }
}

void TextInstance::RenderText(const glm::mat4& m, const platform::Color& parentColor,
                              platform::Color localColor, platform::Font& font, std::string_view rawText,
                              float size, float /*top*/, float left, float width, float height,
                              const std::string& alignmentIn, std::vector<glm::vec3>& vertices,
                              std::vector<glm::vec2>& uvs, std::vector<platform::Color>& colors,
                              std::vector<int>& indices) {
    const std::string_view alignment =
        alignmentIn.empty() ? std::string_view("left") : std::string_view(alignmentIn);
    if (alignment != "right") {
        // The left offset counts for right-aligned text only; other alignments start the box at 0.
        left = 0;
    }
    const std::string& text = PreparedText(rawText);
    if (text != rawText) {
        // Decoded entities and case changes may need glyphs the caller did not request.
        font.RequestCharacters(text, FLALoader::kGlyphSize, FLALoader::fontStyle);
    }

    // This transparent quad is the text box itself. It goes in first, so even an empty text has
    // the box's vertices, and its transformed corners give the limits for right alignment and
    // shrinking.
    AddQuad(m, platform::Color::Clear(), left, width, height, vertices, uvs, colors, indices);
    glm::vec3 rectMin, rectMax;
    Extent(vertices, vertices.size() - 4, vertices.size(), rectMin, rectMax);
    // Index of the first glyph vertex. The passes over the block start here so that the box quad
    // stays where it is.
    const size_t g = vertices.size();

    const float nominal = static_cast<float>(font.FontSize());
    float s = size / nominal;
    float ascent = LineAscent(text, 0, s, font);
    glm::vec3 pen(0);
    size_t lineStart = g;
    platform::CharacterInfo info;

    // Each branch moves i by itself: past a whole tag, past one carriage return, or past one UTF-8
    // character.
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (auto tag = ParseRunTag(text, i)) {
                s = tag->size / nominal;
                // A tag's colour replaces the local one and is multiplied by the parent's. Like
                // its size, it holds across line breaks until the next tag.
                localColor = parentColor * platform::Color(tag->r, tag->g, tag->b, tag->a);
                i += tag->length;
                continue;
            }
        }
        if (text[i] == '\r') {
            // The step uses the size in force at the break, so the last tag on the line decides
            // it: a line height of 12 at scale 2 moves the pen by 24.
            pen.y += s * font.LineHeight();
            ArrangeLine(m, static_cast<int>(lineStart), static_cast<int>(vertices.size()), vertices, left,
                        width, height, alignment, rectMin, rectMax);
            pen.x = 0;
            // Measured from the character after the break, with the size carried over from the
            // line before.
            ascent = LineAscent(text, i + 1, s, font);
            lineStart = vertices.size();
            ++i;
            continue;
        }
        const char32_t c = platform::Utf8Next(text, i);
        if (!font.GetCharacterInfo(c, info, FLALoader::kGlyphSize, FLALoader::fontStyle)) {
            continue;  // a glyph the font lacks takes no room
        }
        // The font measures y upwards while the pen's y grows downwards, hence the minus signs.
        const glm::vec2 corners[4] = {{float(info.minX), -float(info.minY)},
                                      {float(info.maxX), -float(info.minY)},
                                      {float(info.maxX), -float(info.maxY)},
                                      {float(info.minX), -float(info.maxY)}};
        const int q = static_cast<int>(vertices.size());
        for (const glm::vec2& corner : corners) {
            const glm::vec3 local = pen + s * glm::vec3(corner, 0);
            vertices.push_back(glm::vec3(m * glm::vec4(local, 1)) + glm::vec3(0, ascent, 0));
            colors.push_back(localColor);
        }
        uvs.push_back(info.uvBottomLeft);
        uvs.push_back(info.uvBottomRight);
        uvs.push_back(info.uvTopRight);
        uvs.push_back(info.uvTopLeft);
        for (int k : {q, q + 2, q + 1, q, q + 3, q + 2}) {
            indices.push_back(k);
        }
        pen.x += s * info.advance;
    }
    ArrangeLine(m, static_cast<int>(lineStart), static_cast<int>(vertices.size()), vertices, left, width,
                height, alignment, rectMin, rectMax);

    // With no glyph drawn the extents would be inverted, so the fitting below must not run.
    if (vertices.size() == g) {
        return;
    }
    // Shrink a block wider than the box; never enlarge one.
    glm::vec3 min, max;
    Extent(vertices, g, vertices.size(), min, max);
    const float blockWidth = max.x - min.x;
    // A block 125 wide in a box 100 wide gives 0.8; one 80 wide keeps 1. The width test avoids
    // dividing by zero.
    const float k = blockWidth > 0 ? std::min(1.0f, (rectMax.x - rectMin.x) / blockWidth) : 1.0f;
    if (k < 1) {
        const glm::vec3 centre = (min + max) * 0.5f;
        // Shrinking keeps the aligned edge in place: left-aligned text from 0 to 125 scaled by 0.8
        // runs from 0 to 100. Height shrinks by the same factor, about the block's middle.
        const float anchorX = alignment == "left" ? min.x : alignment == "right" ? max.x : centre.x;
        const glm::vec3 anchor(anchorX, centre.y, centre.z);
        for (size_t i = g; i < vertices.size(); ++i) {
            vertices[i] = anchor + (vertices[i] - anchor) * k;
        }
    }
    // Measured again because shrinking changed the extents.
    Extent(vertices, g, vertices.size(), min, max);
    const glm::vec3 box = BoxCentre(m, width, height);
    const glm::vec3 centre = (min + max) * 0.5f;
    // Centred text is brought back to the box's middle as one block; other alignments keep their
    // x. The y never changes here, and z follows the box in every case.
    const glm::vec3 move(alignment == "center" ? box.x - centre.x : 0, 0, box.z - centre.z);
    for (size_t i = g; i < vertices.size(); ++i) {
        vertices[i] += move;
    }
}

// ---- The text player

void TextInstance::SetText(const std::string& value) {
    text = value;
    // Cuts the tie to the language table. With the key still set, UpdateFla would replace the new
    // text by the table's entry.
    key.clear();
    lastFrame = -1;
    update = true;
}

std::string TextInstance::LocKitKey() const {
    return MakeLocKitKey(key);
}

void TextInstance::MakeLocal() {
    myMesh.reset();  // a text has no shared data
}

// Drops the mesh components and the mesh the object came with, then has Refresh build its own. The
// renderer pointer is cleared too, since it may refer to the destroyed component.
void TextInstance::Start() {
    if (auto* r = Object().Get<platform::MeshRenderer>()) {
        Object().DestroyComponent(r);
    }
    if (auto* f = Object().Get<platform::MeshFilter>()) {
        Object().DestroyComponent(f);
    }
    renderer.Reset();
    myMesh.reset();
    update = true;
    Refresh();
    renderer = Object().Get<platform::Renderer>();
}

void TextInstance::Refresh() {
    // A missing renderer forces a full layout, as UpdateFla is what creates it.
    if (!renderer) {
        update = true;
    }
    if (update) {
        // Noted before the layout, because requesting glyphs can itself rebuild the font's
        // texture.
        const int rebuilds = FLALoader::fontRebuilds;
        UpdateFla(playing ? playbackTime : firstFrame);
        // A font rebuild during this layout moved its glyphs: lay it out again next frame.
        update = FLALoader::fontRebuilds != rebuilds;
    }
    if (playing) {
        AdvancePlayhead(platform::Time().deltaTime);
        // Costs nothing when the time did not move and no update is due, because UpdateFla returns
        // early.
        UpdateFla(playbackTime);
    }
}

void TextInstance::UpdateFla(float time) {
    if (playing) {
        time = playbackTime;
    }
    if (!update && time == lastFrame) {
        return;
    }
    lastFrame = time;
    auto* meshRenderer = Object().Get<platform::MeshRenderer>();
    if (meshRenderer == nullptr) {
        meshRenderer = &Object().Add<platform::MeshRenderer>();
    }
    renderer = meshRenderer;
    auto* filter = Object().Get<platform::MeshFilter>();
    if (filter == nullptr) {
        filter = &Object().Add<platform::MeshFilter>();
    }
    // While the key is set, the table's entry wins over the stored text. The key is kept, so a
    // later language finds its own entry; without a match the text stays.
    if (!key.empty() && FLALoader::keyValues) {
        if (auto found = FLALoader::keyValues->find(LocKitKey()); found != FLALoader::keyValues->end()) {
            text = found->second;
        }
    }
    if (!text.empty()) {
        // Done before the font is chosen, so that the font is tested against the characters that
        // will be drawn.
        text = UpperCase(text);
    }
    std::shared_ptr<platform::Font> drawFont = FLALoader::GetFontForText(font, text);
    // RenderText only appends, so the buffers have to be emptied first.
    ResetBuffers();
    if (drawFont) {
        UseMaterial(drawFont->GetMaterial());
        // White as the parent colour leaves the colours of run tags unchanged, and the identity
        // matrix keeps the layout in the object's own space.
        RenderText(glm::mat4(1.0f), platform::Color::White(), instanceColor, *drawFont, text, size, 0, left,
                   width, height, alignment, vertices, uvs, colors, submeshes[0].indices);
    }
    if (!myMesh) {
        myMesh = std::make_shared<platform::Mesh>();
    }
    filter->mesh = myMesh;
    // Cleared before refilling, since triangles of a longer text could point past the new, shorter
    // vertex list. This runs without a font too, so old glyphs do not linger.
    myMesh->Clear();
    myMesh->SetVertices(vertices);
    myMesh->SetUVs(uvs);
    myMesh->SetColors(colors);
    if (submeshIdx > 0) {
        myMesh->SetTriangles(submeshes[0].indices, 0);
    } else {
        myMesh->SetTriangles(nullptr, 0, 0);
    }
    if (drawFont) {
        meshRenderer->SetMaterial(drawFont->GetMaterial());
    }
    // Set on every rebuild, because the renderer may have been added just now.
    meshRenderer->sortingOrder = renderOrder;
}

}  // namespace animation::Fla
