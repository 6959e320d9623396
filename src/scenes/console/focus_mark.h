#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_script.h"

namespace scenes::console {

/// The focus ring over buttons that the console shares with the phone (the options card, the
/// language page, the result cards): while one of them holds the controller focus the ring sits
/// on it, sized to the button's picture, and turns; otherwise it hides.
class FocusMark final : public platform::Component {
    KEL_COMPONENT(FocusMark)
public:
    /// The ring's own size in world units, across.
    static constexpr float kRingSize = 11.6f;
    /// How far the ring stands off the button's picture, in world units.
    static constexpr float kMargin = 1.2f;

    std::vector<platform::Handle<shell::ButtonScript>> marked;
    /// The ring's object, a player that loops its wobble.
    platform::Handle<platform::SceneObject> ring;

    void Mark(shell::ButtonScript* button) {
        if (button != nullptr) {
            marked.emplace_back(button);
        }
    }
    void LateUpdate() override;
};

}  // namespace scenes::console
