#pragma once

#include <string>
#include <string_view>

#include "platform/scene/scene_object.h"

namespace menus {

/// The first descendant (breadth first) whose name is exactly `name`, which may itself hold
/// slashes, as the names of library symbols do ("base/20levels.xml"); none when there is none.
platform::SceneObject* FindNamed(platform::SceneObject* root, std::string_view name);

}  // namespace menus
