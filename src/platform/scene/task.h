#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class Task;

/// Resume in the next frame's task phase.
struct NextFrame {};
/// Resume once this many seconds of game time have passed.
struct WaitSeconds {
    float seconds;
};
/// Resume in the first task phase in which the condition holds (tested each frame).
/// g++ 12 destroys the temporaries of a `co_await` operand twice: a condition that captures
/// anything owning (a handle, a string) must be named first, `WaitUntil wait{...}; co_await wait;`.
struct WaitUntil {
    std::function<bool()> condition;
};
/// Resume in the end-of-frame phase of this frame, after drawing.
struct EndOfFrame {};

/// A step-wise job owned by a component: a coroutine whose first part runs at once and which is
/// resumed by the scene, frame after frame, until it returns. It ends early when its owner's
/// object is deactivated or destroyed. A task may `co_await` another task it started.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class Phase { Frame, EndOfFrame };

    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(const WaitUntil& wait);
        std::suspend_always await_transform(EndOfFrame);
        struct ChildAwaiter {
            promise_type* parent;
            Task* child;
            bool await_ready() const noexcept;
            void await_suspend(std::coroutine_handle<>) noexcept;
            void await_resume() const noexcept {}
        };
        ChildAwaiter await_transform(Task& child) { return ChildAwaiter{this, &child}; }
        ChildAwaiter await_transform(Task&& child);

        Phase phase = Phase::Frame;
        int64_t notBeforeFrame = 0;  // frame count from which it may resume
        double resumeAt = 0;         // game time from which it may resume
        std::function<bool()> condition;
        std::unique_ptr<Task> child;  // a task awaited by this one
        Task* borrowedChild = nullptr;
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool Done() const { return !handle_ || handle_.done(); }
    /// Resumes the task when what it waits for has come, in the given phase at the given game
    /// time. Returns true once it has finished.
    bool Poll(Phase phase, int64_t frame, double now);

private:
    explicit Task(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace platform
