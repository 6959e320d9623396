/*
 * Runs the life of a scene: it wakes components, drives their hooks and tasks frame by frame, and
 * tears the object tree down. Components enter live_ through ComponentLive, wait in pendingStart_
 * for their Start, and get frame hooks only after it. Hooks may create, disable or destroy
 * components at nearly any point, so the loops here go by index or by handle and check each entry
 * again just before its call. Removal from live_ only empties a slot, and the end of the frame
 * closes the gaps. A per-thread pointer names the current scene, and frames and teardown set it
 * before they call out.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <cassert>

namespace platform {

namespace {
thread_local Scene* current = nullptr;

// Removes the first match and keeps the order of the rest; an absent item is ignored.
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        list.erase(it);
    }
}

// Every component of the subtree that is active, in hierarchy order.
void CollectActive(SceneObject* object, std::vector<Component*>& out) {
    if (!object->ActiveInHierarchy()) {
        return;
    }
    for (const auto& c : object->Components()) {
        out.push_back(c.get());
    }
    for (SceneObject* child : object->Children()) {
        CollectActive(child, out);
    }
}

// Stable, so equal priorities keep their hierarchy order: priorities 0, -5, 0 run as -5 and then
// the two zeros as they stood.
void SortByPriority(std::vector<Component*>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](Component* a, Component* b) { return a->StartPriority() < b->StartPriority(); });
}
}  // namespace

Scene::Scene(Services& services, uint32_t seed) : services_(services), previous_(current), random_(seed) {
    current = this;
}

Scene::~Scene() {
    // Hooks and destructors that run during the teardown may ask for the current scene.
    current = this;
    ending_ = true;
    // Objects go first, while the scene they report to still stands; then the static state.
    while (!roots_.empty()) {
        // The object takes itself out of roots_, which is what ends this loop.
        roots_.back()->DestroyImmediate();
    }
    for (auto& reset : endResets_) {
        reset();
    }
    current = previous_;
}

Scene& Scene::Current() {
    assert(current != nullptr && "no scene is running");
    return *current;
}

Scene* Scene::CurrentOrNull() {
    return current;
}

int Scene::RandomRange(int low, int high) {
    if (high <= low) {
        return low;
    }
    // The distribution includes both ends, hence high - 1: RandomRange(0, 3) gives 0, 1 or 2. An
    // empty range returned above without drawing a number, so it leaves the random sequence as it
    // was.
    return std::uniform_int_distribution<int>(low, high - 1)(random_);
}

float Scene::RandomValue() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_);
}

SceneObject* Scene::FindObject(std::string_view name) const {
    struct Walk {
        static SceneObject* Find(SceneObject* o, std::string_view name) {
            if (o->Name() == name) {
                return o;
            }
            for (SceneObject* child : o->Children()) {
                if (SceneObject* found = Find(child, name)) {
                    return found;
                }
            }
            return nullptr;
        }
    };
    for (SceneObject* root : roots_) {
        if (SceneObject* found = Walk::Find(root, name)) {
            return found;
        }
    }
    return nullptr;
}

void Scene::Wire() {
    current = this;
    // Set before any hook runs, so that objects created inside an Awake are woken at once by
    // Attach. The tests of awoken_ and live_ below then skip what was handled on the way.
    wired_ = true;
    std::vector<Component*> all;
    for (SceneObject* root : std::vector<SceneObject*>(roots_)) {
        CollectActive(root, all);
    }
    SortByPriority(all);
    // An Awake may destroy components later in the list; their handles then read as none.
    std::vector<Handle<Component>> handles(all.begin(), all.end());
    for (auto& h : handles) {
        if (Component* c = h.Get(); c && !c->awoken_ && c->Object().ActiveInHierarchy()) {
            c->awoken_ = true;
            c->Awake();
        }
    }
    // A second pass, so that every collected component that is still active has had its Awake
    // before the first OnEnable of this pass.
    for (auto& h : handles) {
        if (Component* c = h.Get();
            c && c->awoken_ && c->enabled_ && !c->live_ && c->Object().ActiveInHierarchy()) {
            ComponentLive(c, true);
        }
    }
}

void Scene::AddRoot(SceneObject* object) {
    roots_.push_back(object);
}

void Scene::RemoveRoot(SceneObject* object) {
    Erase(roots_, object);
}

void Scene::ComponentLive(Component* c, bool live) {
    if (c->live_ == live) {
        return;
    }
    // Changed before the hooks, so a nested call with the same value returns at once.
    c->live_ = live;
    if (live) {
        c->liveIndex_ = static_cast<int>(live_.size());
        live_.push_back(c);
        if (!c->started_) {
            QueueStart(c);
        }
        c->OnEnable();
    } else {
        // Frame loops may be walking live_ by index, so the slot is emptied, not erased. Taking b
        // from {a, b, c} leaves {a, null, c}, and c keeps its liveIndex_ of 2 until RunFrame
        // closes the gap.
        live_[c->liveIndex_] = nullptr;
        c->liveIndex_ = -1;
        liveDirty_ = true;
        c->StopAllTasks();
        c->OnDisable();
    }
}

void Scene::QueueStart(Component* c) {
    pendingStart_.emplace_back(c);
}

// Start may bring further components to life, so batches run until none is waiting. Priority
// orders the components within a batch only, not across batches.
void Scene::RunStarts() {
    while (!pendingStart_.empty()) {
        std::vector<Handle<Component>> batch;
        batch.swap(pendingStart_);
        std::stable_sort(batch.begin(), batch.end(),
                         [](const Handle<Component>& a, const Handle<Component>& b) {
                             // A dead handle counts as 0, so the comparison does not reach through
                             // it.
                             const int pa = a ? a->StartPriority() : 0;
                             const int pb = b ? b->StartPriority() : 0;
                             return pa < pb;
                         });
        for (auto& h : batch) {
            Component* c = h.Get();
            // A component switched off before its turn is dropped here and queued again when it
            // next becomes live. One queued twice starts once.
            if (c && c->live_ && !c->started_) {
                c->started_ = true;
                c->Start();
            }
        }
    }
}

void Scene::QueueDestroy(SceneObject* object) {
    toDestroy_.push_back(object);
}

void Scene::RunTasks(Task::Phase phase) {
    // Components added to the list during this pass wait for the next one.
    const size_t count = withTasks_.size();
    for (size_t i = 0; i < count && i < withTasks_.size(); ++i) {
        Component* c = withTasks_[i].Get();
        if (c == nullptr || c->tasks_.empty()) {
            continue;
        }
        Handle<Component> alive(c);
        std::vector<Task> running;
        // The tasks move to a local list, because a running task may start others on the same
        // component, which would move the elements of tasks_ under the loop. The local list also
        // outlives the owner if a task destroys it.
        running.swap(c->tasks_);
        pollingComponent_ = c;
        stopRequested_ = false;
        size_t k = 0;
        for (; k < running.size(); ++k) {
            const bool finished = running[k].Poll(phase, time_.frameCount, time_.time);
            if (!alive || stopRequested_) {
                break;
            }
            if (finished) {
                running[k] = Task();
            }
        }
        pollingComponent_ = nullptr;
        if (!alive) {
            // The owner was destroyed while its task ran; the frames go with `running`.
            withTasks_[i].Reset();
            continue;
        }
        if (stopRequested_) {
            stopRequested_ = false;
            continue;  // tasks started after the stop stay in c->tasks_
        }
        // Unfinished tasks go back ahead of those started meanwhile: if A, B and C ran, B finished
        // and D was started, the list becomes A, C, D.
        std::vector<Task> later;
        later.swap(c->tasks_);
        for (auto& t : running) {
            if (!t.Done()) {
                c->tasks_.push_back(std::move(t));
            }
        }
        for (auto& t : later) {
            c->tasks_.push_back(std::move(t));
        }
    }
    // Forget the components without tasks.
    auto keep = std::remove_if(withTasks_.begin(), withTasks_.end(), [](const Handle<Component>& h) {
        Component* c = h.Get();
        if (c != nullptr && c->tasks_.empty()) {
            // Cleared so that the next StartTask lists the component again.
            c->inTaskList_ = false;
        }
        return c == nullptr || !c->inTaskList_;
    });
    withTasks_.erase(keep, withTasks_.end());
}

void Scene::RunFrame(float frameTime, const std::function<void()>& draw) {
    Scene* outer = current;
    current = this;
    if (!wired_) {
        Wire();
    }
    // A frame of 0.25 s moves game time on by 0.1 s but realTime by the full 0.25 s. The lower
    // bound keeps deltaTime above zero for code that divides by it.
    time_.deltaTime = std::clamp(frameTime, 1e-6f, kMaxFrameTime);
    time_.time += time_.deltaTime;
    time_.realTime += frameTime;
    time_.frameCount += 1;

    RunStarts();
    // Fixed steps catch up with the frame's time.
    time_.inFixedStep = true;
    // With steps of 1/60 s, a first frame of 0.04 s takes two steps and leaves about 0.0067 s to
    // count towards the next frame.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
        time_.fixedTime += time_.fixedDeltaTime;
        // The size is taken once, so components that become live during a step join at the next
        // one, after RunStarts has started them.
        const size_t n = live_.size();
        for (size_t i = 0; i < n; ++i) {
            if (Component* c = live_[i]; c && c->started_) {
                c->FixedUpdate();
            }
        }
        RunStarts();
    }
    time_.inFixedStep = false;

    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        if (Component* c = live_[i]; c && c->started_) {
            c->Update();
        }
    }
    RunTasks(Task::Phase::Frame);
    // Components that became live in Update or in a task start here and still get this frame's
    // LateUpdate.
    RunStarts();
    const size_t m = live_.size();
    for (size_t i = 0; i < m; ++i) {
        if (Component* c = live_[i]; c && c->started_) {
            c->LateUpdate();
        }
    }
    if (draw) {
        draw();
    }
    RunTasks(Task::Phase::EndOfFrame);

    while (!toDestroy_.empty()) {
        // OnDestroy hooks may queue more objects, which go into a fresh batch in the same frame.
        std::vector<SceneObject*> batch;
        batch.swap(toDestroy_);
        for (SceneObject* o : batch) {
            // A queued object may have gone with an ancestor already.
            bool stillHere = false;
            for (SceneObject* root : roots_) {
                if (o->IsUnder(root)) {
                    stillHere = true;
                    break;
                }
            }
            if (stillHere) {
                o->DestroyImmediate();
            }
        }
    }
    // The index loops of this frame are over, so slots can move now and each liveIndex_ is
    // numbered anew.
    if (liveDirty_) {
        live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
        for (size_t i = 0; i < live_.size(); ++i) {
            live_[i]->liveIndex_ = static_cast<int>(i);
        }
        liveDirty_ = false;
    }
    // A frame run inside another scene's hands the pointer back; otherwise this scene stays
    // current between frames.
    current = outer ? outer : this;
}

void Scene::SendApplicationPause(bool paused) {
    Scene* outer = current;
    current = this;
    // A snapshot of handles, since a hook may change live_ or destroy components. One that is only
    // disabled by an earlier hook is still told.
    std::vector<Handle<Component>> all(live_.begin(), live_.end());
    for (auto& h : all) {
        if (Component* c = h.Get()) {
            c->OnApplicationPause(paused);
        }
    }
    current = outer ? outer : this;
}

void Scene::SendApplicationQuit() {
    Scene* outer = current;
    current = this;
    std::vector<Handle<Component>> all(live_.begin(), live_.end());
    for (auto& h : all) {
        if (Component* c = h.Get()) {
            c->OnApplicationQuit();
        }
    }
    current = outer ? outer : this;
}

void Scene::Register(Renderer* r) {
    renderers_.push_back(r);
}
void Scene::Unregister(Renderer* r) {
    Erase(renderers_, r);
}
void Scene::Register(Camera* c) {
    cameras_.push_back(c);
}
void Scene::Unregister(Camera* c) {
    Erase(cameras_, c);
}
void Scene::Register(AudioSource* a) {
    audioSources_.push_back(a);
}
void Scene::Unregister(AudioSource* a) {
    Erase(audioSources_, a);
}

}  // namespace platform
