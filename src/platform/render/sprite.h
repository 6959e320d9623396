#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

/// A named piece of a texture atlas: the outline it is drawn with, in its own units (one unit a
/// stage unit), with texture coordinates and triangles.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    std::vector<glm::vec2> vertices;
    std::vector<glm::vec2> uv;
    std::vector<uint16_t> triangles;
};

}  // namespace platform
