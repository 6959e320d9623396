#pragma once

#include <memory>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/render/types.h"
#include "platform/scene/component.h"

namespace platform {

/// Anything drawn: it has a sorting order (higher is drawn over lower) and world bounds, which
/// the renderer uses to skip what lies off screen and the hit test uses to find buttons.
class Renderer : public Component {
public:
    int sortingOrder = 0;

    virtual Bounds WorldBounds() const = 0;
    /// Whether it has anything to draw now.
    virtual bool HasGeometry() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// Holds the mesh that the mesh renderer on the same object draws.
class MeshFilter final : public Component {
    KEL_COMPONENT(MeshFilter)
public:
    std::shared_ptr<Mesh> mesh;
};

/// Draws the mesh of the object's `MeshFilter`, sub-mesh i with material i (the last material
/// serves the rest).
class MeshRenderer final : public Renderer {
    KEL_COMPONENT(MeshRenderer)
public:
    std::vector<std::shared_ptr<Material>> materials;

    void SetMaterial(std::shared_ptr<Material> m) {
        materials.clear();
        materials.push_back(std::move(m));
    }
    const Material* MaterialFor(int submesh) const;
    const Mesh* GetMesh() const;
    Bounds WorldBounds() const override;
    bool HasGeometry() const override;
};

/// Draws one atlas sprite, tinted.
class SpriteRenderer final : public Renderer {
    KEL_COMPONENT(SpriteRenderer)
public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Material> material;
    Color color = Color::White();

    Bounds WorldBounds() const override;
    bool HasGeometry() const override { return sprite != nullptr && material != nullptr; }
};

}  // namespace platform
