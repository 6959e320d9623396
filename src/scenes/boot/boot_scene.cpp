#include "scenes/boot/boot_scene.h"

#include <glm/glm.hpp>
#include <memory>

#include "platform/device/files.h"
#include "platform/device/services.h"
#include "platform/image/png.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "shell/services/camera_resize_script.h"
#include "shell/services/loading_script.h"

namespace scenes {

namespace {

using platform::SceneObject;

constexpr float kCameraHalfHeight = 56.8f;
constexpr const char* kWaterColour = "#3aa9e0";
/// The pictures' units are stage units; a world unit holds ten.
constexpr float kStageUnit = 0.1f;
/// Where the title and the bar stand, in world units from the middle of the screen.
constexpr glm::vec3 kTitleAt{0, 12, 0};
constexpr glm::vec3 kTrackAt{0, -22, 0};
/// The fill lies inside the track, from its left end.
constexpr glm::vec3 kFillAt{-20, 0, 0};

/// One boot picture on a new object: its outline (the picture's viewBox, in stage units with y
/// down) as a quad in world units.
SceneObject* Picture(const platform::Content& content, const char* name, glm::vec2 topLeft, glm::vec2 size,
                     SceneObject* parent, int order, std::string& error) {
    auto* object = SceneObject::Create(name, parent);
    const auto bytes = content.Read(std::string("boot/") + name + ".png");
    platform::PngDecodeResult png = bytes ? platform::DecodePng(*bytes) : platform::PngDecodeResult{};
    if (!bytes || !png.Ok()) {
        error = std::string("the boot picture ") + name + " is missing or damaged";
        return object;
    }
    auto texture = std::make_shared<platform::Texture>(name, std::move(png.image), true);
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    const glm::vec2 a = topLeft * kStageUnit;
    const glm::vec2 b = (topLeft + size) * kStageUnit;
    sprite->vertices = {{a.x, -a.y}, {b.x, -a.y}, {b.x, -b.y}, {a.x, -b.y}};
    sprite->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    sprite->triangles = {0, 1, 2, 0, 2, 3};
    auto& renderer = object->Add<platform::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.material = std::make_shared<platform::Material>(name, platform::Shader::Sprite, texture);
    renderer.sortingOrder = order;
    return object;
}

}  // namespace

std::string BuildBoot(platform::Scene& scene, const platform::LaunchOptions& /*options*/) {
    const platform::Content* content = scene.GetServices().content;
    if (content == nullptr) {
        return "no content";
    }
    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetLocalPosition({0, 0, -10});
    auto& camera = cameraObject->Add<platform::Camera>();
    camera.orthographicSize = kCameraHalfHeight;
    camera.background = platform::Color::FromHex(kWaterColour);
    cameraObject->Add<shell::CameraResizeScript>();

    std::string error;
    auto* boot = SceneObject::Create("Boot");
    // The outlines are the pictures' viewBoxes (content/boot/draw_boot.py).
    Picture(*content, "boot_title", {-285, -140}, {570, 230}, boot, 2, error)->SetLocalPosition(kTitleAt);
    SceneObject* track = Picture(*content, "boot_track", {-210, -22}, {420, 44}, boot, 1, error);
    track->SetLocalPosition(kTrackAt);
    SceneObject* fill = Picture(*content, "boot_fill", {0, -12}, {400, 24}, track, 2, error);
    fill->SetLocalPosition(kFillAt);

    auto& slider = track->Add<shell::ProgressSlider>();
    slider.fill = fill;
    slider.SetValue(0);
    boot->Add<shell::LoadingScript>().slider = &slider;
    return error;
}

}  // namespace scenes
