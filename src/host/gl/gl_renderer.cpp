/*
 * Draws a scene's cameras with OpenGL ES 3 and holds the uploaded textures near a memory budget.
 * DrawScene orders the cameras and hands each to DrawCamera, which clears the picture, builds the
 * draw list, has UploadAhead decode what is missing and issues a call per batch; Bind uploads what
 * is still stale. Upload, Trim and the release hook keep a file-wide table of resident textures in
 * step with the device, and Trim advances the frame count that ages are measured by. ReadBack
 * takes the same path into a framebuffer. The context must be current throughout.
 */
#include "host/gl/gl_renderer.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "host/gl/driver_time.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"

namespace host {

namespace {

/// GL takes an offset into the bound buffer in a pointer's place.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's own convention
}

// All three programs use this shader, so one vertex layout serves them. vWorld is read by the
// cover shader alone; the other two simply do not declare it.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 uViewProjection;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
out vec2 vWorld;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);  // vertex colours are straight alpha
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Textures hold premultiplied colour; the vertex colour arrives premultiplied from the vertex shader.
constexpr const char* kSpriteShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Glyphs are distance fields in the alpha channel, 0.5 on the edge; the smoothing width follows
// the screen-space rate of change, so edges stay one pixel soft at any size.
constexpr const char* kTextShader = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float d = texture(uTexture, vUv).a;
    float w = max(fwidth(d) * 0.7, 1.0 / 255.0);
    fragColor = vColor * smoothstep(0.5 - w, 0.5 + w, d);
}
)";

// The screen cover: clear inside a circle around the cover's centre. Distances are measured in
// world space and divided by the object's x scale, which is the radius's unit.
constexpr const char* kCoverShader = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform vec2 uCentre;
uniform float uScaleX;
uniform float uRadius;
in vec2 vUv;
in vec4 vColor;
in vec2 vWorld;
out vec4 fragColor;
void main() {
    float d = length(vWorld - uCentre) / uScaleX;
    float edge = max(fwidth(d) * 1.5, 1e-5);
    float shown = clamp((d - uRadius) / edge + 0.5, 0.0, 1.0);
    fragColor = texture(uTexture, vUv) * vColor * shown;
}
)";

// epochCounter only rises, while liveEpoch falls back to 0 when the renderer goes. These globals
// and the table below serve one renderer at a time.
uint32_t epochCounter = 0;
uint32_t liveEpoch = 0;
/// A texture the device holds: what to tell when it goes, its size there, and the renderer frame
/// that last drew it.
struct Resident {
    // Not owned. Trim writes the texture's deviceId through this pointer, so an entry must not
    // outlive its texture.
    platform::Texture* texture = nullptr;
    // The share of residentBytes that belongs to this entry, subtracted again when the entry is
    // dropped.
    size_t bytes = 0;
    int64_t lastDrawn = 0;
};
// Keyed by the GL texture name; null while no renderer lives.
std::unordered_map<uint32_t, Resident>* liveTextures = nullptr;
size_t residentBytes = 0;

// A failure is only reported. The shader's name comes back either way, and the program that uses
// it then fails to link and is reported too.
uint32_t Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetShaderInfoLog(shader, sizeof info, nullptr, info);
        std::fprintf(stderr, "renderer: a shader does not compile: %s\n", info);
    }
    return shader;
}

uint32_t Link(const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked for deletion and lives as long as its program, so deleting
    // the program later frees all of them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[1024] = {};
        glGetProgramInfoLog(program, sizeof info, nullptr, info);
        std::fprintf(stderr, "renderer: a shader does not link: %s\n", info);
    }
    return program;
}

// The texture gets no entry in liveTextures, so Trim cannot drop it; the destructor deletes these
// by name.
uint32_t OnePixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    const uint8_t pixel[4] = {r, g, b, a};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return id;
}

