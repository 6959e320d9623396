#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animation/library/records.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace animation {

/// One keyframe span of an expanded layer; lives on the layer object.
class Frame final : public platform::Component {
    KEL_COMPONENT(Frame)
public:
    int index = 0;
    int duration = 0;
    std::string name;
    std::string soundName;
    std::shared_ptr<const Tween> tween;
    std::vector<platform::Handle<platform::SceneObject>> objects;

    void ActivateFla();
    void DectivateFla();
    /// Places and advances the span's objects `time` frames after the span's start.
    void UpdateFla(float time);
    void AddObject(platform::SceneObject& obj);
};

}  // namespace animation
