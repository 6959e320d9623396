#pragma once

#include <glm/glm.hpp>

#include "platform/render/types.h"
#include "platform/scene/component.h"

namespace platform {

/// An orthographic camera looking down -z at its object's position. The host tells it the size
/// of the picture it draws into.
class Camera final : public Component {
    KEL_COMPONENT(Camera)
public:
    float orthographicSize = 5;  ///< half the height of the view, in world units
    Color background = Color(0.5f, 0.8f, 0.9f, 1);
    int depth = 0;  ///< cameras draw in ascending depth

    /// The picture's size in pixels, set by the host.
    void SetPixelSize(int width, int height);
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    float Aspect() const { return pixelHeight_ > 0 ? float(pixelWidth_) / float(pixelHeight_) : 1.0f; }

    /// Screen points are pixels from the bottom-left corner of the picture.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    /// What the camera sees, in world units.
    Bounds ViewBounds() const;
    /// World to clip space, for drawing.
    glm::mat4 ViewProjection() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int pixelWidth_ = 750;
    int pixelHeight_ = 1334;
};

}  // namespace platform
