#include "animation/tree/layer.h"

#include <algorithm>
#include <cmath>

#include "animation/doors/frame_sounds.h"
#include "animation/player/symbol_instance.h"
#include "animation/stage/layer_sorter.h"
#include "animation/stage/stage.h"
#include "animation/tree/frame.h"

namespace animation {

Layer::Elem::Elem(Fla::SymbolInstance* p) : symbolInstance(p) {}
Layer::Elem::Elem(LayerSorter* s) : sorter(s) {}

void Layer::Start() {
    if (!started) {
        CollectElements();
    }
}

void Layer::CollectElements() {
    for (platform::SceneObject* child : Object().Children()) {
        if (auto* sorter = child->Get<LayerSorter>()) {
            symbolInstances.emplace_back(sorter);
        } else if (auto* player = child->Get<Fla::SymbolInstance>()) {
            symbolInstances.emplace_back(player);
        } else if (auto* sprite = child->Get<platform::SpriteRenderer>()) {
            symbolInstances.emplace_back(sprite);
        }
    }
    started = true;
}

platform::SceneObject* Layer::Duplicate(platform::SceneObject& go) {
    // The clone is made inactive, so that nothing of it goes live before its meshes are renewed;
    // the caller activates it.
    const bool wasActive = go.ActiveSelf();
    if (wasActive) {
        go.SetActive(false);
    }
    platform::SceneObject* clone = go.Duplicate(go.Parent());
    if (wasActive) {
        go.SetActive(true);
    }
    clone->SetParent(&Object(), true);
    if (auto* sorter = clone->Get<LayerSorter>()) {
        symbolInstances.emplace_back(sorter);
    } else if (auto* player = clone->Get<Fla::SymbolInstance>()) {
        for (Fla::SymbolInstance* p : clone->GetInChildren<Fla::SymbolInstance>(true)) {
            p->InitMeshes();
        }
        symbolInstances.emplace_back(player);
    } else if (auto* sprite = clone->Get<platform::SpriteRenderer>()) {
        symbolInstances.emplace_back(sprite);
    }
    return clone;
}

void Layer::UpdateFla(float prevT, float time, bool soundEffectsEnabled,
                      const std::vector<std::string>* enabledSoundLayers, bool randomize, FLALoader* loader) {
    if (!started) {
        CollectElements();
    }
    due_.clear();
    const bool layerSounds =
        soundEffectsEnabled &&
        (enabledSoundLayers == nullptr || std::find(enabledSoundLayers->begin(), enabledSoundLayers->end(),
                                                    Object().Name()) != enabledSoundLayers->end());
    for (const auto& c : Object().Components()) {
        auto* frame = dynamic_cast<Frame*>(c.get());
        if (frame == nullptr) {
            continue;
        }
        if (guide) {
            frame->DectivateFla();
            continue;
        }
        if (layerSounds && !frame->soundName.empty() && prevT < frame->index && frame->index <= time) {
            due_.push_back(frame);
        }
        if (frame->index <= time && time < frame->index + frame->duration) {
            frame->ActivateFla();
            frame->UpdateFla(time - static_cast<float>(frame->index));
        } else {
            frame->DectivateFla();
        }
    }
    if (due_.empty()) {
        return;
    }
    if (FrameSounds* sounds = FrameSounds::Shared()) {
        if (randomize) {
            sounds->PlaySoundRandom(Object(), due_, loader, false);
        } else {
            sounds->PlaySounds(Object(), due_, loader, false);
        }
    }
}

// ---- Frame

void Frame::ActivateFla() {
    for (auto& o : objects) {
        if (!o) {
            continue;
        }
        auto* player = o->Get<Fla::SymbolInstance>();
        if ((player == nullptr || player->Enabled()) && !o->ActiveSelf()) {
            o->SetActive(true);
        }
    }
}

void Frame::DectivateFla() {
    for (auto& o : objects) {
        if (o && o->ActiveSelf()) {
            o->SetActive(false);
        }
    }
}

void Frame::AddObject(platform::SceneObject& obj) {
    if (obj.Parent() != &Object()) {
        obj.SetParent(&Object(), false);
    }
    objects.emplace_back(&obj);
}

void Frame::UpdateFla(float time) {
    const bool valid = tween && tween->IsValid();
    glm::vec3 offset(0), scale(1);
    float rotation = 0, alpha = 1;
    if (valid) {
        offset = tween->EvalPosition(time);
        scale = tween->EvalScale(time);
        rotation = tween->EvalRotation(time);
        alpha = tween->EvalAlpha(time);
    }
    for (auto o = objects.rbegin(); o != objects.rend(); ++o) {
        platform::SceneObject* obj = o->Get();
        if (obj == nullptr) {
            continue;
        }
        if (auto* sprite = obj->Get<platform::SpriteRenderer>()) {
            sprite->sortingOrder = Stage::OrderID--;
        }
        auto* player = obj->Get<Fla::SymbolInstance>();
        if (player == nullptr) {
            continue;
        }
        if (valid) {
            obj->SetLocalPosition(player->initPosition + offset);
            obj->SetLocalScale(scale);
            obj->SetLocalRotationZ(rotation);
            if (tween->IsAlphaValid() && alpha != player->instanceColor.a) {
                player->instanceColor.a = alpha;
                player->update = true;
            }
        }
        float childTime = player->firstFrame;
        if (player->loop == Fla::Loop::PlayOne) {
            childTime = player->firstFrame + time;
        } else if (player->loop == Fla::Loop::Loop) {
            const float length = player->symbol ? player->symbol->GetLength() : 0.0f;
            if (!player->symbol) {
                childTime = time;
            } else if (length > 0) {
                childTime = std::fmod(player->firstFrame + time, length);
            }  // a loop over nothing rests on its first frame
        }
        player->UpdateFla(childTime);
    }
}

}  // namespace animation
