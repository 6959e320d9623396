#pragma once

#include <map>
#include <set>
#include <string>
#include <typeindex>

#include "app/kelvarin.h"

namespace monkey {

/// The screens and popups the walk has reached: the screen roots by name, and every shown view,
/// popup, shop, result and tutorial card by its class.
class Reach {
public:
    void Look(app::Kelvarin& game);
    const std::set<std::string>& Reached() const { return reached_; }

private:
    void Walk(platform::SceneObject& at);
    const std::string& NameOf(const platform::Component& component);

    std::set<std::string> reached_;
    std::map<std::type_index, std::string> names_;  // empty: not a view
};

}  // namespace monkey
