#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/device/launch.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_load.h"

namespace host {

/// Builds the game's objects in the scene; the host wires and runs it. Returns why the game
/// cannot start (its content is damaged, say); empty when it can.
using SceneBuilder = std::function<std::string(platform::Scene&, const platform::LaunchOptions&)>;

/// The game's scenes by name, and the one the host starts with.
struct GameScenes {
    std::string first;
    std::map<std::string, SceneBuilder> builders;
};

/// The host's scene loader: builds a named scene on a thread of its own while the running scene
/// goes on, and hands it to the host's loop when it is built. The new scene's objects are not
/// woken there; the loop wires it once the old scene is gone.
class SceneSwitcher final : public platform::SceneLoader {
public:
    SceneSwitcher(platform::Services& services, platform::LaunchOptions launch, uint32_t seed);
    ~SceneSwitcher() override;
    SceneSwitcher(const SceneSwitcher&) = delete;
    SceneSwitcher& operator=(const SceneSwitcher&) = delete;

    void Add(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }
    /// Builds each load to its end before `LoadSceneAsync` returns (still on a thread of its own),
    /// so that a run repeats frame for frame.
    bool waitForLoads = false;
    /// Builds the named scene now, on this thread; none (and the reason) when it cannot be.
    std::unique_ptr<platform::Scene> Build(const std::string& name, std::string& error);

    std::shared_ptr<platform::SceneLoad> LoadSceneAsync(const std::string& name) override;
    /// The scene whose building has ended, once; none while none has. `error` tells why a
    /// built scene cannot run (then the result is none and `failed` is set).
    std::unique_ptr<platform::Scene> TakeBuilt(std::string& error, bool& failed);
    /// Waits for a running build to end.
    void Wait();
    /// Sleeps until `until`, or less when a running build ends first.
    void SleepUntil(std::chrono::steady_clock::time_point until);

private:
    class Load;

    platform::Services& services_;
    platform::LaunchOptions launch_;
    uint32_t seed_;
    std::map<std::string, SceneBuilder> builders_;
    std::shared_ptr<Load> running_;
    std::thread worker_;
    std::mutex endMutex_;
    std::condition_variable ended_;  // a build ended
};

}  // namespace host