/// One level smaller than `source` (width by height, premultiplied RGBA): each pixel the mean of
/// the two by two it covers, the last row or column standing in where a side is odd or one wide.
void HalveLevel(const uint8_t* source, int width, int height, std::vector<uint8_t>& out) {
    // A side of 5 halves to 2, and a side of 1 stays 1. Only a side of 1 needs the clamping below:
    // its single row or column is then read twice.
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    out.resize(size_t(w) * h * 4);
    const int pairs = width / 2;  // the pixels whose two columns both lie inside: no clamping
    for (int y = 0; y < h; ++y) {
        const uint8_t* row0 = source + size_t(std::min(2 * y, height - 1)) * width * 4;
        const uint8_t* row1 = source + size_t(std::min(2 * y + 1, height - 1)) * width * 4;
        uint8_t* to = out.data() + size_t(y) * w * 4;
        for (int x = 0; x < pairs; ++x) {
            const uint8_t* a = row0 + size_t(x) * 8;
            const uint8_t* b = row1 + size_t(x) * 8;
            for (int c = 0; c < 4; ++c) {
                // Adding 2 rounds to the nearest: 1, 2, 2, 2 sum to 7, and (7 + 2) / 4 gives 2
                // where plain division gives 1. The plain mean is right at see-through edges
                // because the colour is premultiplied.
                to[x * 4 + c] = static_cast<uint8_t>((a[c] + a[c + 4] + b[c] + b[c + 4] + 2) / 4);
            }
        }
        for (int x = pairs; x < w; ++x) {
            const size_t x0 = size_t(std::min(2 * x, width - 1)) * 4,
                         x1 = size_t(std::min(2 * x + 1, width - 1)) * 4;
            for (int c = 0; c < 4; ++c) {
                to[x * 4 + c] =
                    static_cast<uint8_t>((row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c] + 2) / 4);
            }
        }
    }
}

// The device version of a texture carries the renderer's epoch in its top bits, so a texture
// drawn by an earlier renderer (an earlier context) is uploaded afresh.
uint64_t DeviceVersion(const platform::Texture& t) {
    // The low 40 bits are the texture's own version, masked so that it cannot spill into the
    // epoch. Under epoch 2, version 5 becomes (2 << 40) + 5; an equal deviceVersion means that the
    // device's copy is current.
    return (uint64_t(liveEpoch) << 40) | (t.Version() & ((uint64_t(1) << 40) - 1));
}

}  // namespace

GlRenderer::GlRenderer() {
    // The first renderer gets epoch 1, as 0 stands for no renderer.
    liveEpoch = ++epochCounter;
    liveTextures = new std::unordered_map<uint32_t, Resident>();
    residentBytes = 0;
    // The hook deletes a device texture by its name and takes its bytes off the total. A name that
    // the table does not hold is left alone, so one that was already dropped is not deleted twice.
    platform::Texture::DeviceRelease() = [](uint32_t id) {
        if (liveTextures == nullptr) {
            return;
        }
        if (auto it = liveTextures->find(id); it != liveTextures->end()) {
            residentBytes -= it->second.bytes;
            liveTextures->erase(it);
            const GLuint name = id;
            glDeleteTextures(1, &name);
        }
    };
    // This order must match the values of platform::Shader: DrawCamera indexes programs_ by that
    // enum, and DrawPixels takes slot 0 for the sprite shader.
    const char* fragments[3] = {kSpriteShader, kTextShader, kCoverShader};
    for (int i = 0; i < 3; ++i) {
        Program& p = programs_[i];
        p.id = Link(fragments[i]);
        p.viewProjection = glGetUniformLocation(p.id, "uViewProjection");
        p.texture = glGetUniformLocation(p.id, "uTexture");
        // A uniform that a program lacks has location -1, so the sprite and text programs carry -1
        // in the cover's fields.
        p.centre = glGetUniformLocation(p.id, "uCentre");
        p.scaleX = glGetUniformLocation(p.id, "uScaleX");
        p.radius = glGetUniformLocation(p.id, "uRadius");
    }
    GLuint ids[2] = {};
    glGenVertexArrays(1, ids);
    vertexArray_ = ids[0];
    glGenBuffers(2, ids);
    vertexBuffer_ = ids[0];
    indexBuffer_ = ids[1];
    // The vertex array records the attribute layout, the vertex buffer behind it and the index
    // buffer, so the drawing methods need not describe the layout again.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          BufferOffset(offsetof(DrawVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          BufferOffset(offsetof(DrawVertex, u)));
    // GL_TRUE scales the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex),
                          BufferOffset(offsetof(DrawVertex, r)));
    white_ = OnePixel(255, 255, 255, 255);
    clear_ = OnePixel(0, 0, 0, 0);
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    maxTextureSize_ = maxSize;
}

