#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/gl/draw_list.h"
#include "platform/render/texture.h"
#include "platform/render/types.h"

namespace platform {
class Scene;
class Camera;
class Texture;
}  // namespace platform

namespace host {

/// A rectangle of the framebuffer in pixels, from the bottom-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Counts of the last frame, for tests and the bench.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    int culled = 0;
    int vertices = 0;
    int textureUploads = 0;
};

/// Draws scenes with OpenGL ES 3, in premultiplied alpha. It needs a current context for its
/// whole life; textures go to the device the first time they are drawn.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// Fills a part of the current framebuffer with one colour (the bars around the picture).
    void Fill(const PixelRect& rect, const platform::Color& color);
    /// Draws every active camera of the scene by depth into `picture`, each clearing to its
    /// background first.
    void DrawScene(const platform::Scene& scene, const PixelRect& picture);
    /// Draws one camera into `picture`, its view shaped to the rectangle.
    void DrawCamera(const platform::Scene& scene, const platform::Camera& camera, const PixelRect& picture);

    /// Draws one camera (or, when none, the whole scene) into an offscreen picture and reads
    /// it back, rows from the top, straight alpha.
    bool ReadBack(const platform::Scene& scene, const platform::Camera* camera, int width, int height,
                  platform::Image& out);

    /// Draws triangles given in pixels of `picture` over what is there (overlays), untextured or
    /// sampling a premultiplied texture.
    void DrawPixels(const std::vector<DrawVertex>& vertices, const std::vector<uint32_t>& indices,
                    const PixelRect& picture, platform::Texture* texture = nullptr);

    /// Ends a frame: while the device holds more textures than its budget, it lets go of those
    /// not drawn for a while, the longest unseen first. They upload again when next drawn.
    void Trim();
    /// The textures the device may hold for pictures that are not on screen, in bytes.
    static constexpr size_t kDeviceBudget = size_t(48) << 20;
    /// Frames a texture stays after it was last drawn, however full the device is.
    static constexpr int64_t kKeptFrames = 120;

    const RenderStats& Stats() const { return stats_; }
    void ResetStats() { stats_ = RenderStats(); }
    int MaxTextureSize() const { return maxTextureSize_; }

private:
    struct Program {
        uint32_t id = 0;
        int viewProjection = -1, texture = -1, centre = -1, scaleX = -1, radius = -1;
    };
    void Bind(platform::Texture* texture);
    /// A texture's levels below its own, each half the one above, down to one pixel.
    using MipChain = std::vector<std::vector<uint8_t>>;
    /// Puts the texture's pixels on the device, with its smaller levels when it has them: those
    /// in `chain` when they were made ahead, else made here.
    void Upload(platform::Texture& texture, const MipChain* chain = nullptr);
    /// Decodes side by side the pixels of the textures that the built list needs and uploads each
    /// as soon as it is decoded, so that a screen's first frame waits for its largest page and
    /// the uploads rather than for every decoding in turn.
    void UploadAhead();
    static void MakeMipChain(const uint8_t* pixels, int width, int height, MipChain& chain);

    Program programs_[3];
    uint32_t vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    size_t vertexCapacity_ = 0, indexCapacity_ = 0;
    uint32_t white_ = 0, clear_ = 0;
    uint32_t framebuffer_ = 0, colorBuffer_ = 0;
    int framebufferWidth_ = 0, framebufferHeight_ = 0;
    int maxTextureSize_ = 0;
    DrawList list_;
    std::vector<const platform::Camera*> cameras_;
    std::vector<uint8_t> scratch_;
    std::vector<platform::Texture*> decoding_;
    std::vector<MipChain> chains_;  // beside decoding_, for the textures it made them for
    std::vector<size_t> decoded_;   // indices into decoding_, in the order their helpers ended
    RenderStats stats_;
    int64_t frame_ = 0;
};

}  // namespace host
