#pragma once

#include <map>
#include <vector>

#include "platform/scene/scene_object.h"

namespace puzzle {

/// The board's objects, made from content templates: live ones under their template, parked ones
/// (inactive, without parent) ready for reuse. Every object the pool made is in exactly one of the
/// two lists of its template, and none is ever destroyed.
class PiecePool {
public:
    using Lists =
        std::map<const platform::SceneObject*, std::vector<platform::Handle<platform::SceneObject>>>;

    /// A parked object of the template, or a new clone of it in the template's layer; active.
    platform::SceneObject* CreateObject(platform::SceneObject& templateObject);
    /// Parks an object the pool made; anything else is left alone.
    void DestroyObject(platform::SceneObject* object);

    /// Every object the pool has made from the template, live or parked.
    int MadeFrom(const platform::SceneObject& templateObject) const;
    const Lists& Live() const { return createdObjects; }
    const Lists& Parked() const { return objectReferences; }

private:
    Lists createdObjects;
    Lists objectReferences;
};

}  // namespace puzzle
