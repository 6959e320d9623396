#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_load.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/task.h"

namespace shell {

/// The boot scene's progress bar: `fill` is scaled along x from 0 to 1 with the value.
class ProgressSlider final : public platform::Component {
    KEL_COMPONENT(ProgressSlider)
public:
    platform::Handle<platform::SceneObject> fill;

    float Value() const { return value_; }
    /// Clamped into 0 to 1.
    void SetValue(float value);

private:
    float value_ = 0;
};

/// The boot scene: when it starts it begins loading the main scene in the background (through
/// the host's scenes) and waits for it, showing the load's progress on the slider every frame
/// while it runs.
class LoadingScript final : public platform::Component {
    KEL_COMPONENT(LoadingScript)
public:
    static constexpr const char* kMainScene = "Kelvarin";

    /// Starts loading the scene of that name; the host's scenes unless a test sets another.
    std::function<std::shared_ptr<platform::SceneLoad>(const std::string& sceneName)> loadScene;
    platform::Handle<ProgressSlider> slider;
    /// The running load.
    std::shared_ptr<platform::SceneLoad> async;

    void Start() override;
    void Update() override;

private:
    platform::Task WaitForLoad();
};

}  // namespace shell
