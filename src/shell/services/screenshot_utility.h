#pragma once

#include <string>

#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/task.h"

namespace shell {

class ButtonScript;

/// The size of the picture a capture camera draws; it stands for the camera's render texture.
struct PictureSize {
    int width = 0;
    int height = 0;
};

/// The pictures of own levels (on the main controller's object). At every test play it draws the
/// play screen through an extra camera, without the screen's fade cover, into L + "_invalid.png"
/// in the data folder, L being the loaded level's id (an own level's file name); once the level
/// is validated the picture is copied to L + ".png", the one that is shared.
class ScreenshotUtility final : public platform::Component {
    KEL_COMPONENT(ScreenshotUtility)
public:
    /// The screenshot camera's place relative to the captured root.
    static constexpr glm::vec3 kCameraOffset{36, 56.95f, 0};
    /// After-update passes from `TakeScreenshot` to the capture, its own frame's included, so
    /// that the play screen has been built; the capture follows that frame's drawing.
    static constexpr int kCaptureDelay = 3;

    /// Passes left before the capture; 0 when none is pending.
    int takeScreenshotInNextFrames = 0;
    /// Inactive except while it captures.
    platform::Handle<platform::Camera> screenshotCamerea;
    /// The screen root to capture.
    platform::Handle<platform::SceneObject> go;
    PictureSize screenshotTexture{512, 512};

    void TakeScreenshot(platform::SceneObject& root);
    /// Copies L + "_invalid.png" to L + ".png", replacing it; nothing when there is no picture.
    void ValidateScreenshot();

    // The picture names, from the loaded level's id L.
    static std::string LevelID();
    static std::string ScreenshotName() { return LevelID() + ".png"; }
    static std::string ScreenshotCapturePath() { return ScreenshotName(); }
    /// The data folder + "/" + L + ".png": what the share sheet gets.
    static std::string ScreenshotPath();
    static std::string InvalidScreenshotName() { return LevelID() + "_invalid.png"; }
    static std::string TmpScreenshotName() { return ScreenshotName() + ".tmp"; }
    static std::string TmpScreenshotCapturePath() { return ScreenshotCapturePath() + ".tmp"; }
    static std::string TmpScreenshotPath() { return ScreenshotPath() + ".tmp"; }

    void LateUpdate() override;

private:
    platform::Task CaptureAfterDrawing();
    void Capture();
};

/// The screen shown after an upload: the level's name, and its back button as the back key's.
class ShareScreen final : public platform::Component {
    KEL_COMPONENT(ShareScreen)
public:
    /// An object with a text field for the level's display name.
    platform::Handle<platform::SceneObject> levelNameText;
    platform::Handle<ButtonScript> backButton;

    void Show();
};

/// Opens the share sheet with the share text (the deep link of the level uploaded last) and the
/// loaded level's validated picture.
void ShareLoadedLevel();

}  // namespace shell
