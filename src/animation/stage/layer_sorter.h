#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace animation {

namespace Fla {
class SymbolInstance;
}

/// Takes over the draw-order walk for a subtree whose order is computed by rule, and sorts the
/// elements of expanded layers. The play field derives from it.
class LayerSorter : public platform::Component {
    KEL_COMPONENT(LayerSorter)
public:
    static constexpr const char* kTag = "layersorter";

    /// Orders the children, first to last, and their subtrees; returns the next free number.
    virtual int Sort(int idx);
    /// Orders the elements of the `Layer` on `go`.
    int SortLayer(platform::SceneObject& go, int idx);
    /// Orders one player's renderers and the layers below it.
    int SortSymbolInstance(Fla::SymbolInstance& instance, int idx);

    void Awake() override;
};

/// An edit-time tool that hands out render orders to the players of its tree.
class EditorSorter final : public platform::Component {
    KEL_COMPONENT(EditorSorter)
public:
    bool sort = false;
    int startID = 0;

    /// Numbers the subtree, children before their parent; returns the next free number.
    static int Assign(platform::SceneObject& go, int id);
    void Update() override;
};

/// How many orders the player on its object reserves.
class EditorSorterAllocator final : public platform::Component {
    KEL_COMPONENT(EditorSorterAllocator)
public:
    int nAlloc = 10;
};

}  // namespace animation
