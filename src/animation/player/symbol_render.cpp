// Flattening a symbol tree into the shared buffers, and copying them into the sub-mesh renderers.

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "animation/doors/frame_sounds.h"
#include "animation/library/fla_loader.h"
#include "animation/player/symbol_instance.h"
#include "animation/player/symbol_instance_delegate.h"
#include "animation/stage/stage.h"
#include "animation/text/text_instance.h"
#include "platform/scene/scene_object.h"

namespace animation::Fla {

namespace {

// Starting capacities, not limits: the vectors grow past them when a picture needs more.
constexpr size_t kVertexCapacity = 1000;
constexpr size_t kSubmeshCapacity = 10;

// Twin of the helper in symbol_instance.cpp. UpdateFla and RenderSymbol treat an empty symbol
// alike as long as both agree.
float SafeClamp(float v, float low, float high) {
    return std::max(low, std::min(v, high));
}

// Scales first, then turns around z, then moves. With scale 2, 90 degrees and position (5, 0), the
// point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
glm::mat4 LocalMatrix(const glm::vec3& position, float degrees, const glm::vec3& scale) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    if (degrees != 0) {
        m = glm::rotate(m, glm::radians(degrees), glm::vec3(0, 0, 1));
    }
    return glm::scale(m, scale);
}

// Scratch space that keeps its capacity from one redraw to the next.
std::string& NameScratch() {
    static std::string scratch;
    return scratch;
}
std::vector<const InternalFrame*>& SoundScratch() {
    static std::vector<const InternalFrame*> scratch;
    return scratch;
}

}  // namespace

// These hold one player's picture at a time, from ResetBuffers until UpdateRenderComponentsRuntime
// has copied it out. Vertices, uvs and colors run in parallel, one entry of each per vertex.
std::vector<glm::vec3> SymbolInstance::vertices;
std::vector<glm::vec2> SymbolInstance::uvs;
std::vector<platform::Color> SymbolInstance::colors;
std::vector<SymbolInstance::SubMesh> SymbolInstance::submeshes;
int SymbolInstance::submeshIdx = 0;

void SymbolInstance::ResetBuffers() {
    if (vertices.capacity() < kVertexCapacity) {
        vertices.reserve(kVertexCapacity);
        uvs.reserve(kVertexCapacity);
        colors.reserve(kVertexCapacity);
        submeshes.reserve(kSubmeshCapacity);
    }
    // submeshIdx counts the sub-meshes in use, while the vector may hold more. The spare entries
    // are emptied rather than removed, which keeps the capacity of their index lists.
    submeshIdx = 0;
    for (SubMesh& s : submeshes) {
        s.indices.clear();
        s.material.reset();
    }
    vertices.clear();
    uvs.clear();
    colors.clear();
}

void SymbolInstance::UseMaterial(const std::shared_ptr<platform::Material>& material) {
    // Compares with the latest sub-mesh alone. Materials A, B, A give three sub-meshes, because
    // joining the two A runs would change what is drawn on top of what.
    if (submeshIdx > 0 && submeshes[submeshIdx - 1].material == material) {
        return;
    }
    ++submeshIdx;
    if (static_cast<int>(submeshes.size()) < submeshIdx) {
        // Growing the vector can move its entries, so no reference to a sub-mesh may be held
        // across a call of this method.
        submeshes.emplace_back();
        submeshes.back().indices.reserve(kVertexCapacity);
    }
    SubMesh& s = submeshes[submeshIdx - 1];
    s.indices.clear();
    s.material = material;
}

