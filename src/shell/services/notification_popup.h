#pragma once

#include "animation/player/symbol_instance_delegate.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace shell {

/// The prompt that asks to allow reminders, shown by the finish screen and the level-select
/// popups when the profile says it should be asked (it never does). Its Yes and No buttons are
/// bound to `OnYes` and `OnNo` in the scene.
class NotificationPopup final : public animation::Fla::SymbolInstanceDelegate {
    KEL_COMPONENT(NotificationPopup)
public:
    /// The level-select popups' object, closed with the prompt; may be none.
    platform::Handle<platform::SceneObject> popup;
    /// The finish screen's object: closed with the prompt, and the next campaign level follows;
    /// may be none.
    platform::Handle<platform::SceneObject> gameFinishScreen;
    /// The closing animation runs.
    bool close = false;

    void Show();
    void OnYes();
    void OnNo() { Hide(); }
    void Hide();
    void AnimationFinished() override;
};

}  // namespace shell
