/*
 * Holds the data side of drawing: textures, materials, meshes, renderer components and the camera.
 * Meshes raise a version with each change of data and textures with Modified, so that a reader can
 * compare numbers instead of contents. Bounds go from mesh vertices or sprite outlines through
 * LocalToWorld into world units. The camera makes a view rectangle from its position, half height
 * and aspect, and the screen conversions and projection all build on it.
 */
#include <cstdio>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/types.h"
#include "platform/scene/scene.h"

namespace platform {

// Takes #rrggbb, which is opaque, or #rrggbbaa; a null or a text of another length gives white.
// For example, #ff8000 gives about 1, 0.502, 0, 1.
Color Color::FromHex(const char* hex) {
    if (hex == nullptr || hex[0] != '#') {
        return White();
    }
    unsigned r = 0, g = 0, b = 0, a = 255;
    const size_t n = std::strlen(hex);
    if ((n == 7 && std::sscanf(hex + 1, "%2x%2x%2x", &r, &g, &b) == 3) ||
        (n == 9 && std::sscanf(hex + 1, "%2x%2x%2x%2x", &r, &g, &b, &a) == 4)) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    return White();
}

// The result is fitted to the axes again, so it can grow: a flat square of side 2 turned by 45
// degrees about z gets bounds of side 2.83.
Bounds Bounds::Transformed(const glm::mat4& m) const {
    const glm::vec3 corners[4] = {min, {max.x, min.y, min.z}, {min.x, max.y, max.z}, max};
    Bounds out;
    out.min = out.max = glm::vec3(m * glm::vec4(corners[0], 1));
    for (int i = 1; i < 4; ++i) {
        out.Encapsulate(glm::vec3(m * glm::vec4(corners[i], 1)));
    }
    // The other two corners of the x-y rectangle.
    out.Encapsulate(glm::vec3(m * glm::vec4(max.x, min.y, max.z, 1)));
    out.Encapsulate(glm::vec3(m * glm::vec4(min.x, max.y, min.z, 1)));
    return out;
}

// ---- Texture

Texture::Texture(std::string name, int width, int height, Loader loader, bool mipmaps)
    : name_(std::move(name)), width_(width), height_(height), loader_(std::move(loader)), mipmaps_(mipmaps) {}

// The size is read before the image is moved away because width_ and height_ are declared ahead of
// image_. There is no loader to fetch these pixels again, so ReleasePixels leaves them.
Texture::Texture(std::string name, Image image, bool mipmaps)
    : name_(std::move(name)),
      width_(image.width),
      height_(image.height),
      mipmaps_(mipmaps),
      loaded_(true),
      image_(std::move(image)) {}

Texture::~Texture() {
    if (deviceId != 0 && DeviceRelease()) {
        DeviceRelease()(deviceId);
    }
}

std::function<void(uint32_t)>& Texture::DeviceRelease() {
    static std::function<void(uint32_t)> release;
    return release;
}

// failed_ keeps a loader that failed from running again at each call. Loading leaves the version
// alone but takes the size from the picture, which may differ from the one given at construction.
const Image* Texture::Pixels() {
    if (!loaded_ && !failed_ && loader_) {
        Image image;
        if (loader_(image)) {
            image_ = std::move(image);
            width_ = image_.width;
            height_ = image_.height;
            loaded_ = true;
        } else {
            failed_ = true;
        }
    }
    return loaded_ ? &image_ : nullptr;
}

void Texture::Modified() {
    width_ = image_.width;
    height_ = image_.height;
    ++version_;
}

// The next Pixels call runs the loader again, so changes made through PixelsToChange do not
// outlast this.
void Texture::ReleasePixels() {
    if (loader_) {
        image_ = Image();
        loaded_ = false;
    }
}

// ---- Material

void Material::SetFloat(const std::string& name, float value) {
    for (auto& [key, v] : floats_) {
        if (key == name) {
            v = value;
            return;
        }
    }
    floats_.emplace_back(name, value);
}

float Material::GetFloat(const std::string& name, float fallback) const {
    for (const auto& [key, v] : floats_) {
        if (key == name) {
            return v;
        }
    }
    return fallback;
}

// ---- Mesh

void Mesh::Clear() {
    vertices_.clear();
    uvs_.clear();
    colors_.clear();
    // The sub-meshes stay in place with empty lists, so SubMeshCount is unchanged and their memory
    // is reused.
    for (auto& s : submeshes_) {
        s.clear();
    }
    boundsDirty_ = true;
    ++version_;
}

void Mesh::SetVertices(const std::vector<glm::vec3>& vertices) {
    vertices_.assign(vertices.begin(), vertices.end());
    boundsDirty_ = true;
    ++version_;
}

void Mesh::SetUVs(const std::vector<glm::vec2>& uvs) {
    // Bounds depend on vertices and triangles alone, so boundsDirty_ is left as it is.
    uvs_.assign(uvs.begin(), uvs.end());
    ++version_;
}

void Mesh::SetColors(const std::vector<Color>& colors) {
    colors_.assign(colors.begin(), colors.end());
    ++version_;
}

void Mesh::SetSubMeshCount(int count) {
    if (static_cast<int>(submeshes_.size()) < count) {
        submeshes_.resize(count);
    }
    for (size_t i = count; i < submeshes_.size(); ++i) {
        submeshes_[i].clear();
    }
    // Kept lists keep their capacity; the count is what the renderer reads.
    submeshes_.resize(count);
    boundsDirty_ = true;
    ++version_;
}

// Replaces the whole list. Setting sub-mesh 2 of an empty mesh makes three, with 0 and 1 empty.
// Indices are not checked here, so vertices may follow later.
void Mesh::SetTriangles(const int* indices, size_t count, int submesh) {
    if (static_cast<int>(submeshes_.size()) <= submesh) {
        submeshes_.resize(submesh + 1);
    }
    auto& list = submeshes_[submesh];
    list.resize(count);
    for (size_t i = 0; i < count; ++i) {
        list[i] = static_cast<uint32_t>(indices[i]);
    }
    boundsDirty_ = true;
    ++version_;
}

// Worked out on the first call after a change, then kept; this const method therefore writes
// members.
const Bounds& Mesh::LocalBounds() const {
    if (boundsDirty_) {
        bool any = false;
        bounds_ = Bounds();
        for (const auto& list : submeshes_) {
            for (uint32_t i : list) {
                // Indices past the last vertex are skipped; a -1 given to SetTriangles arrives as
                // 4294967295 and drops out the same way.
                if (i >= vertices_.size()) {
                    continue;
                }
                if (!any) {
                    bounds_.min = bounds_.max = vertices_[i];
                    any = true;
                } else {
                    bounds_.Encapsulate(vertices_[i]);
                }
            }
        }
        boundsDirty_ = false;
    }
    return bounds_;
}

// ---- Renderers

void Renderer::OnEnable() {
    GetScene().Register(this);
}
void Renderer::OnDisable() {
    GetScene().Unregister(this);
}

const Material* MeshRenderer::MaterialFor(int submesh) const {
    if (materials.empty()) {
        return nullptr;
    }
    // With two materials, sub-mesh 5 gets index min(5, 1), the second one.
    return materials[std::min<size_t>(submesh, materials.size() - 1)].get();
}

const Mesh* MeshRenderer::GetMesh() const {
    const MeshFilter* filter = Get<MeshFilter>();
    return filter ? filter->mesh.get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = GetMesh();
    if (mesh == nullptr) {
        const glm::vec3 p = Object().Position();
        return Bounds{p, p};
    }
    return mesh->LocalBounds().Transformed(Object().LocalToWorld());
}

bool MeshRenderer::HasGeometry() const {
    const Mesh* mesh = GetMesh();
    return mesh != nullptr && !materials.empty() && !mesh->Vertices().empty();
}

Bounds SpriteRenderer::WorldBounds() const {
    Bounds local;
    if (sprite && !sprite->vertices.empty()) {
        local.min = local.max = glm::vec3(sprite->vertices[0], 0);
        for (const auto& v : sprite->vertices) {
            local.Encapsulate(glm::vec3(v, 0));
        }
    }
    return local.Transformed(Object().LocalToWorld());
}

// ---- Camera

void Camera::SetPixelSize(int width, int height) {
    pixelWidth_ = width;
    pixelHeight_ = height;
}

// With orthographicSize 5 and a picture of 750 x 1334, the view reaches 5 units up and down and
// about 2.81 to each side. The huge z range keeps depth from ruling anything out.
Bounds Camera::ViewBounds() const {
    const glm::vec3 p = Object().Position();
    const float h = orthographicSize;
    const float w = h * Aspect();
    return Bounds{{p.x - w, p.y - h, -1e9f}, {p.x + w, p.y + h, 1e9f}};
}

// Maps a pixel's share of the picture onto the view: x 375 of 750 gives the camera's own x.
// screen.z is a distance added to the camera's z, and WorldToScreenPoint takes it off again.
glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Bounds v = ViewBounds();
    const float x = v.min.x + (screen.x / float(pixelWidth_)) * (v.max.x - v.min.x);
    const float y = v.min.y + (screen.y / float(pixelHeight_)) * (v.max.y - v.min.y);
    return {x, y, Object().Position().z + screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const Bounds v = ViewBounds();
    return {(world.x - v.min.x) / (v.max.x - v.min.x) * float(pixelWidth_),
            (world.y - v.min.y) / (v.max.y - v.min.y) * float(pixelHeight_), world.z - Object().Position().z};
}

glm::mat4 Camera::ViewProjection() const {
    // The edges already contain the camera's position, so no view matrix is needed. The depth
    // range is not shifted by it: it reaches a million units either way from world z 0.
    const Bounds v = ViewBounds();
    return glm::ortho(v.min.x, v.max.x, v.min.y, v.max.y, -1e6f, 1e6f);
}

void Camera::OnEnable() {
    GetScene().Register(this);
}
void Camera::OnDisable() {
    GetScene().Unregister(this);
}

}  // namespace platform
