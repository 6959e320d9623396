#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/texture.h"
#include "platform/render/types.h"

namespace platform {

/// How a material is drawn. Every kind blends premultiplied colour over what is below.
enum class Shader {
    Sprite,  ///< texture × vertex colour
    Text,    ///< distance-field glyphs × vertex colour, edges smoothed at every scale
    Cover,  ///< texture × vertex colour, with a circular opening of radius `_Radius` (y scaled by `_YScale`)
};

/// A texture with a way of drawing it and a few named numbers the shader reads.
class Material {
public:
    Material(std::string name, Shader shader, std::shared_ptr<Texture> texture)
        : name_(std::move(name)), shader_(shader), texture_(std::move(texture)) {}

    const std::string& Name() const { return name_; }
    Shader GetShader() const { return shader_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name, float fallback = 0) const;
    const std::vector<std::pair<std::string, float>>& Floats() const { return floats_; }

private:
    std::string name_;
    Shader shader_;
    std::shared_ptr<Texture> texture_;
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace platform
