/*
 * Captures a level's picture and shares it. `TakeScreenshot` starts a countdown, `LateUpdate` runs
 * it down, and a task then draws the picture at the end of that frame. The result is saved under
 * the invalid name until `ValidateScreenshot` keeps it under the name that `ShareLoadedLevel`
 * hands to the phone. `ShareScreen` shows the level's name and takes over the back button.
 */
#include "shell/services/screenshot_utility.h"

#include <vector>

#include "animation/fade/fade_script.h"
#include "animation/player/symbol_instance.h"
#include "animation/text/text_instance.h"
#include "platform/device/files.h"
#include "platform/device/graphics.h"
#include "platform/device/log.h"
#include "platform/device/phone.h"
#include "platform/device/services.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "shell/buttons/button_script.h"
#include "shell/game/game.h"
#include "shell/game/own_levels.h"
#include "shell/save/file_utils.h"

namespace shell {

namespace {

/// Switches off the renderers of a subtree while it lives, so one capture leaves them out; the
/// platform draws no render layers, so this is what culling the "UI" layer comes to.
class HiddenFromCapture {
public:
    // Accepts null and then hides nothing, so a screen without a cover needs no separate path.
    explicit HiddenFromCapture(platform::SceneObject* root) {
        if (root == nullptr) {
            return;
        }
        for (platform::Renderer* r : root->GetInChildren<platform::Renderer>()) {
            // Only renderers that were on are remembered, so those already off stay off
            // afterwards.
            if (r->Enabled()) {
                r->SetEnabled(false);
                hidden_.emplace_back(r);
            }
        }
    }
    HiddenFromCapture(const HiddenFromCapture&) = delete;
    HiddenFromCapture& operator=(const HiddenFromCapture&) = delete;
    ~HiddenFromCapture() {
        for (const auto& r : hidden_) {
            // A renderer destroyed in the meantime leaves its handle empty and is skipped.
            if (r) {
                r->SetEnabled(true);
            }
        }
    }

private:
    std::vector<platform::Handle<platform::Renderer>> hidden_;
};

}  // namespace

std::string ScreenshotUtility::LevelID() {
    Game* game = Game::Shared();
    return game != nullptr ? game->GetLoadedLevelData().LevelID() : std::string();
}

std::string ScreenshotUtility::ScreenshotPath() {
    return FileUtils::DataPath() + "/" + ScreenshotName();
}

void ScreenshotUtility::TakeScreenshot(platform::SceneObject& root) {
    go = &root;
    // A second request before the capture replaces the root and restarts the countdown, so one
    // picture results.
    takeScreenshotInNextFrames = kCaptureDelay;
    if (screenshotCamerea) {
        // The camera moves with the root, keeping a fixed offset, so the captured object sits at
        // the same place in the view wherever it stands in the scene.
        screenshotCamerea->Object().SetPosition(root.Position() + kCameraOffset);
    }
}

void ScreenshotUtility::ValidateScreenshot() {
    // With no picture waiting this does nothing and logs nothing.
    if (FileUtils::FileExist(InvalidScreenshotName()) &&
        !FileUtils::SaveValidatedScreenshot(InvalidScreenshotName(), ScreenshotName())) {
        platform::DebugLog("Could not keep the validated picture {0}", ScreenshotName());
    }
}

void ScreenshotUtility::LateUpdate() {
    if (takeScreenshotInNextFrames <= 0) {
        return;
    }
    // The task starts once, on the step from 1 to 0; from then on the test above returns early
    // until the next request.
    if (--takeScreenshotInNextFrames == 0) {
        StartTask(CaptureAfterDrawing());
    }
}

platform::Task ScreenshotUtility::CaptureAfterDrawing() {
    // The boards hand their pieces' draw orders out in their own after-update pass, and
    // animated pieces lose them at every redraw until then; after drawing, the picture holds
    // what the screen showed.
    co_await platform::EndOfFrame{};
    Capture();
}

void ScreenshotUtility::Capture() {
    const platform::Services& services = platform::Device();
    // Checked here and not at the request, since frames pass in between and the root or camera may
    // be gone by now.
    if (!go || !screenshotCamerea || services.graphics == nullptr || services.files == nullptr) {
        return;
    }
    platform::Image picture;
    // Declared outside the block because the result is read after it. The block's end turns the
    // cover's renderers back on before any of the returns below.
    bool drawn = false;
    {
        // The cover of the captured screen stays out of the picture.
        auto* fade = go->GetInChildrenFirst<animation::FadeScript>(true);
        HiddenFromCapture cover(fade != nullptr ? &fade->Object() : nullptr);
        platform::SceneObject& cameraObject = screenshotCamerea->Object();
        const bool wasActive = cameraObject.ActiveSelf();
        // The camera object may be kept inactive between captures, so it is switched on for this
        // one drawing and then put back as it was.
        cameraObject.SetActive(true);
        drawn = services.graphics->RenderCamera(*screenshotCamerea, screenshotTexture.width,
                                                screenshotTexture.height, picture);
        cameraObject.SetActive(wasActive);
    }
    const std::string name = InvalidScreenshotName();
    if (!drawn) {
        platform::DebugLog("Could not draw the picture {0}", name);
        return;
    }
    // The old picture goes first, so a failed save leaves no file rather than an earlier picture
    // that could be validated as this one.
    if (services.files->Exists(name)) {
        services.files->Remove(name);
    }
    if (!services.graphics->SavePng(picture, name)) {
        platform::DebugLog("Could not save the picture {0}", name);
    }
}

void ShareScreen::Show() {
    Game* game = Game::Shared();
    // Without a game the screen still opens, but the name text and the back button are left as
    // they were.
    if (game != nullptr && levelNameText) {
        OwnLevels* levels = game->GetEditorSave();
        const std::string& id = game->GetLoadedLevelData().LevelID();
        if (auto* text = levelNameText->Get<animation::Fla::TextInstance>();
            text != nullptr && levels != nullptr) {
            text->SetText(levels->GetLevelName(id));
        }
    }
    Object().SetActive(true);
    if (auto* symbol = Object().Get<animation::Fla::SymbolInstance>()) {
        symbol->Play();
    }
    if (game != nullptr) {
        // The game's back button now points at this screen's own.
        game->SetBackButton(backButton.Get());
    }
}

void ShareLoadedLevel() {
    Game* game = Game::Shared();
    platform::PhoneServices* phone = platform::Device().phone;
    if (game == nullptr || phone == nullptr) {
        return;
    }
    platform::DebugLog(ScreenshotUtility::ScreenshotName());
    // The phone service gets the full path, while the log line above shows the bare name.
    phone->Share(game->GetShareString(), ScreenshotUtility::ScreenshotPath());
}

}  // namespace shell
