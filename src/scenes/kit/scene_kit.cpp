/*
 * Turns library symbols into scene objects and hands back their players, parts and buttons.
 * Players start in Make, which binds the symbol; Expanded then opens one so that Part can find the
 * objects inside it, and OpenPart does the same for a nested player. A failed lookup records a
 * fault through Fail rather than stopping, so building carries on and the pointer results can be
 * null.
 */
#include "scenes/kit/scene_kit.h"

#include "animation/fade/cover.h"
#include "menus/common/find.h"
#include "puzzle/thumbnails/tiny_playfield_loader.h"

namespace scenes {

SceneKit::Player& SceneKit::Make(Object* parent, std::string_view name, std::string_view symbol,
                                 glm::vec2 at) {
    Object* object = Object::Create(std::string(name), parent);
    object->SetLocalPosition({at, 0});
    Player& player = object->Add<Player>();
    player.loader = &loader_;
    player.symbol = loader_.FindSymbol(std::string(symbol) + ".xml");
    // A missing symbol still yields a player, with its symbol null, so callers can go on using the
    // reference; Expanded tests for this before opening it.
    if (!player.symbol) {
        Fail("the library has no symbol " + std::string(symbol));
    }
    return player;
}

SceneKit::Player& SceneKit::Add(Object* parent, std::string_view name, std::string_view symbol,
                                glm::vec2 at) {
    return Make(parent, name, symbol, at);
}

SceneKit::Player& SceneKit::Expanded(Object* parent, std::string_view name, std::string_view symbol,
                                     glm::vec2 at) {
    Player& player = Make(parent, name, symbol, at);
    if (player.symbol) {
        player.open = true;
        player.CheckOpenClose();
    }
    return player;
}

SceneKit::Object* SceneKit::LevelPicture(Object* parent, std::string_view name, glm::vec2 at, float scale,
                                         float turn) {
    Object* holder = Object::Create("thumbnail", parent);
    holder->SetLocalPosition({at, 0});
    holder->SetLocalScale({scale, scale, 1});
    if (turn != 0) {
        holder->SetLocalRotationZ(turn);
    }
    // Position, scale and turn sit on the holder, which is what the caller gets; the object called
    // `name` is its child and carries the loader.
    Expanded(holder, name, "level_thumbnail_C").Object().Add<puzzle::TinyPlayfieldLoader>();
    return holder;
}

SceneKit::Object* SceneKit::Part(Object* root, std::string_view name) {
    // A null root gives null without adding a fault, so lookups can be chained.
    if (root == nullptr) {
        return nullptr;
    }
    if (Object* found = menus::FindNamed(root, name)) {
        return found;
    }
    Fail("the symbol on " + root->Name() + " has no part " + std::string(name));
    return nullptr;
}

SceneKit::Player* SceneKit::PartPlayer(Object* root, std::string_view name) {
    return PartComponent<Player>(root, name);
}

SceneKit::Player* SceneKit::OpenPart(Object* root, std::string_view name) {
    Player* player = PartPlayer(root, name);
    // A part that is already open is returned as it stands, so asking twice does not expand it
    // twice.
    if (player != nullptr && !player->opened) {
        player->open = true;
        player->CheckOpenClose();
    }
    return player;
}

shell::ButtonScript& SceneKit::Blocker(Object* popup, glm::vec2 at) {
    return Add(popup, "blocker", "hit_area_screen", at).Object().Add<shell::ButtonScript>();
}

animation::FadeScript& SceneKit::Cover(Object* screen, glm::vec2 screenCentre) {
    if (animation::FadeScript* fade = animation::BuildCover(loader_, *screen, {screenCentre, 0})) {
        return *fade;
    }
    Fail("the library has no cover");
    // A cover that cannot be drawn still runs its callbacks, so the screens go on.
    Object* bare = Object::Create("fade", screen);
    bare->SetActive(false);
    return bare->Add<animation::FadeScript>();
}

}  // namespace scenes
