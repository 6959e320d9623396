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
    /// What shows now, in the same names: the report of a broken rule.
    std::set<std::string> Showing(app::Kelvarin& game);

private:
    void Walk(platform::SceneObject& at, std::set<std::string>& into);
    const std::string& NameOf(const platform::Component& component);

    std::set<std::string> reached_;
    std::map<std::type_index, std::string> names_;  // empty: not a view
};

}  // namespace monkey
