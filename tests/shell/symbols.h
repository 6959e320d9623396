#pragma once

// Small library symbols made in code: a square picture, spans with sounds, nested symbols.

#include <memory>
#include <string>
#include <vector>

#include "animation/library/fla_loader.h"
#include "animation/library/records.h"
#include "animation/player/symbol_instance.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace shell::test {

/// A span of `duration` frames from `index`, with its objects and perhaps a sound.
inline animation::InternalFrame Span(int index, int duration,
                                     std::vector<animation::InternalInstance> objects = {},
                                     const std::string& sound = "") {
    animation::InternalFrame f;
    f.index = index;
    f.duration = duration;
    f.objects = std::move(objects);
    f.soundName = sound;
    return f;
}

inline animation::InternalInstance Picture(const std::string& sprite) {
    animation::InternalInstance o;
    o.instancename = sprite;
    o.cacheBitmap = sprite;
    return o;
}

/// A symbol of the library placed by name (`name` without ".xml").
inline animation::InternalInstance Placed(const std::string& name) {
    animation::InternalInstance o;
    o.instancename = name;
    return o;
}

inline animation::InternalLayer Layer(const std::string& name, std::vector<animation::InternalFrame> frames,
                                      bool sound = false) {
    animation::InternalLayer l;
    l.name = name;
    l.frames = std::move(frames);
    l.sound = sound;
    return l;
}

inline std::shared_ptr<animation::InternalSymbol> Symbol(const std::string& name,
                                                         std::vector<animation::InternalLayer> layers) {
    auto s = std::make_shared<animation::InternalSymbol>();
    s->name = name + ".xml";
    s->layers = std::move(layers);
    return s;
}

/// A loader on its own object with one atlas of unit squares named as given.
inline animation::FLALoader& AddLoader(const std::vector<std::string>& squares) {
    auto& loader = platform::SceneObject::Create("library")->Add<animation::FLALoader>();
    animation::TexturePacker::Atlas atlas;
    atlas.material = std::make_shared<platform::Material>("atlas", platform::Shader::Sprite, nullptr);
    for (const auto& name : squares) {
        auto s = std::make_shared<platform::Sprite>();
        s->name = name;
        s->vertices = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        s->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        s->triangles = {0, 1, 2, 0, 2, 3};
        atlas.allSprites.push_back(s);
    }
    loader.atlases.push_back(atlas);
    return loader;
}

/// An object under `parent` with a player of the symbol.
inline animation::Fla::SymbolInstance& AddPlayer(animation::FLALoader& loader,
                                                 const std::shared_ptr<animation::InternalSymbol>& symbol,
                                                 const std::string& name,
                                                 platform::SceneObject* parent = nullptr) {
    auto& player = platform::SceneObject::Create(name, parent)->Add<animation::Fla::SymbolInstance>();
    player.symbol = symbol;
    player.loader = &loader;
    return player;
}

}  // namespace shell::test
