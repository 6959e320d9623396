#pragma once

#include <functional>

#include "platform/device/graphics.h"

namespace platform {
class Files;
class Scene;
}  // namespace platform

namespace host {

class GlRenderer;

/// The renderer's services to the game: a camera drawn into a picture, and pictures saved as
/// PNG into the data folder. The renderer is asked for when first needed, so a host that never
/// draws never makes a context.
class RendererGraphics final : public platform::Graphics {
public:
    using RendererSource = std::function<GlRenderer*()>;
    RendererGraphics(RendererSource renderer, platform::Files& files)
        : renderer_(std::move(renderer)), files_(files) {}

    bool RenderCamera(const platform::Camera& camera, int width, int height, platform::Image& out) override;
    bool SavePng(const platform::Image& image, const std::string& name) override;

private:
    RendererSource renderer_;
    platform::Files& files_;
};

}  // namespace host
