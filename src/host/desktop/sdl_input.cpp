/*
 * Turns SDL events into the input state a game reads once per frame. BeginFrame clears what lasts
 * a single frame and has to run before that frame's events reach Handle. Keyboard keys, pad
 * buttons and triggers all end in Set, which works out the pressed and released edges from the
 * held state. Mouse buttons go their own way, so that a click shorter than a frame is still seen.
 * Held keys, stick positions and the pointer carry over from frame to frame.
 */
#include "host/desktop/sdl_input.h"

#include <algorithm>

namespace host {

namespace {

using platform::Key;

// Returns false for a key with no counterpart and leaves the output unset, so the caller must test
// the result before using it.
bool KeyOf(SDL_Keycode code, Key& key) {
    if (code >= SDLK_a && code <= SDLK_z) {
        // Letters and digits are mapped by offset: SDLK_c is two past SDLK_a and becomes Key::A +
        // 2. This relies on the Key values from A and from Num0 running in the same unbroken
        // order.
        key = Key(int(Key::A) + (code - SDLK_a));
        return true;
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        key = Key(int(Key::Num0) + (code - SDLK_0));
        return true;
    }
    switch (code) {
        case SDLK_ESCAPE:
            key = Key::Escape;
            return true;
        case SDLK_AC_BACK:
            key = Key::Escape;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::Return;
            return true;
        case SDLK_SPACE:
            key = Key::Space;
            return true;
        case SDLK_BACKSPACE:
            key = Key::Backspace;
            return true;
        case SDLK_TAB:
            key = Key::Tab;
            return true;
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_UP:
            key = Key::Up;
            return true;
        case SDLK_DOWN:
            key = Key::Down;
            return true;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            key = Key::Minus;
            return true;
        case SDLK_PLUS:
        case SDLK_KP_PLUS:
        // On a US layout plus is typed as shift and equals, and SDL reports the unshifted key, so
        // equals has to count as plus.
        case SDLK_EQUALS:
            key = Key::Plus;
            return true;
        case SDLK_LSHIFT:
            key = Key::LeftShift;
            return true;
        case SDLK_RSHIFT:
            key = Key::RightShift;
            return true;
        case SDLK_LALT:
            key = Key::LeftAlt;
            return true;
        case SDLK_RALT:
            key = Key::RightAlt;
            return true;
        case SDLK_LGUI:
            key = Key::LeftCommand;
            return true;
        case SDLK_RGUI:
            key = Key::RightCommand;
            return true;
        default:
            return false;
    }
}

// Covers only the buttons SDL reports as on or off. The two triggers arrive as axes and become
// keys in Handle.
bool PadKeyOf(Uint8 button, Key& key) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            key = Key::PadA;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            key = Key::PadB;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            key = Key::PadX;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            key = Key::PadY;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            key = Key::PadMinus;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            key = Key::PadPlus;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            key = Key::PadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            key = Key::PadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            key = Key::PadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            key = Key::PadRight;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            key = Key::PadShoulderLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            key = Key::PadShoulderRight;
            return true;
        default:
            return false;
    }
}

// A trigger counts as pressed beyond half its travel: a raw 16384 of 32767 is just over and 16383
// is just under.
constexpr float kTriggerPressed = 0.5f;

}  // namespace

void SdlInput::BeginFrame() {
    // A button let go in the frame it went down in is seen held for that one frame.
    for (size_t b = 0; b < buttons_.size(); ++b) {
        if (releaseHeld_[b]) {
            buttons_[b] = false;
        }
    }
    pressedThisFrame_.fill(false);
    // These flags may be cleared only after the loop above has read them, or a quick click would
    // leave its button down.
    releaseHeld_.fill(false);
    down_.fill(false);
    up_.fill(false);
    typed_.clear();
}

// Edges are recorded only when the held state changes, so repeated calls with the same value add
// nothing. A key that goes down and up within one frame leaves both edges set and held_ false, so
// reading held_ alone would miss it.
void SdlInput::Set(Key key, bool down) {
    const size_t i = size_t(key);
    if (down && !held_[i]) {
        down_[i] = true;
    }
    if (!down && held_[i]) {
        up_[i] = true;
    }
    held_[i] = down;
}

// Has to run while SDL's controller subsystem is still up, since shutting that down invalidates
// these pointers.
void SdlInput::CloseControllers() {
    for (SDL_GameController* c : controllers_) {
        SDL_GameControllerClose(c);
    }
    controllers_.clear();
}

// The pointer position comes from the caller in `at`; the coordinates inside the event are not
// used.
void SdlInput::Handle(const SDL_Event& e, glm::vec2 at, bool keysBlocked) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
            mouse_ = at;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            mouse_ = at;
            // Left is 0 and right is 1. The middle button and any side buttons share 2, so letting
            // go of one of them releases that slot for the others too.
            const int b = e.button.button == SDL_BUTTON_LEFT    ? 0
                          : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                                : 2;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                buttons_[b] = true;
                pressedThisFrame_[b] = true;
            } else if (pressedThisFrame_[b]) {
                releaseHeld_[b] = true;  // a quick click: the game sees it down, then up next frame
            } else {
                buttons_[b] = false;
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            Key key;
            // Blocking stops presses but lets releases through, so a key already held when the
            // block begins does not stay stuck down. Automatic repeats are dropped.
            if (KeyOf(e.key.keysym.sym, key) && !(keysBlocked && e.type == SDL_KEYDOWN) && !e.key.repeat) {
                Set(key, e.type == SDL_KEYDOWN);
            }
            break;
        }
        case SDL_TEXTINPUT:
            // One frame can bring several text events, so the UTF-8 pieces are joined until
            // BeginFrame clears them. Blocked keys do not stop this text.
            typed_ += e.text.text;
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                controllers_.push_back(c);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            // SDL uses `which` in two ways: a device index when a controller is added, but an
            // instance id when it is removed. The open controller therefore has to be looked up by
            // id, and the result is null if it was never opened.
            SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which);
            if (c != nullptr) {
                // The pointer leaves the list before it is closed, so CloseControllers cannot
                // close it a second time.
                controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), c),
                                   controllers_.end());
                SDL_GameControllerClose(c);
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Key key;
            if (PadKeyOf(e.cbutton.button, key)) {
                Set(key, e.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // The raw range is lopsided: -32768 / 32767 falls slightly below -1, so the low end is
            // clamped, while 32767 gives exactly 1.
            const float v = std::max(-1.0f, e.caxis.value / 32767.0f);
            switch (e.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    axes_[size_t(platform::Axis::LeftX)] = v;
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:
                    axes_[size_t(platform::Axis::LeftY)] = -v;
                    break;  // up is positive
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    axes_[size_t(platform::Axis::RightX)] = v;
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    axes_[size_t(platform::Axis::RightY)] = -v;
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    // Axis events keep coming while the trigger moves, but Set reacts only to the
                    // crossing: 0.4, 0.6, 0.8 gives one press, at 0.6.
                    Set(Key::PadTriggerLeft, v > kTriggerPressed);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    Set(Key::PadTriggerRight, v > kTriggerPressed);
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace host