GlRenderer::~GlRenderer() {
    for (const auto& [id, resident] : *liveTextures) {
        const GLuint name = id;
        glDeleteTextures(1, &name);
    }
    delete liveTextures;
    liveTextures = nullptr;
    // Textures may outlive the renderer and keep their old names. The epoch in deviceVersion stops
    // the next renderer from drawing with them.
    platform::Texture::DeviceRelease() = nullptr;
    liveEpoch = 0;
    for (auto& p : programs_) {
        glDeleteProgram(p.id);
    }
    const GLuint buffers[2] = {vertexBuffer_, indexBuffer_};
    glDeleteBuffers(2, buffers);
    const GLuint array = vertexArray_;
    glDeleteVertexArrays(1, &array);
    const GLuint textures[2] = {white_, clear_};
    glDeleteTextures(2, textures);
    if (framebuffer_ != 0) {
        const GLuint fb = framebuffer_, rb = colorBuffer_;
        glDeleteFramebuffers(1, &fb);
        glDeleteRenderbuffers(1, &rb);
    }
}

// A clear ignores the viewport and obeys the scissor, which is what confines it to the rectangle.
// It overwrites without blending, and the colour is premultiplied like the rest of the target:
// white at half alpha is written as 0.5 in all four channels.
void GlRenderer::Fill(const PixelRect& rect, const platform::Color& c) {
    const DriverCall call;
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.width, rect.height);
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

// Puts the texture's pixels on the device and leaves it bound, which Bind relies on. A chain that
// is given must hold the smaller levels of these same pixels, premultiplied; with a null or empty
// one, a mipmapped texture gets its levels made here.
void GlRenderer::Upload(platform::Texture& texture, const MipChain* chain) {
    const platform::Image* image = texture.Pixels();
    // The shift leaves the epoch. A name made under another epoch means nothing in this context,
    // so it is replaced without being deleted.
    bool fresh = texture.deviceId == 0 || (texture.deviceVersion >> 40) != liveEpoch;
    if (!fresh && texture.Mipmaps()) {
        // A mipmapped texture's storage is fixed once made (see below): a changed one gets anew.
        const GLuint old = texture.deviceId;
        residentBytes -= (*liveTextures)[old].bytes;
        liveTextures->erase(old);
        glDeleteTextures(1, &old);
        fresh = true;
    }
    if (fresh) {
        GLuint id = 0;
        glGenTextures(1, &id);
        texture.deviceId = id;
        (*liveTextures)[id].texture = &texture;
    }
    glBindTexture(GL_TEXTURE_2D, texture.deviceId);
    // Stamped before the pixels are checked, so a texture without pixels gets its clear pixel once
    // and is not uploaded at each draw until its version changes.
    texture.deviceVersion = DeviceVersion(texture);
    ++stats_.textureUploads;
    const size_t bytes = image ? size_t(image->width) * image->height * 4 : 0;
    // GL reads width times height times 4 bytes on trust, so a buffer shorter than that must not
    // reach it.
    if (image == nullptr || image->width <= 0 || image->height <= 0 || image->rgba.size() < bytes) {
        std::fprintf(stderr, "renderer: texture %s has no pixels; it draws clear\n", texture.Name().c_str());
        const uint8_t none[4] = {0, 0, 0, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, none);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        return;
    }
    const uint8_t* pixels = image->rgba.data();
    if (!image->premultiplied) {
        // Premultiplied in a copy, since the image is const. Adding 127 rounds to the nearest: 101
        // at alpha 128 gives (12928 + 127) / 255 = 51, the exact value being 50.7.
        scratch_.assign(image->rgba.begin(), image->rgba.begin() + bytes);
        for (size_t i = 0; i < bytes; i += 4) {
            const unsigned a = scratch_[i + 3];
            for (int k = 0; k < 3; ++k) {
                scratch_[i + k] = static_cast<uint8_t>((scratch_[i + k] * a + 127) / 255);
            }
        }
        pixels = scratch_.data();
    }
    Resident& resident = (*liveTextures)[texture.deviceId];
    const size_t held = texture.Mipmaps() ? bytes + bytes / 3 : bytes;  // the mip levels add a third
    // A texture uploaded again in place still has its old size here, so only the difference
    // counts. If it shrank, the unsigned difference wraps and the addition wraps it back: from 400
    // bytes to 100, the total falls by 300.
    residentBytes += held - resident.bytes;
    resident.bytes = held;
    resident.lastDrawn = frame_;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (!texture.Mipmaps()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        texture.ReleasePixels();  // a lazily loaded texture can load again; the device holds it now
        return;
    }
    // The smaller levels, made beside the decoding when it ran ahead, here otherwise.
    MipChain made;
    // Images that are not premultiplied arrive with an empty chain, because UploadAhead's helpers
    // skip them; their levels must come from the premultiplied copy.
    if (chain == nullptr || chain->empty()) {
        MakeMipChain(pixels, image->width, image->height, made);
        chain = &made;
    }
    // All levels in one allocation: given level by level, the driver may move the whole chain
    // each time one more arrives, which costs more than the pixels themselves.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(chain->size() + 1), GL_RGBA8, image->width,
                   image->height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image->width, image->height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    int width = image->width, height = image->height;
    for (size_t level = 0; level < chain->size(); ++level) {
        // The sides must halve just as in MakeMipChain, or the sizes given to GL would not fit the
        // level's buffer.
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level + 1), 0, 0, width, height, GL_RGBA,
                        GL_UNSIGNED_BYTE, (*chain)[level].data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    // Comes last, as image and pixels may point into the storage this gives up.
    texture.ReleasePixels();
}

