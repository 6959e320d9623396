/*
 * Hands out draw order by walking the scene tree: a call takes the next free number and returns
 * the one after its last, so siblings chain. Stage::Sort passes a tagged subtree to Sort here,
 * while SortLayer and SortSymbolInstance call each other down through nested layers. EditorSorter
 * is a separate walk that writes renderOrder fields on request and leaves live sorting orders
 * alone.
 */
#include "animation/stage/layer_sorter.h"

#include "animation/player/symbol_instance.h"
#include "animation/stage/stage.h"
#include "animation/tree/bitmap_instance.h"
#include "animation/tree/layer.h"
#include "platform/device/log.h"

namespace animation {

void LayerSorter::Awake() {
    // Stage::Sort tests this tag before it looks for the component, so an object without it is
    // walked by the plain rule.
    Object().SetTag(kTag);
}

int LayerSorter::Sort(int idx) {
    for (platform::SceneObject* child : Object().Children()) {
        Stage::SetSortingOrder(*child, idx);
        idx = Stage::Sort(*child, idx);
    }
    return idx;
}

int LayerSorter::SortLayer(platform::SceneObject& go, int idx) {
    Layer* layer = go.Get<Layer>();
    if (!go.ActiveInHierarchy() || layer == nullptr) {
        return idx;
    }
    for (const Layer::Elem& e : layer->symbolInstances) {
        if (e.sorter) {
            if (e.sorter->Object().ActiveInHierarchy()) {
                idx = e.sorter->Sort(idx);
            }
        } else if (e.symbolInstance) {
            if (e.symbolInstance->Object().ActiveInHierarchy()) {
                idx = SortSymbolInstance(*e.symbolInstance, idx);
            }
        } else if (e.sprite && e.sprite->Object().ActiveInHierarchy()) {
            e.sprite->sortingOrder = idx--;
        }
    }
    return idx;
}

int LayerSorter::SortSymbolInstance(Fla::SymbolInstance& instance, int idx) {
    if (!instance.Object().ActiveInHierarchy()) {
        return idx;
    }
    if (instance.renderer) {
        instance.renderer->sortingOrder = idx--;
    }
    // Walked backwards, so the last mesh gets the highest number: from 10, a renderer takes 10,
    // three meshes take 7, 8 and 9 in list order, and 6 goes on to the children.
    for (auto r = instance.meshRenderers.rbegin(); r != instance.meshRenderers.rend(); ++r) {
        if (*r) {
            (*r)->sortingOrder = idx--;
        }
    }
    for (platform::SceneObject* child : instance.Object().Children()) {
        idx = SortLayer(*child, idx);
    }
    return idx;
}

int EditorSorter::Assign(platform::SceneObject& go, int id) {
    for (platform::SceneObject* child : go.Children()) {
        id = Assign(*child, id);
    }
    if (auto* player = go.Get<Fla::SymbolInstance>()) {
        player->renderOrder = id;
        const auto* alloc = go.Get<EditorSorterAllocator>();
        // Without an allocator, a nested player numbered 100 leaves 90 for its parent, and 80 is
        // returned.
        id -= alloc != nullptr ? alloc->nAlloc : 10;
    }
    if (auto* bitmap = go.Get<Fla::BitmapInstance>()) {
        bitmap->renderOrder = id;
        id -= 10;
    }
    return id;
}

void EditorSorter::Update() {
    if (!sort) {
        return;
    }
    sort = false;
    platform::DebugLog("LastID: {0}", Assign(Object(), startID));
}

}  // namespace animation
