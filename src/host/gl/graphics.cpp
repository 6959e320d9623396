/*
 * Fetches the renderer afresh for each camera picture and hands encoded images to the file store,
 * reporting a missing renderer or a failed write as false.
 */
#include "host/gl/graphics.h"

#include "host/common/png_write.h"
#include "host/gl/gl_renderer.h"
#include "platform/device/files.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace host {

bool RendererGraphics::RenderCamera(const platform::Camera& camera, int width, int height,
                                    platform::Image& out) {
    GlRenderer* renderer = renderer_();
    return renderer != nullptr && renderer->ReadBack(camera.GetScene(), &camera, width, height, out);
}

bool RendererGraphics::SavePng(const platform::Image& image, const std::string& name) {
    // An empty encoding returns before the write, leaving whatever is stored under that name
    // untouched.
    const std::vector<uint8_t> png = EncodePng(image);
    return !png.empty() && files_.WriteAtomically(name, png);
}

}  // namespace host
