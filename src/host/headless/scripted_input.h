#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/device/input.h"

namespace host {

/// Input that a test or tool writes in advance: presses, drags, keys and text at chosen frames,
/// positions in picture pixels from the bottom-left. The pointer is a mouse, as on the desktop.
class ScriptedInput final : public platform::Input {
public:
    /// Mouse button 0 goes down at `frame` and up at the next one.
    void Tap(int64_t frame, glm::vec2 at);
    /// Down at `from` at `frame`, moving evenly to `to` over `frames` frames, up one frame later.
    void Drag(int64_t frame, glm::vec2 from, glm::vec2 to, int frames);
    /// The pointer goes down (or moves while down) / up at `frame`.
    void Press(int64_t frame, glm::vec2 at);
    void Lift(int64_t frame, glm::vec2 at);
    /// The key goes down at `frame` and up at the next one.
    void Key(int64_t frame, platform::Key key);
    void KeyDownAt(int64_t frame, platform::Key key);
    void KeyUpAt(int64_t frame, platform::Key key);
    void Type(int64_t frame, const std::string& text);
    void SetAxis(platform::Axis axis, float value) { axes_[size_t(axis)] = value; }
    void SetDpi(float dpi) { dpi_ = dpi; }

    /// Applies what is scripted for `frame`; called by the host before each frame.
    void BeginFrame(int64_t frame);
    bool Idle() const { return events_.empty(); }

    bool TouchSupported() const override { return false; }
    const std::vector<platform::Touch>& Touches() const override { return touches_; }
    bool MousePresent() const override { return true; }
    bool MouseButton(int button) const override { return button == 0 && mouseDown_; }
    glm::vec2 MousePosition() const override { return mouse_; }
    bool KeyHeld(platform::Key key) const override { return held_[size_t(key)]; }
    bool KeyDown(platform::Key key) const override { return down_[size_t(key)]; }
    bool KeyUp(platform::Key key) const override { return up_[size_t(key)]; }
    float AxisValue(platform::Axis axis) const override { return axes_[size_t(axis)]; }
    const std::string& TypedText() const override { return typed_; }
    float Dpi() const override { return dpi_; }

private:
    struct Event {
        enum Kind { PointerDown, PointerUp, KeyDown, KeyUp, Text } kind;
        glm::vec2 at{0};
        platform::Key key = platform::Key::Escape;
        std::string text;
    };
    std::multimap<int64_t, Event> events_;
    std::vector<platform::Touch> touches_;
    bool mouseDown_ = false;
    glm::vec2 mouse_{0};
    static constexpr size_t kKeys = size_t(platform::Key::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    std::array<float, size_t(platform::Axis::Count)> axes_{};
    std::string typed_;
    float dpi_ = 0;  // the offscreen display reports none
};

}  // namespace host
