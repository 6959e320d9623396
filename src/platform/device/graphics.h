#pragma once

#include <string>

namespace platform {

class Camera;
struct Image;

/// What the game asks of the renderer beyond drawing the screen.
class Graphics {
public:
    virtual ~Graphics() = default;
    /// Draws what `camera` sees into a picture of the given size, at once.
    virtual bool RenderCamera(const Camera& camera, int width, int height, Image& out) = 0;
    /// Writes a picture as PNG into the data folder; false when it could not.
    virtual bool SavePng(const Image& image, const std::string& name) = 0;
};

}  // namespace platform
