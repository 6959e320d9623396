#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/types.h"

namespace platform {

/// A dynamic mesh: vertex lists in step and one triangle list per sub-mesh. Setting data bumps its
/// version so that the renderer knows to take it again.
class Mesh {
public:
    void Clear();
    void SetVertices(const std::vector<glm::vec3>& vertices);
    void SetUVs(const std::vector<glm::vec2>& uvs);
    void SetColors(const std::vector<Color>& colors);
    /// Sets the triangle list of one sub-mesh; the count of sub-meshes grows to hold it.
    void SetTriangles(const int* indices, size_t count, int submesh);
    void SetTriangles(const std::vector<int>& indices, int submesh) {
        SetTriangles(indices.data(), indices.size(), submesh);
    }
    void SetSubMeshCount(int count);

    const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    const std::vector<glm::vec2>& UVs() const { return uvs_; }
    const std::vector<Color>& Colors() const { return colors_; }
    int SubMeshCount() const { return static_cast<int>(submeshes_.size()); }
    const std::vector<uint32_t>& Triangles(int submesh) const { return submeshes_[submesh]; }
    /// Bounds of the vertices that the triangles use, in the mesh's own units.
    const Bounds& LocalBounds() const;
    uint64_t Version() const { return version_; }

private:
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::vector<uint32_t>> submeshes_;
    int usedSubmeshes_ = 0;
    mutable Bounds bounds_;
    mutable bool boundsDirty_ = true;
    uint64_t version_ = 1;
};

}  // namespace platform
