/*
 * Starts the main scene's load, copies its progress to a slider each frame and logs when it is
 * done. `async` links the steps: `Start` sets it, `Update` polls it and `WaitForLoad` waits on it.
 * With no loader it stays empty and nothing further happens.
 */
#include "shell/services/loading_script.h"

#include <algorithm>

#include "platform/device/log.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"

namespace shell {

void ProgressSlider::SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    if (fill) {
        glm::vec3 scale = fill->LocalScale();
        scale.x = value_;
        fill->SetLocalScale(scale);
    }
}

void LoadingScript::Start() {
    if (loadScene) {
        async = loadScene(kMainScene);
    } else if (platform::SceneLoader* scenes = GetScene().GetServices().scenes) {
        async = scenes->LoadSceneAsync(kMainScene);
    }
    if (async) {
        StartTask(WaitForLoad());
    }
}

void LoadingScript::Update() {
    if (async && !async->IsDone() && slider) {
        slider->SetValue(async->Progress());
    }
}

platform::Task LoadingScript::WaitForLoad() {
    // The waiting condition holds its own share of the load, so it stays valid even if `async` is
    // reset meanwhile.
    const std::shared_ptr<platform::SceneLoad> load = async;
    // Named: g++ 12 destroys a temporary awaitable with a lambda in it twice.
    platform::WaitUntil loaded{[load] { return load->IsDone(); }};
    co_await loaded;
    platform::DebugLog("Scene {0} loaded", kMainScene);
}

}  // namespace shell