void SymbolInstance::AddSprite(const TexturePacker::Atlas& atlas, const InternalSprite& sprite,
                               const glm::mat4& m, const InternalInstance* /*instance*/,
                               const platform::Color& color) {
    // A matrix that collapses an axis draws nothing (rows as a row-major matrix reads them).
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    if (glm::dot(row0, row0) < 0.01f || glm::dot(row1, row1) < 0.01f) {
        return;
    }
    // Follows the test above, so that a skipped sprite opens no sub-mesh.
    UseMaterial(atlas.material);
    // Sprite triangles count from the sprite's own first vertex, mesh indices from the start of
    // the shared list. With 8 vertices present, corners 0 to 3 become 8 to 11.
    const int base = static_cast<int>(vertices.size());
    for (const glm::vec2& v : sprite.vertices) {
        vertices.emplace_back(m * glm::vec4(v.x, v.y, 0, 1));
        colors.push_back(color);
    }
    // The sprite must bring as many uvs as vertices, or the lists fall out of step for whatever is
    // drawn after it.
    uvs.insert(uvs.end(), sprite.uv.begin(), sprite.uv.end());
    std::vector<int>& indices = submeshes[submeshIdx - 1].indices;
    for (size_t i = 0; i + 2 < sprite.triangles.size(); i += 3) {
        indices.push_back(base + sprite.triangles[i]);
        // The second and third corners change places, which reverses the winding: 0, 1, 2 is
        // stored as 0, 2, 1. The loop condition drops an incomplete triple at the end.
        indices.push_back(base + sprite.triangles[i + 2]);
        indices.push_back(base + sprite.triangles[i + 1]);
    }
    ++Stage::NSpriteModified;
}

