/*
 * Moves the ring each late update onto the button that holds the controller focus, if that button
 * is marked and active in the hierarchy, and hides the ring when there is no such button or its
 * picture has no size.
 */
#include "scenes/console/focus_mark.h"

#include <algorithm>

#include "animation/player/symbol_instance.h"
#include "console/controller/switch_kelvarin.h"

namespace scenes::console {

void FocusMark::LateUpdate() {
    platform::SceneObject* mark = ring.Get();
    if (mark == nullptr) {
        return;
    }
    auto* game = ::console::SwitchKelvarin::SharedInstance();
    shell::ButtonScript* focused = game != nullptr ? game->buttonInFocus.Get() : nullptr;
    const bool ours =
        focused != nullptr && focused->Object().ActiveInHierarchy() &&
        std::any_of(marked.begin(), marked.end(), [focused](const auto& b) { return b.Get() == focused; });
    animation::Fla::SymbolInstance* picture = ours ? focused->Symbol() : nullptr;
    if (picture == nullptr) {
        mark->SetActive(false);
        return;
    }
    const platform::Bounds bounds = picture->GetBounds();
    const glm::vec3 size = bounds.Size();
    if (size.x <= 0 || size.y <= 0) {
        mark->SetActive(false);
        return;
    }
    mark->SetActive(true);
    glm::vec3 at = bounds.Center();
    at.z = mark->Position().z;
    mark->SetPosition(at);
    // The margin counts on both sides: a picture 9.2 units wide gives (9.2 + 2.4) / 11.6 = 1, the
    // ring's own size.
    mark->SetLocalScale({(size.x + 2 * kMargin) / kRingSize, (size.y + 2 * kMargin) / kRingSize, 1});
}

}  // namespace scenes::console
