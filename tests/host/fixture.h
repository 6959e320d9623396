/*
 * Gives the host's rendering tests a camera, a plain white material and coloured quads with known
 * places in the world. Each camera or quad is created on a scene object of its own, and the
 * returned reference belongs to that object's component.
 */
#pragma once

#include <memory>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace host::test {

/// A camera over the square (0,0)-(10,10) of the world when the picture is square.
inline platform::Camera& AddCamera(platform::Color background = {0, 0, 0, 1}) {
    auto* object = platform::SceneObject::Create("camera");
    object->SetLocalPosition({5, 5, -10});
    auto& camera = object->Add<platform::Camera>();
    // This is half the visible height: from a centre at y = 5 the view reaches from 0 to 10.
    camera.orthographicSize = 5;
    camera.background = background;
    return camera;
}

inline std::shared_ptr<platform::Material> WhiteMaterial(const char* name,
                                                         platform::Shader shader = platform::Shader::Sprite) {
    // A single opaque white pixel leaves the colour to the vertices, since multiplying by white
    // changes nothing.
    platform::Image pixel{1, 1, {255, 255, 255, 255}, true};
    return std::make_shared<platform::Material>(name, shader,
                                                std::make_shared<platform::Texture>(name, std::move(pixel)));
}

/// A quad from (x0,y0) to (x1,y1) in world units, one colour, on an object of its own.
inline platform::MeshRenderer& AddQuad(float x0, float y0, float x1, float y1, platform::Color color,
                                       std::shared_ptr<platform::Material> material, int order = 0) {
    auto* object = platform::SceneObject::Create("quad");
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->SetVertices({{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetColors({color, color, color, color});
    // Two triangles share the diagonal from corner 0 to corner 2, and both run round the quad in
    // the same direction.
    mesh->SetTriangles(std::vector<int>{0, 1, 2, 0, 2, 3}, 0);
    object->Add<platform::MeshFilter>().mesh = mesh;
    auto& renderer = object->Add<platform::MeshRenderer>();
    renderer.SetMaterial(std::move(material));
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace host::test
