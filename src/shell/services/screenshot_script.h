#pragma once

#include <chrono>
#include <string>

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace shell {

/// A camera and the size of the picture it draws: a render texture.
struct RenderTarget {
    platform::Handle<platform::Camera> camera;
    int width = 0;
    int height = 0;
};

/// A tool for the store's pictures: saves what three cameras see, at the sizes of three devices,
/// as time-stamped PNG files in the data folder. Nothing in the game calls it.
class ScreenshotScript final : public platform::Component {
    KEL_COMPONENT(ScreenshotScript)
public:
    RenderTarget PlusTexture;
    RenderTarget XTexture;
    RenderTarget iPadTexture;

    void TakeScreenshot();
    /// Draws the target and writes it as time stamp + "_" + platform + ".png"; the file's name
    /// in the data folder, empty when it could not be saved.
    static std::string SaveScreenshot(const RenderTarget& target, const std::string& timeStamp,
                                      const std::string& platformName);
    /// The local time's default text form ("3/7/2024 6:05:09 PM") with every backslash, "/",
    /// ":" and space made "_".
    static std::string TimeStamp(std::chrono::system_clock::time_point when);
};

}  // namespace shell
