/*
 * Runs one scene build at a time on a worker thread and passes the result to the host's loop.
 * `LoadSceneAsync` starts the worker, which calls `Build` and leaves the scene or the error in a
 * `Load` shared by both threads; `TakeBuilt` then joins the worker and takes the result out.
 * `running_` stays set until that take, so a finished but uncollected build also blocks a new
 * load.
 */
#include "host/common/scene_switcher.h"

namespace host {

class SceneSwitcher::Load final : public platform::SceneLoad, public platform::LoadProgressSink {
public:
    float Progress() const override { return progress_.load(); }
    bool IsDone() const override { return done_.load(); }
    void Report(float progress) override { progress_.store(progress); }

    void Finish(std::unique_ptr<platform::Scene> scene, std::string error) {
        {
            std::lock_guard lock(mutex_);
            scene_ = std::move(scene);
            error_ = std::move(error);
        }
        progress_.store(1);
        // Set last: whoever sees `IsDone` return true finds the scene and the error already
        // stored.
        done_.store(true);
    }
    std::unique_ptr<platform::Scene> Take(std::string& error) {
        std::lock_guard lock(mutex_);
        error = error_;
        return std::move(scene_);
    }

private:
    std::atomic<float> progress_{0};
    std::atomic<bool> done_{false};
    std::mutex mutex_;
    std::unique_ptr<platform::Scene> scene_;
    std::string error_;
};

SceneSwitcher::SceneSwitcher(platform::Services& services, platform::LaunchOptions launch, uint32_t seed)
    : services_(services), launch_(std::move(launch)), seed_(seed) {}

SceneSwitcher::~SceneSwitcher() {
    Wait();
}

void SceneSwitcher::Wait() {
    if (worker_.joinable()) {
        worker_.join();
    }
}

std::unique_ptr<platform::Scene> SceneSwitcher::Build(const std::string& name, std::string& error) {
    // The worker reads `builders_` here without a lock, so scenes must be added before a load
    // starts.
    auto found = builders_.find(name);
    if (found == builders_.end()) {
        error = "the game has no scene " + name;
        return nullptr;
    }
    auto scene = std::make_unique<platform::Scene>(services_, seed_);
    error = found->second(*scene, launch_);
    if (!error.empty()) {
        scene.reset();
    }
    return scene;
}

std::shared_ptr<platform::SceneLoad> SceneSwitcher::LoadSceneAsync(const std::string& name) {
    if (running_ || builders_.find(name) == builders_.end()) {
        return nullptr;
    }
    Wait();
    running_ = std::make_shared<Load>();
    std::shared_ptr<Load> load = running_;
    // The thread holds its own reference to the load and its own copy of the name, as the caller's
    // string may be gone before the build ends.
    worker_ = std::thread([this, load, name] {
        // The scene under construction is this thread's current one, so its objects land in it.
        platform::LoadProgressSink::OfThisThread() = load.get();
        std::string error;
        std::unique_ptr<platform::Scene> scene = Build(name, error);
        platform::LoadProgressSink::OfThisThread() = nullptr;
        load->Finish(std::move(scene), std::move(error));
        { const std::lock_guard lock(endMutex_); }  // a sleeper between its test and its wait hears it
        ended_.notify_all();
    });
    if (waitForLoads) {
        Wait();
    }
    return load;
}

void SceneSwitcher::SleepUntil(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(endMutex_);
    // The test also runs before sleeping, so a build that has already ended returns at once; with
    // no load this sleeps the full time.
    ended_.wait_until(lock, until, [this] { return running_ && running_->IsDone(); });
}

std::unique_ptr<platform::Scene> SceneSwitcher::TakeBuilt(std::string& error, bool& failed) {
    failed = false;
    if (!running_ || !running_->IsDone()) {
        return nullptr;
    }
    // `done_` is set just before the thread ends, so this join is short; it also frees `worker_`
    // for the next load.
    Wait();
    std::unique_ptr<platform::Scene> scene = running_->Take(error);
    running_.reset();
    failed = scene == nullptr;
    return scene;
}

}  // namespace host