// Counts the levels first, then makes each from the one before. An 8 by 2 picture has three, 4 by
// 1, 2 by 1 and 1 by 1; a 1 by 1 picture has none and leaves the chain empty. It touches only its
// arguments, so several helpers can run it at once on different chains.
void GlRenderer::MakeMipChain(const uint8_t* pixels, int width, int height, MipChain& chain) {
    int levels = 0;
    for (int w = width, h = height; w > 1 || h > 1; w = std::max(1, w / 2), h = std::max(1, h / 2)) {
        ++levels;
    }
    chain.resize(levels);
    const uint8_t* from = pixels;
    for (int level = 0; level < levels; ++level) {
        HalveLevel(from, width, height, chain[level]);
        from = chain[level].data();
        width = std::max(1, width / 2);
        height = std::max(1, height / 2);
    }
}

// Decodes the textures that this camera's batches still lack on several threads, while this thread
// uploads those that are done, so that Bind mostly finds them on the device.
void GlRenderer::UploadAhead() {
    decoding_.clear();
    for (const DrawBatch& batch : list_.Batches()) {
        platform::Texture* t = batch.material->GetTexture().get();
        // Loaded textures need no decoding and are left to Bind. The search keeps a texture shared
        // by several batches from being listed twice, which would let two helpers load it at once.
        if (t != nullptr && !t->Loaded() && (t->deviceId == 0 || t->deviceVersion != DeviceVersion(*t)) &&
            std::find(decoding_.begin(), decoding_.end(), t) == decoding_.end()) {
            decoding_.push_back(t);
        }
    }
    if (decoding_.size() < 2) {
        return;  // one decodes where it is drawn, as before
    }
    // The largest first, so that no helper starts a long one when the others are nearly done.
    std::sort(decoding_.begin(), decoding_.end(), [](const platform::Texture* a, const platform::Texture* b) {
        return int64_t(a->Width()) * a->Height() > int64_t(b->Width()) * b->Height();
    });
    // Each texture is loaded by one helper only; the loaders read files and decode, nothing shared.
    // The device is this thread's: it uploads each texture as soon as its helper is done with it.
    chains_.resize(decoding_.size());
    decoded_.clear();
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable ready;
    auto work = [this, &next, &mutex, &ready] {
        // The atomic counter hands each index to exactly one helper. With five textures and four
        // helpers, the first to finish takes the fifth.
        for (size_t i = next++; i < decoding_.size(); i = next++) {
            const platform::Image* image = decoding_[i]->Pixels();
            if (image != nullptr && image->premultiplied && decoding_[i]->Mipmaps() &&
                image->rgba.size() >= size_t(image->width) * image->height * 4) {
                MakeMipChain(image->rgba.data(), image->width, image->height, chains_[i]);
            }
            // The lock guards decoded_ and also publishes the work: once the uploading thread
            // reads the index under it, the image and the chain written above are visible there.
            const std::lock_guard lock(mutex);
            decoded_.push_back(i);
            ready.notify_one();
        }
    };
    // hardware_concurrency may answer 0; with no helper at all, the wait below would not end.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> helpers;
    for (size_t n = 0; n < std::min(cores, decoding_.size()); ++n) {
        helpers.emplace_back(work);
    }
    for (size_t uploaded = 0; uploaded < decoding_.size(); ++uploaded) {
        size_t i = 0;
        {
            std::unique_lock lock(mutex);
            // The condition is tested under the lock, so a notification sent before the wait began
            // is not lost. decoded_ is in order of finishing, not of size.
            ready.wait(lock, [this, uploaded] { return decoded_.size() > uploaded; });
            i = decoded_[uploaded];
        }
        // Opened after the wait, so that time spent waiting for a decoder is not counted as the
        // driver's.
        const DriverCall call;
        Upload(*decoding_[i], &chains_[i]);
        chains_[i].clear();
    }
    // The helpers use the mutex, the counter and decoding_ by reference, so they must end before
    // those are destroyed or cleared.
    for (std::thread& helper : helpers) {
        helper.join();
    }
    decoding_.clear();
}

