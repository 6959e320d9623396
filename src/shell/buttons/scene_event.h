#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace shell {

/// An event without arguments that the scene binds listeners to (a button's `onRelease`). A
/// copied component keeps the listeners; listeners capture handles, never raw pointers.
class SceneEvent {
public:
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool HasListeners() const { return !listeners_.empty(); }

    /// Calls the listeners in the order they were bound; one bound during the call waits for the next.
    void Invoke() const {
        const std::vector<std::function<void()>> now = listeners_;
        for (const auto& listener : now) {
            if (listener) {
                listener();
            }
        }
    }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace shell
