#pragma once

#include <memory>
#include <string>

namespace platform {

/// A scene being built in the background. The host puts it in place of the running one once it
/// is done.
class SceneLoad {
public:
    virtual ~SceneLoad() = default;
    /// 0 to 1.
    virtual float Progress() const = 0;
    virtual bool IsDone() const = 0;
};

/// The host's scenes by name: one is built in the background while the running one goes on,
/// and replaces it when built.
class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    /// Starts building the named scene; none when the host has no scene of that name.
    virtual std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name) = 0;
};

/// Tells the load running on this thread how far the scene's building has come (0 to 1);
/// nothing when no load runs here.
void ReportLoadProgress(float progress);

/// What `ReportLoadProgress` reports to, on the thread that builds a scene; the host sets it.
class LoadProgressSink {
public:
    virtual ~LoadProgressSink() = default;
    virtual void Report(float progress) = 0;
    /// The sink of this thread, or none.
    static LoadProgressSink*& OfThisThread();
};

}  // namespace platform