void GlRenderer::Bind(platform::Texture* texture) {
    if (texture == nullptr) {
        // A white texel leaves the vertex colour unchanged in the sprite shader, so untextured
        // shapes need no program of their own.
        glBindTexture(GL_TEXTURE_2D, white_);
        return;
    }
    if (texture->deviceId == 0 || texture->deviceVersion != DeviceVersion(*texture)) {
        Upload(*texture);
        return;  // Upload left it bound
    }
    if (auto it = liveTextures->find(texture->deviceId); it != liveTextures->end()) {
        // Renews the age by which Trim chooses; Upload sets the same mark for a texture with
        // pixels.
        it->second.lastDrawn = frame_;
    }
    glBindTexture(GL_TEXTURE_2D, texture->deviceId);
}

// Meant to run once a frame, as each call moves the frame count on by one, even when the budget is
// not exceeded.
void GlRenderer::Trim() {
    ++frame_;
    if (residentBytes <= kDeviceBudget) {
        return;
    }
    // The one drawn longest ago, if that was long enough ago; one a frame, so that a screen that
    // just left goes over a few frames, without a scan that allocates.
    auto oldest = liveTextures->end();
    for (auto it = liveTextures->begin(); it != liveTextures->end(); ++it) {
        // A texture last drawn at frame 10 may go from frame 11 + kKeptFrames on, not sooner.
        if (it->second.lastDrawn + kKeptFrames < frame_ &&
            (oldest == liveTextures->end() || it->second.lastDrawn < oldest->second.lastDrawn)) {
            oldest = it;
        }
    }
    // Everything was drawn lately, so the total stays over the budget rather than losing a texture
    // that may be wanted again at once.
    if (oldest == liveTextures->end()) {
        return;
    }
    const DriverCall call;
    // The name is copied because erasing the entry makes oldest invalid before the texture is
    // deleted.
    const GLuint name = oldest->first;
    oldest->second.texture->deviceId = 0;  // it uploads again, from its file or its pixels, when drawn
    residentBytes -= oldest->second.bytes;
    liveTextures->erase(oldest);
    glDeleteTextures(1, &name);
    // A driver without a GPU keeps textures in the heap, whose allocator would hold on to the room.
    malloc_trim(0);
}

void GlRenderer::DrawScene(const platform::Scene& scene, const PixelRect& picture) {
    // By depth, equal depths in registration order; an insertion sort, as a stable sort would
    // allocate and there are only a few cameras.
    cameras_.clear();
    for (const platform::Camera* c : scene.Cameras()) {
        cameras_.push_back(c);
        // Only a strictly greater depth moves back, so equals keep their order: depths 1, 0, 1
        // become 0, 1, 1 with the first 1 still ahead of the second.
        for (size_t i = cameras_.size() - 1; i > 0 && cameras_[i - 1]->depth > cameras_[i]->depth; --i) {
            std::swap(cameras_[i - 1], cameras_[i]);
        }
    }
    for (const platform::Camera* camera : cameras_) {
        DrawCamera(scene, *camera, picture);
    }
}

