#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <vector>

#include "platform/device/input.h"

namespace host {

/// The desktop's input as the game reads it: the mouse (or a finger, which SDL turns into the
/// mouse) is the touch, keys and game controllers fill the keys, Escape is the back key.
/// Positions are pixels of the game's picture from its bottom-left corner.
class SdlInput final : public platform::Input {
public:
    /// Clears what holds for one frame only; called before the frame's events.
    void BeginFrame();
    /// Takes one event; `at` is the mouse position it carries, in picture pixels.
    void Handle(const SDL_Event& event, glm::vec2 at, bool keysBlocked);
    void SetMouse(glm::vec2 picturePosition) { mouse_ = picturePosition; }
    void SetDpi(float dpi) { dpi_ = dpi; }
    void CloseControllers();

    bool TouchSupported() const override { return false; }
    const std::vector<platform::Touch>& Touches() const override { return touches_; }
    bool MousePresent() const override { return true; }
    bool MouseButton(int button) const override { return button >= 0 && button < 3 && buttons_[button]; }
    glm::vec2 MousePosition() const override { return mouse_; }
    bool KeyHeld(platform::Key key) const override { return held_[size_t(key)]; }
    bool KeyDown(platform::Key key) const override { return down_[size_t(key)]; }
    bool KeyUp(platform::Key key) const override { return up_[size_t(key)]; }
    float AxisValue(platform::Axis axis) const override { return axes_[size_t(axis)]; }
    const std::string& TypedText() const override { return typed_; }
    float Dpi() const override { return dpi_; }

private:
    void Set(platform::Key key, bool down);

    static constexpr size_t kKeys = size_t(platform::Key::Count);
    std::array<bool, kKeys> held_{}, down_{}, up_{};
    std::array<float, size_t(platform::Axis::Count)> axes_{};
    std::array<bool, 3> buttons_{};
    // A press and its release within one frame (a quick click, a tap on a touchpad) would leave
    // nothing for a game that looks at the buttons once a frame: the release waits a frame.
    std::array<bool, 3> pressedThisFrame_{};
    std::array<bool, 3> releaseHeld_{};
    std::vector<platform::Touch> touches_;
    std::vector<SDL_GameController*> controllers_;
    glm::vec2 mouse_{0};
    std::string typed_;
    float dpi_ = 0;
};

}  // namespace host