// Draws the symbol at one time by recursion: matrices multiply and alpha fades on the way down,
// and the leaves append sprites or text to the shared buffers. Afterwards the spans whose start
// lies between prevTime and time give their sounds. The caller must have reset the buffers.
void SymbolInstance::RenderSymbol(float time, float prevTime, InternalSymbol& s, const glm::mat4& parent,
                                  const platform::Color& color) {
    ++Stage::NSymbolRendered;
    const float length = s.GetLength();
    // In a symbol of 10 frames a time of 12 becomes 9.9999, so the last frame stays up. An empty
    // symbol gives 0.
    const float t = SafeClamp(time, 0, length - 0.0001f);
    // Reaches down to -1, unlike t, so that a sound on frame 0 can lie after the previous time.
    const float p = SafeClamp(prevTime, -1, length - 0.0001f);
    FLALoader* lib = loader.Get();

    // Layers are taken from last to first and later geometry is drawn on top, so the first layer
    // in the list ends up in front.
    for (auto layer = s.layers.rbegin(); layer != s.layers.rend(); ++layer) {
        if (layer->guide || !layer->visible) {
            continue;
        }
        // The pinned time is not clamped: outside the layer's spans it shows nothing.
        const float layerTime = layer->overrideTime != -1 ? layer->overrideTime : t;
        for (auto span = layer->frames.rbegin(); span != layer->frames.rend(); ++span) {
            // The end is exclusive: index 5 with duration 3 covers 5 up to just below 8, so
            // neighbouring spans do not both show.
            if (!(span->index <= layerTime && layerTime < span->index + span->duration)) {
                continue;
            }
            const float since = layerTime - static_cast<float>(span->index);
            const bool tweened = span->tween && span->tween->IsValid();
            glm::vec3 tp(0), ts(1);
            float tr = 0, ta = 1;
            if (span->tween) {
                tp = span->tween->EvalPosition(since);
                tr = span->tween->EvalRotation(since);
                ts = span->tween->EvalScale(since);
                ta = span->tween->EvalAlpha(since);
            }
            // Alpha multiplies down the tree: a tween at 0.5 inside another at 0.5 draws at 0.25.
            // The tween leaves red, green and blue as they came.
            const platform::Color spanColor(color.r, color.g, color.b, color.a * ta);

            for (InternalInstance& o : span->objects) {
                glm::mat4 m;
                if (tweened) {
                    if (glm::length(ts) < 0.001f) {
                        continue;
                    }
                    // A valid tween adds to the object's position but replaces its rotation and
                    // scale. With a tween that is not valid, the object's own transform is used
                    // and just the alpha applies.
                    m = parent * LocalMatrix(o.localPosition + tp, tr, ts);
                } else {
                    if (glm::length(o.localScale) < 0.001f) {
                        continue;
                    }
                    // The object's angle is negated here, while the tween's angle above is used as
                    // it comes.
                    m = parent * LocalMatrix(o.localPosition, -o.localRotation, o.localScale);
                }

                InternalSymbol* child = nullptr;
                // A local symbol goes before a sprite, and a sprite before a symbol that is not
                // local. The empty sprite branch has a purpose: it leaves child null, so the
                // object is drawn by the leaf cases below and no library lookup is made.
                if (o.local && o.symbol) {
                    child = o.symbol.get();
                } else if (o.sprite) {
                } else if (o.symbol) {
                    child = o.symbol.get();
                } else if (o.IsSymbol() && lib != nullptr) {
                    std::string& name = NameScratch();
                    name.assign(o.instancename).append(".xml");
                    // Kept in the object, so the next redraw finds it without a lookup. While it
                    // is null the lookup is repeated at each redraw.
                    o.symbol = lib->FindSymbol(name);
                    child = o.symbol.get();
                }

                if (child != nullptr) {
                    const float f = o.firstFrame;
                    float childTime = f;
                    // Take a child of length 10, firstFrame 8 and 5 frames into the span. Loop
                    // gives 13 modulo 10, so 3; PlayOne gives 13, which the nested call clamps to
                    // 9.9999; another mode stays on 8.
                    if (o.loop == Loop::Loop) {
                        const float childLength = child->GetLength();
                        // A loop over nothing rests on its first frame.
                        childTime = childLength > 0 ? std::fmod(f + since, childLength) : f;
                    } else if (o.loop == Loop::PlayOne) {
                        childTime = f + since;
                    }
                    // Both times are the same, so for a child time of 0 or more no span begins
                    // between them, and the sounds come from the outermost symbol's layers.
                    RenderSymbol(childTime, childTime, *child, m, spanColor);
                } else if (!o.font.empty() && !o.text.empty()) {
                    if (lib == nullptr) {
                        continue;
                    }
                    const std::string& text = FLALoader::DrawnText(o);
                    std::shared_ptr<platform::Font> font = FLALoader::GetFontForText(lib->font, text);
                    if (!font) {
                        continue;
                    }
                    // Must precede the RenderText call, which appends its indices to the current
                    // sub-mesh.
                    UseMaterial(font->GetMaterial());
                    const float x = o.alignment == "right" ? 0.0f : o.left;
                    const glm::mat4 textMatrix = m * glm::translate(glm::mat4(1.0f), glm::vec3(x, o.top, 0));
                    const platform::Color localColor = spanColor * o.color;
                    TextInstance::RenderText(textMatrix, spanColor, localColor, *font, text,
                                             static_cast<float>(o.size), o.top, o.left, o.width, o.height,
                                             o.alignment, vertices, uvs, colors,
                                             submeshes[submeshIdx - 1].indices);
                } else if (o.sprite && o.atlas != nullptr) {
                    AddSprite(*o.atlas, *o.sprite, m, &o, spanColor);
                } else if (!o.instancename.empty() && lib != nullptr) {
                    if (auto found = lib->FindSprite(o.instancename, o.cacheBitmap)) {
                        o.atlas = found->Second;
                        // The object keeps its own copy of the sprite, so later redraws take the
                        // branch above and skip the lookup.
                        o.sprite = std::make_shared<InternalSprite>(found->First);
                        AddSprite(*o.atlas, *o.sprite, m, &o, spanColor);
                    }
                }
            }
        }
    }

    if (!soundEffectsEnabled) {
        return;
    }
    // The nested calls are over by now, so one list serves every depth. Filled before the drawing
    // loop, it would be cleared by a nested symbol.
    std::vector<const InternalFrame*>& due = SoundScratch();
    due.clear();
    for (const InternalLayer& layer : s.layers) {
        // Visibility is not asked for here: a hidden layer can still sound.
        if (layer.guide || !ShouldSoundLayer(layer.name)) {
            continue;
        }
        // A pinned layer has no movement, so its from equals its to and nothing in it falls due.
        const bool pinned = layer.overrideTime != -1;
        const float from = pinned ? layer.overrideTime : p;
        const float to = pinned ? layer.overrideTime : t;
        for (auto span = layer.frames.rbegin(); span != layer.frames.rend(); ++span) {
            // A step from 4.6 to 5.2 fires a span starting at 5; the next one, from 5.2, does not
            // fire it again. When from lies above to, nothing is due.
            if (from < span->index && span->index <= to && !span->soundName.empty()) {
                due.push_back(&*span);
            }
        }
    }
    if (due.empty()) {
        return;
    }
    SymbolInstanceDelegate* d = Delegate();
    // Asked once for the whole list, and just when something is due.
    const bool loopIt = d != nullptr && d->IsSoundLooping(due);
    if (FrameSounds* sounds = FrameSounds::Shared()) {
        sounds->PlaySoundRandom(Object(), due, lib, loopIt);
    }
}

