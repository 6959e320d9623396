#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Pixels of an image, RGBA with 8 bits a channel, rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool premultiplied = false;
};

/// A picture the renderer samples. Its pixels may come later: an atlas is loaded from its file the
/// first time it is drawn. The renderer keeps its own copy on the device and watches `Version`.
class Texture {
public:
    using Loader = std::function<bool(Image& out)>;

    /// A texture whose pixels come from `loader` when first needed.
    Texture(std::string name, int width, int height, Loader loader, bool mipmaps = true);
    /// A texture with its pixels now; `Modify` changes them later.
    Texture(std::string name, Image image, bool mipmaps = false);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& Name() const { return name_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Mipmaps() const { return mipmaps_; }
    bool Loaded() const { return loaded_; }

    /// The pixels, loading them first when they are not here yet; none when loading failed.
    const Image* Pixels();
    /// The pixels to change where they lie, without a copy; none when there are none. `Modified`
    /// then takes their size and tells the renderer to upload them again.
    Image* PixelsToChange() { return loaded_ ? &image_ : nullptr; }
    void Modified();
    /// Frees the pixels once the renderer holds them on the device (they can be loaded again).
    void ReleasePixels();
    uint64_t Version() const { return version_; }

    /// Renderer's slot for its own object; freed through `deviceRelease` when the texture goes.
    uint32_t deviceId = 0;
    uint64_t deviceVersion = 0;
    static std::function<void(uint32_t)>& DeviceRelease();

private:
    std::string name_;
    int width_;
    int height_;
    Loader loader_;
    bool mipmaps_;
    bool loaded_ = false;
    bool failed_ = false;
    Image image_;
    uint64_t version_ = 1;
};

}  // namespace platform
