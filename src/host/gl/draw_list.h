#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/types.h"

namespace platform {
class Renderer;
}

namespace host {

/// One vertex as the GPU takes it: world position, texture coordinate, straight-alpha colour.
struct DrawVertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

/// Consecutive triangles of one material: one draw call.
struct DrawBatch {
    const platform::Material* material = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// For the cover: its object's world centre and world x scale.
    glm::vec2 centre{0};
    float scaleX = 1;
};

/// What one camera draws this frame, worked out on the CPU: the visible renderers in sorting order
/// (stable: equal orders keep registration order), their vertices in world space in one list,
/// and runs of one material merged into batches. Its lists are kept from frame to frame, so a
/// steady frame allocates nothing.
class DrawList {
public:
    void Build(const std::vector<platform::Renderer*>& renderers, const platform::Bounds& view);

    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawBatch>& Batches() const { return batches_; }
    /// Renderers skipped because their bounds miss the view.
    int Culled() const { return culled_; }

private:
    struct Item {
        int order;
        uint32_t sequence;
        platform::Renderer* renderer;
        int submesh;
    };
    void Append(const Item& item);
    DrawBatch& BatchFor(const platform::Material* material, platform::Renderer* renderer);
    uint32_t Remap(uint32_t index);

    std::vector<Item> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<DrawBatch> batches_;
    // Vertex index remapping for one sub-mesh, stamped so that it need not be cleared.
    std::vector<uint32_t> stamp_;
    std::vector<uint32_t> mapped_;
    uint32_t generation_ = 0;
    int culled_ = 0;
};

}  // namespace host