void GlRenderer::DrawCamera(const platform::Scene& scene, const platform::Camera& camera,
                            const PixelRect& picture) {
    ++stats_.cameras;
    // An empty picture would make the division for halfWidth meaningless; the camera still counts
    // in the statistics.
    if (picture.width <= 0 || picture.height <= 0) {
        return;
    }
    Fill(picture, camera.background);
    const glm::vec3 at = camera.Object().Position();
    const float halfHeight = camera.orthographicSize;
    // orthographicSize is half the height seen, in world units, and the width follows the
    // picture's shape: 5 in a 1600 by 900 picture gives about 8.89.
    const float halfWidth = halfHeight * float(picture.width) / float(picture.height);
    platform::Bounds view{{at.x - halfWidth, at.y - halfHeight, -1e9f},
                          {at.x + halfWidth, at.y + halfHeight, 1e9f}};
    list_.Build(scene.Renderers(), view);
    stats_.culled += list_.Culled();
    stats_.vertices += static_cast<int>(list_.Vertices().size());
    if (list_.Batches().empty()) {
        return;
    }
    UploadAhead();

    const DriverCall call;
    glViewport(picture.x, picture.y, picture.width, picture.height);
    glEnable(GL_BLEND);
    // The shaders put out premultiplied colour, so the source is added as it is; multiplying by
    // alpha again would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The batches arrive in drawing order and later ones lie on top, so depth is not tested. Faces
    // are not culled either, as a mirrored object's triangles turn the other way round.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);

    const size_t vertexBytes = list_.Vertices().size() * sizeof(DrawVertex);
    const size_t indexBytes = list_.Indices().size() * sizeof(uint32_t);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // Grows to one and a half times the need, and to 64 KiB at least: 100,000 bytes reserve
    // 150,000, so a slowly growing list keeps one buffer size for many frames.
    if (vertexBytes > vertexCapacity_) {
        vertexCapacity_ = std::max(vertexBytes + vertexBytes / 2, size_t(64 * 1024));
    }
    // Writing into the old storage could make the driver wait until the GPU has finished drawing
    // from it.
    glBufferData(GL_ARRAY_BUFFER, vertexCapacity_, nullptr, GL_STREAM_DRAW);  // orphan the last frame's
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, list_.Vertices().data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    if (indexBytes > indexCapacity_) {
        indexCapacity_ = std::max(indexBytes + indexBytes / 2, size_t(64 * 1024));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCapacity_, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, list_.Indices().data());

    // The vertex shader sets z to 0, so a range of -1 to 1 holds every vertex, whatever the
    // objects' own z.
    const glm::mat4 viewProjection = glm::ortho(view.min.x, view.max.x, view.min.y, view.max.y, -1.0f, 1.0f);
    static const std::string kRadius = "_Radius";
    // Uniform values stay with their program, so the projection is sent once for each program
    // used. The flags start afresh for each camera because the view differs, and DrawPixels
    // overwrites the sprite program's projection too.
    bool projectionSet[3] = {false, false, false};
    glActiveTexture(GL_TEXTURE0);
    for (const DrawBatch& batch : list_.Batches()) {
        // A batch stays empty when all its triangles were left out for pointing past the vertices.
        if (batch.indexCount == 0) {
            continue;
        }
        const int kind = static_cast<int>(batch.material->GetShader());
        const Program& program = programs_[kind];
        glUseProgram(program.id);
        if (!projectionSet[kind]) {
            glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
            glUniform1i(program.texture, 0);
            projectionSet[kind] = true;
        }
        if (batch.material->GetShader() == platform::Shader::Cover) {
            glUniform2f(program.centre, batch.centre.x, batch.centre.y);
            // The shader divides by this, so an object scaled to zero must not pass a zero on.
            glUniform1f(program.scaleX, std::max(batch.scaleX, 1e-6f));
            glUniform1f(program.radius, batch.material->GetFloat(kRadius, 0));
        }
        Bind(batch.material->GetTexture().get());
        // firstIndex counts indices and GL wants bytes: index 300 starts at byte 1200.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(size_t(batch.firstIndex) * sizeof(uint32_t)));
        ++stats_.drawCalls;
    }
    // The index buffer binding belongs to the bound vertex array, so letting go of it keeps later
    // bindings elsewhere from changing it.
    glBindVertexArray(0);
}

