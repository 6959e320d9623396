/*
 * Holds a name while it is typed and passes it between the platform keyboard, an outside string
 * and the field on screen. Without a keyboard, the outside string is the one source of changes
 * after Open.
 */
#include "editor/levels/name_field.h"

#include <cmath>

#include "animation/text/text_instance.h"
#include "platform/device/keyboard.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"

namespace editor {

void NameField::Open(const std::string& initial) {
    text = initial;
    // A keyboard left open for an earlier name is closed before a new one opens.
    Close();
    if (platform::TextKeyboard* keyboard = platform::Device().keyboard) {
        keyboard->Open(text);
        keyboard_ = keyboard;
    }
}

void NameField::Close() {
    if (keyboard_ != nullptr) {
        keyboard_->Close();
        keyboard_ = nullptr;
    }
}

void NameField::Update(std::string& handedIn, platform::SceneObject* field) {
    if (!handedIn.empty()) {
        text = handedIn;
        handedIn.clear();
        if (keyboard_ != nullptr) {
            // The keyboard must get the new text as well, or reading it back below would undo the
            // change.
            keyboard_->SetText(text);
        }
    }
    const double seconds = platform::Time().time;
    // At 12.3 seconds the fraction is 0.3 and the cursor shows; at 12.7 it is hidden.
    const bool cursor = seconds - std::floor(seconds) < 0.5;
    Show(field, cursor ? text + kCursor : text);
    if (keyboard_ != nullptr) {
        // Read after drawing, so a typed letter appears one frame later.
        text = keyboard_->Text();
    }
}

void NameField::Show(platform::SceneObject* field, const std::string& value) {
    if (field == nullptr) {
        return;
    }
    if (auto* player = field->GetInChildrenFirst<animation::Fla::TextInstance>(true)) {
        player->SetText(value);
    }
}

}  // namespace editor
