/*
 * Names the screens and views that are showing and gathers them over the run. Showing builds a
 * fresh set from the active screen roots and a walk of the stage's tree, and Look merges such a
 * set into the lasting one. Walk asks NameOf about each enabled component, and an empty name means
 * that it is not counted.
 */
#include "reach.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "animation/player/symbol_instance_delegate.h"

namespace monkey {

namespace {

/// The words that mark a class as something the player sees as a screen of its own.
constexpr const char* kViewWords[] = {"Popup",  "Screen",   "Shop",  "Menu",
                                      "Select", "Tutorial", "Intro", "Page"};

// Drops the namespaces after demangling, so menus::ShopPopup becomes ShopPopup. When demangling
// fails, the raw type name is used.
std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    const size_t colon = text.rfind("::");
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

}  // namespace

// Decides once per dynamic type and caches the answer, empty ones included, so the demangling
// isn't repeated each frame. The returned reference stays good because map entries don't move on
// later inserts.
const std::string& Reach::NameOf(const platform::Component& component) {
    const std::type_index type(typeid(component));
    auto it = names_.find(type);
    if (it == names_.end()) {
        std::string name;
        if (dynamic_cast<const animation::Fla::SymbolInstanceDelegate*>(&component) != nullptr) {
            name = Demangled(typeid(component));
            // Button overrules the view words: ShopButton holds Shop but is still left out.
            bool view = name.find("Button") == std::string::npos;
            bool marked = false;
            for (const char* word : kViewWords) {
                marked = marked || name.find(word) != std::string::npos;
            }
            if (!view || !marked) {
                name.clear();
            }
        }
        it = names_.emplace(type, std::move(name)).first;
    }
    return it->second;
}

void Reach::Walk(platform::SceneObject& at, std::set<std::string>& into) {
    if (!at.ActiveInHierarchy()) {
        return;
    }
    for (const auto& component : at.Components()) {
        // A disabled component is passed over alone; its siblings and the object's children are
        // still visited.
        if (!component->Enabled()) {
            continue;
        }
        const std::string& name = NameOf(*component);
        if (name.empty()) {
            continue;
        }
        into.insert(name);
    }
    for (platform::SceneObject* child : at.Children()) {
        Walk(*child, into);
    }
}

void Reach::Look(app::Kelvarin& game) {
    const std::set<std::string> now = Showing(game);
    reached_.insert(now.begin(), now.end());
}

std::set<std::string> Reach::Showing(app::Kelvarin& game) {
    std::set<std::string> now;
    for (const auto* root : {&game.mainMenu, &game.campaignLevels, &game.playfield, &game.editor,
                             &game.editorLevels, &game.cloud, &game.intro}) {
        if (*root && (*root)->ActiveInHierarchy()) {
            // The prefix keeps root names apart from class names in the shared set.
            now.insert("screen " + (*root)->Name());
        }
    }
    if (game.stage) {
        Walk(game.stage->Object(), now);
    }
    return now;
}

}  // namespace monkey
