#pragma once

#include "animation/player/symbol_instance.h"
#include "animation/player/symbol_instance_delegate.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace shell {

/// The full-screen please-wait overlay, shown while a screen waits for an advert or a reply.
/// Input is off while it shows. Its own symbol opens it and, played backwards, closes it; `anim`
/// loops meanwhile.
class FullscreenLoadingPopup final : public animation::Fla::SymbolInstanceDelegate {
    KEL_COMPONENT(FullscreenLoadingPopup)
public:
    /// The secrets counter's object, hidden while the overlay shows; may be none.
    platform::Handle<platform::SceneObject> secretCounter;
    /// The looping wait animation.
    platform::Handle<animation::Fla::SymbolInstance> anim;
    /// The closing animation runs; the overlay goes when it ends.
    bool hideIfFinished = false;
    bool secretWasVisible = false;

    void Show();
    void Hide();
    void AnimationFinished() override;
};

}  // namespace shell
