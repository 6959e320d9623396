#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/common/quiet_services.h"
#include "host/common/remote_settings_file.h"
#include "host/common/scene_switcher.h"
#include "host/common/silent_audio.h"
#include "host/headless/memory_files.h"
#include "host/headless/recording_services.h"
#include "host/headless/scripted_adverts.h"
#include "host/headless/scripted_input.h"
#include "platform/device/launch.h"
#include "platform/device/services.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"

namespace host {

class DiskContent;
class FilePreferences;
class GlContext;
class GlRenderer;
class RendererGraphics;

struct HeadlessOptions {
    platform::LaunchOptions launch;
    uint32_t seed = 1;
    /// The content folder; empty: the one beside the program, when there is one.
    std::string contentDir;
    /// Frames per second of `Step` when no time is given.
    int fps = 60;
};

/// Runs a scene without a display, for tests and tools: a stepped clock, scripted input, files in
/// memory, services that record their calls and fail on demand, and the real renderer when a
/// picture is asked for. Build the scene after making the host (objects go to `GetScene()`), then
/// step it.
class HeadlessHost {
public:
    explicit HeadlessHost(HeadlessOptions options = {});
    ~HeadlessHost();
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    platform::Scene& GetScene() { return *scene_; }
    platform::Services& GetServices() { return services_; }
    const platform::LaunchOptions& Launch() const { return options_.launch; }

    /// Runs `frames` frames of `dt` seconds each (0: one frame at the host's rate).
    void Step(int frames = 1, float dt = 0);
    /// Runs `seconds` of frames at the host's rate, to the nearest whole frame.
    void StepFor(float seconds);
    /// Runs frames until `done` holds or `maxFrames` have passed; true when it held.
    template <class Predicate>
    bool StepUntil(Predicate done, int maxFrames, float dt = 0) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) {
                return true;
            }
            Step(1, dt);
        }
        return done();
    }
    /// The number of the next frame to run: script input for it to reach that frame.
    int64_t NextFrame() const { return scene_->Time().frameCount + 1; }

    /// Draws every camera of the scene into a picture of the game's size, through the real
    /// renderer (made on first use, on an offscreen context). Empty when no context can be made.
    platform::Image Picture();
    /// `Picture()` written as a PNG file on disk; false when it could not be.
    bool SavePng(const std::string& path);
    /// The renderer, made on first use; none without a context.
    GlRenderer* Renderer();
    /// Why the renderer could not be made, if it could not.
    const std::string& RendererError() const { return rendererError_; }

    /// The scenes that a running scene may load by name; a load is built at once, and the built
    /// scene replaces the running one after the frame that asked for it.
    SceneSwitcher& Scenes() { return *scenes_; }
    /// Why the last scene that was loaded could not be built; empty when it could.
    const std::string& SceneError() const { return sceneError_; }

    /// Sends the pause (or resume) and quit hooks as the desktop does.
    void Pause(bool paused) { scene_->SendApplicationPause(paused); }
    void Quit() { scene_->SendApplicationQuit(); }
    /// Ends the running scene as a killed process ends it, without the quit hook; the services
    /// stay, so the data folder can be read once the scene's threads are gone. Nothing may be
    /// stepped afterwards.
    void EndScene();

    // The services, to script and to inspect.
    ScriptedInput input;
    MemoryFiles files;
    MemoryLog log;
    HostDeviceInfo device;
    NoHaptics haptics;
    ScriptedKeyboard keyboard;
    RecordingPhone phone;
    RecordingAnalytics analytics;
    RecordingHttp http;
    LocalConsoleAccount consoleAccount;
    // The advert networks: empty until a test gives them a fill.
    ScriptedBannerNetwork bannerNetwork;
    ScriptedInterstitialNetwork interstitialNetwork;
    ScriptedVideoNetwork videoNetwork;
    ScriptedEngineAdverts engineAdverts;
    std::unique_ptr<FileRemoteSettings> remoteSettings;
    std::unique_ptr<FilePreferences> preferences;

private:
    void SetCameraSizes();
    int FramesPerSecond() const { return options_.fps > 0 ? options_.fps : 60; }

    HeadlessOptions options_;
    platform::Services services_;
    std::unique_ptr<DiskContent> content_;
    std::unique_ptr<RendererGraphics> graphics_;
    SilentAudio audio_;
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<GlRenderer> renderer_;
    std::string rendererError_;
    std::unique_ptr<SceneSwitcher> scenes_;
    std::string sceneError_;
    std::unique_ptr<platform::Scene> scene_;
};

}  // namespace host
