#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace platform {

struct Services;
class Renderer;
class Camera;
class AudioSource;

/// The clock of a scene, in seconds of game time. The host supplies the frame times.
struct SceneTime {
    double time = 0;      ///< game time at the start of this frame
    float deltaTime = 0;  ///< this frame's time, more than 0 and at most `kMaxFrameTime`
    float fixedDeltaTime = 1.0f / 60.0f;
    double fixedTime = 0;  ///< game time of the fixed steps taken so far
    bool inFixedStep = false;
    int64_t frameCount = 0;
    int targetFrameRate = 60;
    double realTime = 0;  ///< the host's clock, unscaled, since the scene began
};

/// One running game: the object tree, the hooks' schedule and the clock. Time and random numbers
/// come from the host, so a seed and a list of inputs give the same run. Ending a scene leaves no
/// static state behind.
class Scene {
public:
    static constexpr float kMaxFrameTime = 0.1f;

    Scene(Services& services, uint32_t seed);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    /// The scene whose frame or construction runs now. There is at most one at a time.
    static Scene& Current();
    static Scene* CurrentOrNull();

    Services& GetServices() const { return services_; }
    const SceneTime& Time() const { return time_; }
    void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
    void SetFixedDeltaTime(float seconds) { time_.fixedDeltaTime = seconds; }
    std::mt19937& Random() { return random_; }
    /// A uniformly chosen integer in [low, high).
    int RandomRange(int low, int high);
    /// A uniformly chosen float in [0, 1].
    float RandomValue();

    const std::vector<SceneObject*>& Roots() const { return roots_; }
    /// The first object (depth first, roots in order) with that name and, when given, that tag.
    SceneObject* FindObject(std::string_view name) const;

    /// Runs the creation hooks of every active object, highest priority first, then lets the
    /// frames begin. Objects created before this wait for it; objects created after it are
    /// created as they come.
    void Wire();
    bool Wired() const { return wired_; }

    /// One frame: fixed steps, per-frame hooks, tasks, after-frame hooks, then `draw`, then
    /// end-of-frame tasks and destruction. `frameTime` is clamped into (0, kMaxFrameTime].
    void RunFrame(float frameTime, const std::function<void()>& draw = {});
    /// Sends the pause, resume or quit hooks to every live component.
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    /// Registers a function that clears a piece of static state when the scene ends.
    void OnEnd(std::function<void()> reset) { endResets_.push_back(std::move(reset)); }

    // What the renderer and the audio back end walk each frame.
    const std::vector<Renderer*>& Renderers() const { return renderers_; }
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    const std::vector<AudioSource*>& AudioSources() const { return audioSources_; }

    // Book-keeping the objects and components report to their scene.
    void Register(Renderer* r);
    void Unregister(Renderer* r);
    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(AudioSource* a);
    void Unregister(AudioSource* a);

private:
    friend class SceneObject;
    friend class Component;

    void AddRoot(SceneObject* object);
    void RemoveRoot(SceneObject* object);
    void ComponentLive(Component* c, bool live);
    void QueueDestroy(SceneObject* object);
    void QueueStart(Component* c);
    void RunStarts();
    void RunTasks(Task::Phase phase);
    void Awaken(SceneObject* object);

    Services& services_;
    Scene* previous_;
    SceneTime time_;
    std::mt19937 random_;
    bool wired_ = false;
    bool ending_ = false;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> live_;  // receive frame hooks, in the order they became live
    // Components may be destroyed while they wait here, so these hold handles.
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Component>> withTasks_;
    std::vector<SceneObject*> toDestroy_;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<AudioSource*> audioSources_;
    std::vector<std::function<void()>> endResets_;
    bool liveDirty_ = false;
    Component* pollingComponent_ = nullptr;
    bool stopRequested_ = false;
};

/// Shorthands for the current scene.
inline const SceneTime& Time() {
    return Scene::Current().Time();
}
inline Services& Device() {
    return Scene::Current().GetServices();
}

}  // namespace platform
