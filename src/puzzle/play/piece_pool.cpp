/*
 * Hands out board objects cloned from templates and takes them back for reuse. CreateObject moves
 * an object from its template's parked list, or clones one, into the live list; DestroyObject
 * moves it back, switched off and without a parent. Both lists are keyed by the template's
 * address, so a template has to stay alive and in place while the pool is used.
 */
#include "puzzle/play/piece_pool.h"

#include <algorithm>

#include "animation/player/symbol_instance.h"
#include "animation/tree/layer.h"

namespace puzzle {

namespace {
/// The layer object that holds a template's copies: the layer of its animation player, else its
/// parent.
platform::SceneObject* LayerOf(platform::SceneObject& templateObject, animation::Layer** layer) {
    *layer = nullptr;
    if (auto* player = templateObject.Get<animation::Fla::SymbolInstance>()) {
        *layer = player->GetLayer();
    }
    if (*layer == nullptr && templateObject.Parent() != nullptr) {
        *layer = templateObject.Parent()->Get<animation::Layer>();
    }
    return *layer != nullptr ? &(*layer)->Object() : templateObject.Parent();
}
}  // namespace

platform::SceneObject* PiecePool::CreateObject(platform::SceneObject& templateObject) {
    animation::Layer* layer = nullptr;
    platform::SceneObject* parent = LayerOf(templateObject, &layer);
    platform::SceneObject* object = nullptr;
    auto& parked = objectReferences[&templateObject];
    // Oldest first. A handle whose object is gone yields null and is dropped, and the search goes
    // on.
    while (!parked.empty() && object == nullptr) {
        object = parked.front().Get();
        parked.erase(parked.begin());
    }
    if (object != nullptr) {
        object->SetParent(parent, false);
        object->SetActive(true);
    } else if (layer != nullptr) {
        object = layer->Duplicate(templateObject);
        object->SetActive(true);
    } else {
        // The template is off while it is copied, so the clone starts out inactive; the template's
        // earlier state is put back afterwards.
        const bool wasActive = templateObject.ActiveSelf();
        templateObject.SetActive(false);
        object = templateObject.Duplicate(parent);
        templateObject.SetActive(wasActive);
        object->SetActive(true);
    }
    createdObjects[&templateObject].emplace_back(object);
    return object;
}

void PiecePool::DestroyObject(platform::SceneObject* object) {
    if (object == nullptr) {
        return;
    }
    // An object already parked is in no live list, so parking it twice changes nothing.
    for (auto& [templateObject, live] : createdObjects) {
        auto it = std::find_if(live.begin(), live.end(), [&](const auto& h) { return h.Get() == object; });
        if (it == live.end()) {
            continue;
        }
        live.erase(it);
        objectReferences[templateObject].emplace_back(object);
        object->SetParent(nullptr, false);
        object->SetActive(false);
        return;
    }
}

// Adds the sizes of both lists without creating an entry for an unknown template, as operator[]
// would.
int PiecePool::MadeFrom(const platform::SceneObject& templateObject) const {
    int n = 0;
    for (const Lists* lists : {&createdObjects, &objectReferences}) {
        if (auto it = lists->find(&templateObject); it != lists->end()) {
            n += static_cast<int>(it->second.size());
        }
    }
    return n;
}

}  // namespace puzzle
