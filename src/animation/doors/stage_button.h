#pragma once

#include "animation/player/symbol_instance_delegate.h"

namespace animation {

/// What the stage's hit test finds: a tappable thing on an object with an animation player. The
/// shell's button derives from it.
class StageButton : public Fla::SymbolInstanceDelegate {
public:
    /// Set to give the current gesture up; the hit test then passes the button over.
    bool userInteractionDisabled = false;
};

}  // namespace animation
