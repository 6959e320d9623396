#pragma once

#include <string>
#include <vector>

#include "animation/player/symbol_instance.h"
#include "animation/stage/layer_sorter.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace animation {

class FLALoader;
class Frame;

/// A layer object of an expanded symbol: one `Frame` per keyframe span on the same object, the
/// spans' objects as its children. Templates placed in it are cloned into it with `Duplicate`.
class Layer final : public platform::Component {
    KEL_COMPONENT(Layer)
public:
    /// A sortable element: exactly one of the three is set.
    struct Elem {
        explicit Elem(platform::SpriteRenderer* s) : sprite(s) {}
        explicit Elem(Fla::SymbolInstance* p);
        explicit Elem(LayerSorter* s);

        platform::Handle<platform::SpriteRenderer> sprite;
        platform::Handle<Fla::SymbolInstance> symbolInstance;
        platform::Handle<LayerSorter> sorter;
    };

    std::vector<Elem> symbolInstances;
    bool started = false;
    bool guide = false;

    void CollectElements();
    /// Clones a template into the layer, keeping its world placement; the clone comes inactive and
    /// the caller places and activates it.
    platform::SceneObject* Duplicate(platform::SceneObject& go);
    /// Shows the spans that cover `time` and hides the rest; fires the sounds of spans entered
    /// since `prevT`.
    void UpdateFla(float prevT, float time, bool soundEffectsEnabled,
                   const std::vector<std::string>* enabledSoundLayers, bool randomize, FLALoader* loader);

    void Start() override;

private:
    std::vector<Frame*> due_;  // frames whose sounds are due, kept for its capacity
};

}  // namespace animation
