/*
 * Draws three cameras into pictures and saves each as a PNG whose name joins a time stamp and a
 * device name. `TakeScreenshot` makes the stamp once and passes it to `SaveScreenshot` for each
 * target. A target that fails returns an empty name and does not stop the others.
 */
#include "shell/services/screenshot_script.h"

#include <ctime>

#include "platform/device/files.h"
#include "platform/device/graphics.h"
#include "platform/device/log.h"
#include "platform/device/services.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"
#include "shell/services/platform_functions.h"

namespace shell {

std::string ScreenshotScript::TimeStamp(std::chrono::system_clock::time_point when) {
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&t, &local);
    // Midnight and noon both read 12 on a twelve-hour clock, while hour 13 reads 1.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    std::string text = platform::Format("{0}/{1}/{2} {3}:{4:02}:{5:02} {6}", local.tm_mon + 1, local.tm_mday,
                                        local.tm_year + 1900, hour12, local.tm_min, local.tm_sec,
                                        local.tm_hour < 12 ? "AM" : "PM");
    // "3/7/2024 6:05:09 PM" becomes "3_7_2024_6_05_09_PM", which has no separators that a file
    // path would trip over.
    for (char& c : text) {
        if (c == '\\' || c == '/' || c == ':' || c == ' ') {
            c = '_';
        }
    }
    return text;
}

std::string ScreenshotScript::SaveScreenshot(const RenderTarget& target, const std::string& timeStamp,
                                             const std::string& platformName) {
    const platform::Services& services = platform::Device();
    platform::Image picture;
    // The order matters: the camera and graphics service are tested before the last condition uses
    // them, and that call fills `picture`.
    if (!target.camera || services.graphics == nullptr || services.files == nullptr ||
        !services.graphics->RenderCamera(*target.camera, target.width, target.height, picture)) {
        return {};
    }
    std::string name = timeStamp + "_" + platformName + ".png";
    const std::string path = services.files->DataPath() + "/" + name;
    platform::DebugLog("Saving screenshot to {0}", path);
    // Saving takes the bare name; the full path serves the log and the gallery call.
    if (!services.graphics->SavePng(picture, name)) {
        return {};
    }
    NativeSave::SaveScreenshot(path);
    return name;
}

void ScreenshotScript::TakeScreenshot() {
    // One stamp for all three keeps the set's names together even if the second changes between
    // saves.
    const std::string stamp = TimeStamp(std::chrono::system_clock::now());
    SaveScreenshot(PlusTexture, stamp, "Plus");
    SaveScreenshot(XTexture, stamp, "X");
    SaveScreenshot(iPadTexture, stamp, "iPad");
}

}  // namespace shell
