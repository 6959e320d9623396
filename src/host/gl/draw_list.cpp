/*
 * Flattens what one camera sees into a vertex list, an index list and the batches that cut the
 * index list into draw calls. Build drops renderers without geometry or outside the view, sorts
 * the rest and appends them in that order, so a batch grows only while the same material keeps
 * coming. Append moves positions into world space and keeps just x and y, which leaves the order
 * as the only depth. Batches hold plain material pointers, so they must be drawn while those
 * materials live.
 */
#include "host/gl/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace host {

namespace {

// Colours outside 0 to 1 are clamped, not wrapped; 0.5 becomes 127.5 and rounds to 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

bool IsCover(const platform::Material* m) {
    return m->GetShader() == platform::Shader::Cover;
}

}  // namespace

void DrawList::Build(const std::vector<platform::Renderer*>& renderers, const platform::Bounds& view) {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    culled_ = 0;
    uint32_t sequence = 0;
    for (platform::Renderer* r : renderers) {
        if (!r->HasGeometry()) {
            continue;
        }
        if (!r->WorldBounds().Intersects2D(view)) {
            ++culled_;
            continue;
        }
        if (auto* mesh = dynamic_cast<platform::MeshRenderer*>(r)) {
            const int count = mesh->GetMesh()->SubMeshCount();
            // Sub-meshes may differ in material, so each is an item of its own; the rising
            // sequence keeps them together and in order.
            for (int s = 0; s < count; ++s) {
                items_.push_back({r->sortingOrder, sequence++, r, s});
            }
        } else {
            items_.push_back({r->sortingOrder, sequence++, r, 0});
        }
    }
    // Sequence numbers are unique, so this unstable sort keeps registration order among equal
    // orders, and unlike a stable sort it needs no buffer.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (const Item& item : items_) {
        Append(item);
    }
}

DrawBatch& DrawList::BatchFor(const platform::Material* material, platform::Renderer* renderer) {
    // The cover's opening depends on its object, so a cover never shares a draw call.
    if (!batches_.empty() && batches_.back().material == material && !IsCover(material)) {
        return batches_.back();
    }
    DrawBatch batch;
    batch.material = material;
    // The batch starts where the index list ends now, so its triangles must be added before
    // another batch is opened.
    batch.firstIndex = static_cast<uint32_t>(indices_.size());
    if (IsCover(material)) {
        const glm::mat4& m = renderer->Object().LocalToWorld();
        // Column 3 holds the object's world position; the length of column 0 is its x scale
        // whatever the rotation.
        batch.centre = glm::vec2(m[3]);
        batch.scaleX = glm::length(glm::vec3(m[0]));
    }
    batches_.push_back(batch);
    // The reference points into batches_ and holds only until the next batch is pushed.
    return batches_.back();
}

// Gives a mesh vertex its place in vertices_. The first time a generation meets an index it gets
// an empty slot, which the caller must fill; vertices that no triangle uses are not copied.
uint32_t DrawList::Remap(uint32_t index) {
    if (stamp_[index] == generation_) {
        return mapped_[index];
    }
    stamp_[index] = generation_;
    mapped_[index] = static_cast<uint32_t>(vertices_.size());
    vertices_.emplace_back();
    return mapped_[index];
}

void DrawList::Append(const Item& item) {
    const glm::mat4& world = item.renderer->Object().LocalToWorld();
    if (auto* sprite = dynamic_cast<platform::SpriteRenderer*>(item.renderer)) {
        const platform::Sprite& s = *sprite->sprite;
        DrawBatch& batch = BatchFor(sprite->material.get(), item.renderer);
        // Sprite indices count from zero: with 10 vertices already listed, the triangle 0, 1, 2
        // becomes 10, 11, 12.
        const uint32_t base = static_cast<uint32_t>(vertices_.size());
        const platform::Color c = sprite->color;
        for (size_t i = 0; i < s.vertices.size(); ++i) {
            const glm::vec4 p = world * glm::vec4(s.vertices[i], 0, 1);
            const glm::vec2 uv = i < s.uv.size() ? s.uv[i] : glm::vec2(0);
            vertices_.push_back({p.x, p.y, uv.x, uv.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)});
        }
        size_t added = 0;
        for (size_t t = 0; t + 2 < s.triangles.size(); t += 3) {
            if (s.triangles[t] >= s.vertices.size() || s.triangles[t + 1] >= s.vertices.size() ||
                s.triangles[t + 2] >= s.vertices.size()) {
                continue;
            }
            for (int k = 0; k < 3; ++k) {
                indices_.push_back(base + s.triangles[t + k]);
            }
            added += 3;
        }
        batch.indexCount += static_cast<uint32_t>(added);
        return;
    }
    auto* renderer = static_cast<platform::MeshRenderer*>(item.renderer);
    const platform::Material* material = renderer->MaterialFor(item.submesh);
    const platform::Mesh& mesh = *renderer->GetMesh();
    const auto& triangles = mesh.Triangles(item.submesh);
    // Tested before BatchFor, so an empty sub-mesh does not break its neighbours' run.
    if (material == nullptr || triangles.empty()) {
        return;
    }
    const auto& positions = mesh.Vertices();
    const auto& uvs = mesh.UVs();
    const auto& colors = mesh.Colors();
    const size_t n = positions.size();
    if (stamp_.size() < n) {
        stamp_.resize(n, 0);
        mapped_.resize(n, 0);
    }
    // Raising the generation voids all earlier stamps at once. Zero marks slots never stamped, so
    // it cannot serve as a generation.
    if (++generation_ == 0) {  // wrapped: forget every stamp
        std::fill(stamp_.begin(), stamp_.end(), 0);
        generation_ = 1;
    }
    DrawBatch& batch = BatchFor(material, item.renderer);
    uint32_t added = 0;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        if (triangles[t] >= n || triangles[t + 1] >= n || triangles[t + 2] >= n) {
            continue;  // a triangle that points past the vertices is left out
        }
        for (int k = 0; k < 3; ++k) {
            const uint32_t source = triangles[t + k];
            // Asked before Remap, which stamps the vertex.
            const bool fresh = stamp_[source] != generation_;
            const uint32_t target = Remap(source);
            if (fresh) {
                const glm::vec4 p = world * glm::vec4(positions[source], 1);
                const glm::vec2 uv = source < uvs.size() ? uvs[source] : glm::vec2(0);
                const platform::Color c = source < colors.size() ? colors[source] : platform::Color::White();
                vertices_[target] = {p.x, p.y, uv.x, uv.y, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
            }
            indices_.push_back(target);
        }
        added += 3;
    }
    batch.indexCount += added;
}

}  // namespace host
