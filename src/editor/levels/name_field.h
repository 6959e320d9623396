#pragma once

#include <string>

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace platform {
class TextKeyboard;
}

namespace editor {

/// A name being typed: the text, the platform's text keyboard while it is open, and the field
/// that shows the text with a blinking cursor. The rename popup and the name popup share it.
class NameField {
public:
    /// The cursor shows during the first half of every second of game time.
    static constexpr const char* kCursor = "|";

    std::string text;

    /// Takes the text and opens the keyboard on it, when the platform has one.
    void Open(const std::string& initial);
    /// Closes the keyboard and forgets it.
    void Close();
    bool KeyboardOpen() const { return keyboard_ != nullptr; }
    /// One frame: a name handed in from outside replaces the text (and is cleared), the field
    /// shows the text and the cursor, and the text follows the keyboard.
    void Update(std::string& handedIn, platform::SceneObject* field);

    /// Writes a text into the first text player under an object.
    static void Show(platform::SceneObject* field, const std::string& value);

private:
    platform::TextKeyboard* keyboard_ = nullptr;  // the host's; open while set
};

}  // namespace editor
