#pragma once

#include "animation/player/symbol_instance_delegate.h"

namespace shell {

/// A view that can be shown and hidden: what the finish host and the popup host hold of the
/// screens and shops that upper floors make (the online result, the help shop, the share popup).
/// Views are animated, so the door is also the delegate of the player on its object.
class View : public animation::Fla::SymbolInstanceDelegate {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace shell
