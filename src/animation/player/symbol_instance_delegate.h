#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace animation {

struct InternalFrame;

namespace Fla {

/// The base of every script that reacts to the animation player on its own object: buttons,
/// pieces, popups and screens.
class SymbolInstanceDelegate : public platform::Component {
public:
    /// A playback that does not loop has reached the end of its range (its start backwards).
    virtual void AnimationFinished() {}
    /// Whether the frame sounds about to play should loop.
    virtual bool IsSoundLooping(const std::vector<const InternalFrame*>& /*soundsToPlay*/) { return false; }
};

}  // namespace Fla
}  // namespace animation
