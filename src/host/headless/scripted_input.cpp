/*
 * Stores scripted events in a multimap ordered by frame, and BeginFrame turns those that are due
 * into the state the game reads. Pointer position, button and held keys last until another event
 * changes them, while key edges and typed text last one frame. Events of the same frame apply in
 * the order they were scripted.
 */
#include "host/headless/scripted_input.h"

namespace host {

void ScriptedInput::Tap(int64_t frame, glm::vec2 at) {
    Press(frame, at);
    // Lifting in the same frame would undo the press within one BeginFrame, and no frame would see
    // the button down.
    Lift(frame + 1, at);
}

void ScriptedInput::Drag(int64_t frame, glm::vec2 from, glm::vec2 to, int frames) {
    // At least one step, which also keeps the division below from dividing by zero.
    frames = frames < 1 ? 1 : frames;
    // Both ends are included: from x = 0 to 8 over 4 frames at frame 10, presses at 10 to 14 give
    // 0, 2, 4, 6, 8, and the lift comes at 15.
    for (int i = 0; i <= frames; ++i) {
        Press(frame + i, from + (to - from) * (float(i) / float(frames)));
    }
    Lift(frame + frames + 1, to);
}

void ScriptedInput::Press(int64_t frame, glm::vec2 at) {
    events_.emplace(frame, Event{Event::PointerDown, at});
}

void ScriptedInput::Lift(int64_t frame, glm::vec2 at) {
    events_.emplace(frame, Event{Event::PointerUp, at});
}

void ScriptedInput::Key(int64_t frame, platform::Key key) {
    KeyDownAt(frame, key);
    KeyUpAt(frame + 1, key);
}

void ScriptedInput::KeyDownAt(int64_t frame, platform::Key key) {
    events_.emplace(frame, Event{Event::KeyDown, {}, key});
}

void ScriptedInput::KeyUpAt(int64_t frame, platform::Key key) {
    events_.emplace(frame, Event{Event::KeyUp, {}, key});
}

void ScriptedInput::Type(int64_t frame, const std::string& text) {
    // The key only fills its place; BeginFrame reads nothing but the text of a Text event.
    events_.emplace(frame, Event{Event::Text, {}, platform::Key::Escape, text});
}

void ScriptedInput::BeginFrame(int64_t frame) {
    down_.fill(false);
    up_.fill(false);
    typed_.clear();
    // Anything scripted for a frame already gone still happens now, so no event is lost.
    while (!events_.empty() && events_.begin()->first <= frame) {
        // Copied, because the erase destroys the stored event.
        const Event e = events_.begin()->second;
        events_.erase(events_.begin());
        switch (e.kind) {
            case Event::PointerDown:
                mouseDown_ = true;
                mouse_ = e.at;
                break;
            case Event::PointerUp:
                mouseDown_ = false;
                mouse_ = e.at;
                break;
            case Event::KeyDown:
                // Only a change from up to down makes an edge, so a repeated KeyDown leaves the
                // key held without a new press.
                if (!held_[size_t(e.key)]) {
                    down_[size_t(e.key)] = true;
                }
                held_[size_t(e.key)] = true;
                break;
            case Event::KeyUp:
                if (held_[size_t(e.key)]) {
                    up_[size_t(e.key)] = true;
                }
                held_[size_t(e.key)] = false;
                break;
            case Event::Text:
                typed_ += e.text;
                break;
        }
    }
}

}  // namespace host
