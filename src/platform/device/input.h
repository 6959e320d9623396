#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};  ///< pixels from the bottom-left corner of the game's picture
    TouchPhase phase = TouchPhase::Began;
};

/// Keys the game reads: keyboard keys and the buttons of a game controller.
enum class Key {
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Minus,
    Plus,
    LeftShift,
    RightShift,
    /// Modifiers, read while held (the console's keyboard emulation picks the stick with them).
    LeftAlt,
    RightAlt,
    LeftCommand,
    RightCommand,
    PadA,
    PadB,
    PadX,
    PadY,
    PadMinus,
    PadPlus,
    PadUp,
    PadDown,
    PadLeft,
    PadRight,
    PadShoulderLeft,
    PadShoulderRight,
    PadTriggerLeft,
    PadTriggerRight,
    Count
};

enum class Axis { LeftX, LeftY, RightX, RightY, Count };

/// The state of the pointer, touches, keys and controllers for the current frame. The host fills it
/// before each frame; `Down` and `Up` hold for the frame in which the change happened.
class Input {
public:
    virtual ~Input() = default;

    virtual bool TouchSupported() const = 0;
    virtual const std::vector<Touch>& Touches() const = 0;
    virtual bool MousePresent() const = 0;
    virtual bool MouseButton(int button) const = 0;
    virtual glm::vec2 MousePosition() const = 0;

    virtual bool KeyHeld(Key key) const = 0;
    virtual bool KeyDown(Key key) const = 0;
    virtual bool KeyUp(Key key) const = 0;
    /// A controller stick, -1 to 1 (up is positive y).
    virtual float AxisValue(Axis axis) const = 0;
    virtual bool BackKeyDown() const { return KeyDown(Key::Escape); }
    /// Text typed this frame, UTF-8 (read by the text keyboard).
    virtual const std::string& TypedText() const = 0;

    /// Dots per inch of the screen; 0 when unknown.
    virtual float Dpi() const = 0;
};

}  // namespace platform