void SymbolInstance::UpdateRenderComponentsRuntime() {
    // The picture lives on child objects, so a renderer on the player's own object has to go, or
    // it would show beside them.
    if (renderer || meshRenderers.empty()) {
        if (auto* r = Object().Get<platform::MeshRenderer>()) {
            Object().DestroyComponent(r);
        }
        if (auto* f = Object().Get<platform::MeshFilter>()) {
            Object().DestroyComponent(f);
        }
        // From here on GetBounds joins the bounds of the sub-mesh renderers.
        renderer.Reset();
    }
    for (size_t k = submeshIdx; k < meshRenderers.size(); ++k) {
        if (meshRenderers[k]) {
            // Left over from a picture with more sub-meshes: going from 4 to 2 switches off
            // numbers 2 and 3, which are kept for later use.
            meshRenderers[k]->Object().SetActive(false);
        }
    }
    for (int k = 0; k < submeshIdx; ++k) {
        // A slot whose renderer has been destroyed is refilled in place, so that position k keeps
        // matching meshes[k] and submeshes[k].
        if (static_cast<int>(meshRenderers.size()) <= k || !meshRenderers[k]) {
            platform::SceneObject* child =
                platform::SceneObject::Create(Object().Name() + "_submesh_" + std::to_string(k), &Object());
            child->Add<platform::MeshFilter>();
            auto* r = &child->Add<platform::MeshRenderer>();
            if (static_cast<int>(meshRenderers.size()) <= k) {
                meshRenderers.emplace_back(r);
            } else {
                meshRenderers[k] = r;
            }
        }
        platform::MeshRenderer& r = *meshRenderers[k];
        auto* filter = r.Object().Get<platform::MeshFilter>();
        if (static_cast<int>(meshes.size()) <= k) {
            meshes.push_back(std::make_shared<platform::Mesh>());
        }
        if (filter != nullptr && filter->mesh != meshes[k]) {
            filter->mesh = meshes[k];
        }
        r.Object().SetActive(true);
        // Later sub-meshes sort higher, and the whole picture stays below renderOrder: with
        // renderOrder 10 and three sub-meshes the orders are 7, 8 and 9.
        r.sortingOrder = renderOrder - submeshIdx + k;
        platform::Mesh& mesh = *meshes[k];
        mesh.Clear();
        // Every mesh receives the full vertex lists and differs in its triangles alone, so indices
        // counted over the shared list fit without renumbering.
        mesh.SetVertices(vertices);
        mesh.SetUVs(uvs);
        mesh.SetColors(colors);
        mesh.SetTriangles(submeshes[k].indices, 0);
        // Set just when it differs, so an unchanged material is not assigned again at each redraw.
        if (r.materials.size() != 1 || r.materials[0] != submeshes[k].material) {
            r.SetMaterial(submeshes[k].material);
        }
    }
}

}  // namespace animation::Fla
