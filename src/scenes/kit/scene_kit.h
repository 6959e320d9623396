#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "animation/fade/fade_script.h"
#include "animation/library/fla_loader.h"
#include "animation/player/symbol_instance.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_script.h"

namespace scenes {

/// What every scene file uses to put the library's symbols on screen: players, expanded players
/// whose parts scripts reach by name, buttons with their behaviour, and covers. The first symbol
/// or part that the library lacks is kept as the scene's fault, so a damaged library stops the
/// game with a reason instead of showing a screen with holes.
class SceneKit {
public:
    using Object = platform::SceneObject;
    using Player = animation::Fla::SymbolInstance;

    explicit SceneKit(animation::FLALoader& loader) : loader_(loader) {}

    animation::FLALoader& Loader() const { return loader_; }
    /// Empty while every symbol and part was found.
    const std::string& Fault() const { return fault_; }
    void Fail(const std::string& why) {
        if (fault_.empty()) {
            fault_ = why;
        }
    }

    /// A new object under `parent` showing the symbol (named without ".xml").
    Player& Add(Object* parent, std::string_view name, std::string_view symbol, glm::vec2 at = {0, 0});
    /// The same, expanded into objects so that its parts can be found and scripted.
    Player& Expanded(Object* parent, std::string_view name, std::string_view symbol, glm::vec2 at = {0, 0});

    /// The first object below `root` (breadth first) of that name; a fault when there is none.
    Object* Part(Object* root, std::string_view name);
    /// The player on that part.
    Player* PartPlayer(Object* root, std::string_view name);
    /// Expands a nested part (a popup's card, say) so that its own parts can be found.
    Player* OpenPart(Object* root, std::string_view name);
    template <class T>
    T* PartComponent(Object* root, std::string_view name) {
        Object* part = Part(root, name);
        T* component = part != nullptr ? part->Get<T>() : nullptr;
        if (part != nullptr && component == nullptr) {
            Fail("the part " + std::string(name) + " is not of the kind the scene expects");
        }
        return component;
    }

    /// A level's small picture: an object "thumbnail" under `parent` at `at`, scaled and turned
    /// (degrees), holding the expanded thumbnail symbol as `name` with the loader that draws the
    /// level into it.
    Object* LevelPicture(Object* parent, std::string_view name, glm::vec2 at, float scale, float turn = 0);

    /// A button of its own: a new object showing the symbol, with the gesture handling and the
    /// behaviour `D`.
    template <class D>
    D& Button(Object* parent, std::string_view symbol, glm::vec2 at) {
        Player& player = Add(parent, symbol, symbol, at);
        player.Object().Add<shell::ButtonScript>();
        return player.Object().Add<D>();
    }
    /// A button that is a part of an expanded symbol; none (and a fault) when the part is missing.
    template <class D>
    D* PartButton(Object* root, std::string_view name) {
        Object* part = Part(root, name);
        if (part == nullptr) {
            return nullptr;
        }
        if (part->Get<shell::ButtonScript>() == nullptr) {
            part->Add<shell::ButtonScript>();
        }
        return &part->Add<D>();
    }

    /// A part made a plain button, whose release the scene binds (`onRelease`).
    shell::ButtonScript* PartTap(Object* root, std::string_view name) {
        Object* part = Part(root, name);
        if (part == nullptr) {
            return nullptr;
        }
        auto* button = part->Get<shell::ButtonScript>();
        return button != nullptr ? button : &part->Add<shell::ButtonScript>();
    }

    /// A clear screen-sized button with no behaviour as a popup's last part: taps that miss the
    /// popup's buttons stop there instead of reaching the screen beneath. `at` is where the
    /// screen's top left corner lies in the popup.
    shell::ButtonScript& Blocker(Object* popup, glm::vec2 at);

    /// The screen's cover: the soap film that closes over a screen and opens on the next one,
    /// centred on the screen in world units; inactive until a fade runs.
    animation::FadeScript& Cover(Object* screen, glm::vec2 screenCentre);

private:
    Player& Make(Object* parent, std::string_view name, std::string_view symbol, glm::vec2 at);

    animation::FLALoader& loader_;
    std::string fault_;
};

}  // namespace scenes
