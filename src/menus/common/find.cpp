/*
 * Searches the tree level by level with a queue seeded from the root's children, so the root
 * itself never matches and a shallow match wins over a deeper one.
 */
#include "menus/common/find.h"

#include <deque>

namespace menus {

platform::SceneObject* FindNamed(platform::SceneObject* root, std::string_view name) {
    if (root == nullptr) {
        return nullptr;
    }
    std::deque<platform::SceneObject*> queue(root->Children().begin(), root->Children().end());
    while (!queue.empty()) {
        platform::SceneObject* at = queue.front();
        queue.pop_front();
        if (at->Name() == name) {
            return at;
        }
        queue.insert(queue.end(), at->Children().begin(), at->Children().end());
    }
    return nullptr;
}

}  // namespace menus