// Draws finished triangles in the picture's own pixels, counted from the bottom left, with the
// sprite shader. It fills the same two buffers as DrawCamera; a null texture draws the plain
// vertex colours.
void GlRenderer::DrawPixels(const std::vector<DrawVertex>& vertices, const std::vector<uint32_t>& indices,
                            const PixelRect& picture, platform::Texture* texture) {
    if (vertices.empty() || indices.empty()) {
        return;
    }
    const DriverCall call;
    glViewport(picture.x, picture.y, picture.width, picture.height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(DrawVertex), vertices.data(), GL_STREAM_DRAW);
    // Follows the buffer's new, exact size; a later DrawCamera that needs more reserves afresh.
    vertexCapacity_ = vertices.size() * sizeof(DrawVertex);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), GL_STREAM_DRAW);
    indexCapacity_ = indices.size() * sizeof(uint32_t);
    const Program& program = programs_[0];
    glUseProgram(program.id);
    const glm::mat4 projection =
        glm::ortho(0.0f, float(picture.width), 0.0f, float(picture.height), -1.0f, 1.0f);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(program.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    Bind(texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    glBindVertexArray(0);
}

// Draws one camera, or all of them when camera is null, into the renderer's own framebuffer and
// hands back rows from the top with straight alpha. On false nothing was drawn and out is as it
// was.
bool GlRenderer::ReadBack(const platform::Scene& scene, const platform::Camera* camera, int width, int height,
                          platform::Image& out) {
    if (width <= 0 || height <= 0 || width > maxTextureSize_ || height > maxTextureSize_) {
        return false;
    }
    if (framebuffer_ == 0) {
        GLuint fb = 0, rb = 0;
        glGenFramebuffers(1, &fb);
        glGenRenderbuffers(1, &rb);
        framebuffer_ = fb;
        colorBuffer_ = rb;
    }
    GLint previous = 0;
    // The framebuffer bound on entry is put back on both ways out from here, so the caller goes on
    // drawing where it was.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Pictures of the same size reuse the storage, and the attachment made here stays with the
    // framebuffer.
    if (width != framebufferWidth_ || height != framebufferHeight_) {
        glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
        framebufferWidth_ = width;
        framebufferHeight_ = height;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, previous);
        return false;
    }
    const PixelRect rect{0, 0, width, height};
    // The storage still holds the last picture, and a scene without cameras would otherwise return
    // it.
    Fill(rect, platform::Color::Clear());
    if (camera != nullptr) {
        DrawCamera(scene, *camera, rect);
    } else {
        DrawScene(scene, rect);
    }
    out.width = width;
    out.height = height;
    out.rgba.resize(size_t(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    // GL's rows run from the bottom; the picture's from the top.
    const size_t stride = size_t(width) * 4;
    // Upload uses scratch_ too, but only while it runs, so with the drawing done it is free to
    // hold a row.
    scratch_.resize(stride);
    // Swaps rows from both ends to the middle: of five rows, 0 with 4 and 1 with 3, while row 2
    // stays in place.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = out.rgba.data() + size_t(y) * stride;
        uint8_t* b = out.rgba.data() + size_t(height - 1 - y) * stride;
        std::copy(a, a + stride, scratch_.data());
        std::copy(b, b + stride, a);
        std::copy(scratch_.data(), scratch_.data() + stride, b);
    }
    for (size_t i = 0; i < out.rgba.size(); i += 4) {
        const unsigned alpha = out.rgba[i + 3];
        // Undoes the premultiplying, rounded to the nearest: 50 at alpha 128 gives (12750 + 64) /
        // 128 = 100. Alpha 0 would divide by zero and 255 changes nothing, so both are passed
        // over; the min catches a colour that lies above its alpha.
        if (alpha != 0 && alpha != 255) {
            for (int k = 0; k < 3; ++k) {
                out.rgba[i + k] =
                    static_cast<uint8_t>(std::min(255u, (out.rgba[i + k] * 255u + alpha / 2) / alpha));
            }
        }
    }
    out.premultiplied = false;
    return true;
}

}  // namespace host
