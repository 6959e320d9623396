/*
 * Switches components on and off and keeps the tasks they own, reporting changes to the scene,
 * which runs the hooks and polls the tasks.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace platform {

// A copy belongs to no object until it is attached, and starts its life afresh.
Component::Component(const Component& other) : Trackable(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Scene& Component::GetScene() const {
    return object_->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Without a wired, active object and a past Awake only the flag changes.
    if (object_ == nullptr || !object_->ActiveInHierarchy() || !GetScene().Wired() || !awoken_) {
        return;
    }
    GetScene().ComponentLive(this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy();
}

void Component::StartTask(Task task) {
    if (task.Done()) {
        return;
    }
    if (!inTaskList_) {
        inTaskList_ = true;
        GetScene().withTasks_.emplace_back(this);
    }
    tasks_.push_back(std::move(task));
}

void Component::StopAllTasks() {
    Scene& scene = GetScene();
    // While the scene polls this component its tasks sit in a local list of RunTasks, which
    // clear() below cannot reach.
    if (scene.pollingComponent_ == this) {
        scene.stopRequested_ = true;
    }
    tasks_.clear();
}

}  // namespace platform
