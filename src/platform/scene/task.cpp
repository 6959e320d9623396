/*
 * Runs coroutines by polling. Each co_await stores in the promise what the task waits for and
 * suspends; Poll tests that record and resumes the body once it is met. A parent awaiting a child
 * passes its polls down to it. The frame and time given to Poll must run on the same clock as
 * Scene::Current().Time(), from which the waits are computed.
 */
#include "platform/scene/task.h"

#include <exception>

#include "platform/scene/scene.h"

namespace platform {

namespace {

std::suspend_always WaitFrom(Task::promise_type& p, Task::Phase phase, int64_t frame, double at) {
    p.phase = phase;
    p.notBeforeFrame = frame;
    p.resumeAt = at;
    return {};
}

}  // namespace

void Task::promise_type::unhandled_exception() {
    std::terminate();
}

std::suspend_always Task::promise_type::await_transform(NextFrame) {
    const auto& t = Scene::Current().Time();
    return WaitFrom(*this, Phase::Frame, t.frameCount + 1, 0);
}

// Awaited in frame 10 at time 5.0, half a second ends at the first Frame poll with frame 11 or
// later and time 5.5 or later; zero seconds still waits a frame.
std::suspend_always Task::promise_type::await_transform(WaitSeconds wait) {
    const auto& t = Scene::Current().Time();
    return WaitFrom(*this, Phase::Frame, t.frameCount + 1, t.time + wait.seconds);
}

std::suspend_always Task::promise_type::await_transform(const WaitUntil& wait) {
    const auto& t = Scene::Current().Time();
    condition = wait.condition;
    return WaitFrom(*this, Phase::Frame, t.frameCount + 1, 0);
}

std::suspend_always Task::promise_type::await_transform(EndOfFrame) {
    const auto& t = Scene::Current().Time();
    return WaitFrom(*this, Phase::EndOfFrame, t.frameCount, 0);
}

bool Task::promise_type::ChildAwaiter::await_ready() const noexcept {
    return child->Done();
}

void Task::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    parent->borrowedChild = child;
}

Task::promise_type::ChildAwaiter Task::promise_type::await_transform(Task&& child) {
    this->child = std::make_unique<Task>(std::move(child));
    return ChildAwaiter{this, this->child.get()};
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) {
        handle_.destroy();
    }
}

bool Task::Poll(Phase phase, int64_t frame, double now) {
    if (Done()) {
        return true;
    }
    auto& p = handle_.promise();
    // The parent's own phase and times are left over from an earlier wait here, so they are not
    // tested. Once the child is done, the parent goes on within the same poll.
    if (Task* waited = p.borrowedChild) {
        if (!waited->Poll(phase, frame, now)) {
            return false;
        }
        p.borrowedChild = nullptr;
        p.child.reset();
    } else {
        if (p.phase != phase || frame < p.notBeforeFrame || now < p.resumeAt) {
            return false;
        }
        if (p.condition && !p.condition()) {
            return false;
        }
    }
    // Cleared before resuming, since the resumed body may store its next condition here.
    p.condition = nullptr;
    handle_.resume();
    return handle_.done();
}

}  // namespace platform
