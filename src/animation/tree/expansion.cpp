// Building the expanded object tree of a symbol from the library.

#include "animation/library/fla_loader.h"
#include "animation/player/symbol_instance.h"
#include "animation/text/text_instance.h"
#include "animation/tree/bitmap_instance.h"
#include "animation/tree/frame.h"
#include "animation/tree/layer.h"
#include "platform/render/renderer.h"

namespace animation {

namespace {

constexpr float kLayerDepth = 100;

bool NameTaken(const platform::SceneObject& parent, const std::string& name,
               const platform::SceneObject* except) {
    for (const platform::SceneObject* child : parent.Children()) {
        if (child != except && child->Name() == name) {
            return true;
        }
    }
    return false;
}

/// The name when no other child has it, else the name with "_0", "_1" and so on.
std::string UniqueName(const platform::SceneObject& parent, const std::string& name,
                       const platform::SceneObject* except = nullptr) {
    if (!NameTaken(parent, name, except)) {
        return name;
    }
    for (int i = 0;; ++i) {
        std::string candidate = name + "_" + std::to_string(i);
        if (!NameTaken(parent, candidate, except)) {
            return candidate;
        }
    }
}

void Place(platform::SceneObject& obj, platform::SceneObject& layer, const InternalInstance& o) {
    obj.SetParent(&layer, false);
    obj.SetAsFirstSibling();
    obj.SetLocalPosition(o.localPosition);
    obj.SetLocalScale(o.localScale);
    obj.SetLocalRotationZ(-o.localRotation);
}

}  // namespace

void InternalSymbol::Open(platform::SceneObject& obj, FLALoader& loader, const std::string& path) {
    float z = 0;
    for (InternalLayer& layer : layers) {
        platform::SceneObject* go = layer.Create(loader, path + "/" + layer.name);
        go->SetParent(&obj, false);
        go->SetLocalPosition({0, 0, z});
        go->SetLocalScale(glm::vec3(1));
        go->SetLocalRotationZ(0);
        z -= kLayerDepth;
    }
}

platform::SceneObject* InternalSymbol::Create(FLALoader& loader, bool open, const std::string& path) {
    platform::SceneObject* go = platform::SceneObject::Create(name);
    bool expand = open;
    if (loader.tmpParent) {
        if (platform::SceneObject* base = loader.FindBase(path)) {
            if (auto* previous = base->Get<Fla::SymbolInstance>()) {
                expand = previous->opened;
            }
        }
    }
    if (expand) {
        Open(*go, loader, path);
    }
    auto& player = go->Add<Fla::SymbolInstance>();
    player.symbol = shared_from_this();
    player.loader = &loader;
    player.open = expand;
    player.opened = expand;
    player.update = true;
    return go;
}

platform::SceneObject* InternalLayer::Create(FLALoader& loader, const std::string& path) {
    platform::SceneObject* go = platform::SceneObject::Create(name);
    auto& layer = go->Add<Layer>();
    layer.guide = guide;
    for (InternalFrame& span : frames) {
        span.Create(layer, loader, path);
    }
    return go;
}

void InternalFrame::Create(Layer& layer, FLALoader& loader, const std::string& path) {
    platform::SceneObject& layerObj = layer.Object();
    auto& frame = layerObj.Add<Frame>();
    frame.index = index;
    frame.duration = duration;
    frame.name = name;
    frame.soundName = soundName;
    frame.tween = tween;

    for (InternalInstance& o : objects) {
        platform::SceneObject* created = nullptr;
        std::shared_ptr<InternalSymbol> nested =
            o.font.empty() ? loader.FindSymbol(o.instancename + ".xml") : nullptr;
        if (nested) {
            const std::string unique = UniqueName(layerObj, nested->name);
            created = nested->Create(loader, false, path + "/" + unique);
            created->SetName(unique);
            Place(*created, layerObj, o);
            auto* player = created->Get<Fla::SymbolInstance>();
            player->firstFrame = o.firstFrame;
            player->loop = o.loop;
            player->initPosition = o.localPosition;
        } else if (!o.font.empty()) {
            created = platform::SceneObject::Create(o.instancename);
            Place(*created, layerObj, o);
            if (o.alignment != "right") {
                created->SetLocalPosition(o.localPosition + glm::vec3(o.left, o.top, 0));
            }
            auto& text = created->Add<Fla::TextInstance>();
            text.loader = &loader;
            text.font = loader.font;
            text.instanceColor = o.color;
            text.size = static_cast<float>(o.size);
            text.left = o.left;
            text.top = o.top;
            text.width = o.width;
            text.height = o.height;
            text.alignment = o.alignment;
            text.SetText(o.text);
            text.key = o.instancename;
        } else if (const std::string* suffix = loader.GetMipmap(o.instancename)) {
            if (!o.sprite) {
                if (auto found = loader.FindSprite(o.instancename, loader.FLA() + "_" + *suffix)) {
                    o.sprite = std::make_shared<InternalSprite>(found->First);
                    o.atlas = found->Second;
                }
            }
            if (!o.sprite) {
                continue;
            }
            created = loader.CreateBitmapInstance(path, o.name.empty() ? o.instancename + ".xml" : o.name,
                                                  o.sprite->sprite);
            Place(*created, layerObj, o);
        }
        if (created == nullptr) {
            continue;
        }
        created->SetName(UniqueName(layerObj, created->Name(), created));
        frame.AddObject(*created);
    }
}

platform::SceneObject* FLALoader::CreateBitmapInstance(const std::string& /*path*/, const std::string& name,
                                                       std::shared_ptr<platform::Sprite> sprite) const {
    platform::SceneObject* go = platform::SceneObject::Create(name, &Object());
    go->Add<Fla::BitmapInstance>();
    auto* renderer = go->Get<platform::SpriteRenderer>();
    if (renderer == nullptr) {
        renderer = &go->Add<platform::SpriteRenderer>();
    }
    if (sprite) {
        if (auto found = FindSprite(sprite->name, sprite->name)) {
            renderer->material = found->Second->material;
        }
    }
    renderer->sprite = std::move(sprite);
    return go;
}

}  // namespace animation
