/*
 * Runs a scene in stepped frames with no window, and draws it only on request. The constructor
 * ties the host's own services into services_ and builds the scene on them; each step then feeds
 * input, polls services, runs the scene and swaps in a newly built one. Renderer() creates the
 * offscreen context on first use, and from then on code that destroys a scene makes that context
 * current first.
 */
#include "host/headless/headless_host.h"

#include "host/common/disk_files.h"
#include "host/common/png_write.h"
#include "host/common/preferences_file.h"
#include "host/gl/gl_context.h"
#include "host/gl/gl_renderer.h"
#include "host/gl/graphics.h"
#include "platform/render/camera.h"

#include <cmath>
#include <cstdio>

namespace host {

HeadlessHost::HeadlessHost(HeadlessOptions options) : options_(std::move(options)) {
    const std::string contentDir = options_.contentDir.empty() ? FindContentFolder() : options_.contentDir;
    content_ = std::make_unique<DiskContent>(contentDir);
    preferences = std::make_unique<FilePreferences>(files);
    remoteSettings = std::make_unique<FileRemoteSettings>(files, &log);
    graphics_ = std::make_unique<RendererGraphics>([this] { return Renderer(); }, files);
    device.console = options_.launch.console;
    device.systemLanguage = "English";
    device.deviceId = "headless-device";
    phone.startUrl = options_.launch.link;

    // These are plain pointers into this host, so services_ is usable only while the host lives.
    services_.input = &input;
    services_.files = &files;
    services_.content = content_.get();
    services_.preferences = preferences.get();
    services_.device = &device;
    services_.haptics = &haptics;
    services_.log = &log;
    services_.keyboard = &keyboard;
    services_.phone = &phone;
    services_.analytics = &analytics;
    services_.remoteSettings = remoteSettings.get();
    services_.consoleAccount = &consoleAccount;
    services_.http = &http;
    services_.bannerNetwork = &bannerNetwork;
    services_.interstitialNetwork = &interstitialNetwork;
    services_.videoNetwork = &videoNetwork;
    services_.engineAdverts = &engineAdverts;
    services_.graphics = graphics_.get();
    scenes_ = std::make_unique<SceneSwitcher>(services_, options_.launch, options_.seed);
    scenes_->waitForLoads = true;
    services_.scenes = scenes_.get();
    scene_ = std::make_unique<platform::Scene>(services_, options_.seed);
}

HeadlessHost::~HeadlessHost() {
    if (context_) {
        context_->MakeCurrent();  // the scene's textures free their device copies
    }
    scene_.reset();
    scenes_.reset();
    // The context goes last because the renderer needs one for its whole life.
    renderer_.reset();
    context_.reset();
}

void HeadlessHost::EndScene() {
    if (context_) {
        context_->MakeCurrent();
    }
    scene_.reset();
}

void HeadlessHost::SetCameraSizes() {
    for (platform::Camera* camera : scene_->Cameras()) {
        camera->SetPixelSize(options_.launch.screenWidth, options_.launch.screenHeight);
    }
}

void HeadlessHost::Step(int frames, float dt) {
    const float frameTime = dt > 0 ? dt : 1.0f / float(FramesPerSecond());
    for (int i = 0; i < frames; ++i) {
        // With the scene's frameCount at 4, this begins the input scripted for frame 5, just
        // before that frame runs.
        input.BeginFrame(NextFrame());
        remoteSettings->Poll();
        http.Poll();
        bannerNetwork.Poll();
        interstitialNetwork.Poll();
        videoNetwork.Poll();
        engineAdverts.Poll();
        SetCameraSizes();
        scene_->RunFrame(frameTime);
        audio_.Update(*scene_);
        bool failed = false;
        // Taken only after RunFrame returns, so the scene that asked for a load is not destroyed
        // while its frame runs; with nothing built it carries on.
        if (auto built = scenes_->TakeBuilt(sceneError_, failed)) {
            if (context_) {
                context_->MakeCurrent();  // the old scene's textures free their device copies
            }
            scene_.reset();
            scene_ = std::move(built);
            SetCameraSizes();
            scene_->Wire();
        }
    }
}

void HeadlessHost::StepFor(float seconds) {
    // At 60 frames a second, 0.51 seconds gives 30.6 and runs 31 frames, while 0.008 gives 0.48
    // and runs none.
    Step(static_cast<int>(std::lround(seconds * float(FramesPerSecond()))));
}

GlRenderer* HeadlessHost::Renderer() {
    if (!renderer_ && rendererError_.empty()) {
        context_ = GlContext::Offscreen(rendererError_);
        if (!context_) {
            // The prefix keeps the error non-empty, so later calls skip a second attempt and
            // return null.
            rendererError_ = "no offscreen drawing context: " + rendererError_;
            log.Write(rendererError_);
            return nullptr;
        }
        renderer_ = std::make_unique<GlRenderer>();
        device.maxTextureSize = renderer_->MaxTextureSize();
    }
    if (context_) {
        context_->MakeCurrent();
    }
    return renderer_.get();
}

platform::Image HeadlessHost::Picture() {
    platform::Image image;
    GlRenderer* renderer = Renderer();
    if (renderer != nullptr) {
        // A picture may be asked for before the first step, when no frame has sized the cameras
        // yet.
        SetCameraSizes();
        renderer->ReadBack(*scene_, nullptr, options_.launch.screenWidth, options_.launch.screenHeight,
                           image);
    }
    return image;
}

bool HeadlessHost::SavePng(const std::string& path) {
    const std::vector<uint8_t> png = EncodePng(Picture());
    if (png.empty()) {
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    // The close comes first so that it happens even after a short write; buffered bytes can also
    // fail to reach the disk only then.
    return std::fclose(file) == 0 && written;
}

}  // namespace host
