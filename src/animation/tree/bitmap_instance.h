#pragma once

#include "platform/render/renderer.h"
#include "platform/scene/component.h"

namespace animation::Fla {

/// A bitmap of an expanded tree, drawn by the sprite renderer on its object.
class BitmapInstance final : public platform::Component {
    KEL_COMPONENT(BitmapInstance)
public:
    int renderOrder = -1;

    void LateUpdate() override {
        if (auto* r = Object().Get<platform::SpriteRenderer>()) {
            r->sortingOrder = renderOrder;
        }
    }
};

}  // namespace animation::Fla
