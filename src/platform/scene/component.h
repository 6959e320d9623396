#pragma once

#include <memory>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/task.h"

namespace platform {

class SceneObject;
class Scene;

/// Every component class puts this in its body; the scene copies components with it when a
/// subtree is duplicated. Component copies must be member-wise, so that handles follow the copy.
#define KEL_COMPONENT(Class)                                        \
public:                                                             \
    std::unique_ptr<::platform::Component> Clone() const override { \
        return std::make_unique<Class>(*this);                      \
    }                                                               \
                                                                    \
private:

/// A piece of behaviour or data on a scene object. The scene calls the hooks; everything else is
/// called directly.
class Component : public Trackable {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    virtual std::unique_ptr<Component> Clone() const = 0;

    SceneObject& Object() const { return *object_; }
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// The first component of type T on this component's object.
    template <class T>
    T* Get() const;

    /// Runs a task owned by this component; its first part has already run.
    void StartTask(Task task);
    void StopAllTasks();
    bool HasTasks() const { return !tasks_.empty(); }

    /// Components with a lower number start (and are created) before the others in the same frame.
    virtual int StartPriority() const { return 0; }

    // Hooks, in the order the scene calls them in a component's life.
    virtual void Awake() {}  ///< once, when the object is first active in a wired scene
    virtual void OnEnable() {}
    virtual void Start() {}  ///< once, before the first frame or fixed step it takes part in
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // enabled, active in hierarchy and awake: receives frame hooks
    bool inTaskList_ = false;
    int liveIndex_ = -1;
    std::vector<Task> tasks_;
};

}  // namespace platform
