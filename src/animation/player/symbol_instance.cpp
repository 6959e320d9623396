/*
 * Moves a playhead measured in animation frames over a symbol and redraws the picture when it has
 * changed. The engine hooks lead into Refresh, which expands or collapses the player, serves a
 * redraw request, then steps the playhead and hands its time to UpdateFla. From there the time
 * goes either to the child layers of an expanded player or through the shared drawing buffers into
 * meshes. The playback calls set range, direction and playhead, while the edit calls change the
 * symbol data and raise the update flag; both show their effect at a later Refresh. lastFrame
 * links one redraw to the next, for skipping unchanged pictures and for finding the sounds passed.
 */
#include "animation/player/symbol_instance.h"

#include <algorithm>
#include <cmath>

#include "animation/doors/frame_sounds.h"
#include "animation/library/fla_loader.h"
#include "animation/player/symbol_instance_delegate.h"
#include "animation/stage/stage.h"
#include "animation/tree/layer.h"
#include "platform/scene/scene.h"

namespace animation::Fla {

namespace {

/// std::clamp without its precondition: an empty range gives its low end.
float SafeClamp(float v, float low, float high) {
    // For a symbol of length 0 UpdateFla asks for the range 0 to -0.0001: min gives -0.0001 and
    // max lifts it to 0. The order of the two calls decides that the low end wins.
    return std::max(low, std::min(v, high));
}

}  // namespace

// ---- Hooks

void SymbolInstance::Awake() {
    if (loader && symbol) {
        loader->InitSymbolIntance(*this);
    }
}

void SymbolInstance::Start() {
    Refresh();
    // Taken after Refresh, which can destroy a MeshRenderer sitting on this very object.
    renderer = Object().Get<platform::Renderer>();
}

void SymbolInstance::OnEnable() {
    // Show the current picture at once; sounds belong to the playhead's steps, not to activation.
    const bool sounds = soundEffectsEnabled;
    soundEffectsEnabled = false;
    // The silent redraw also moves lastFrame on, so a sound it passes over is not caught up on by
    // the next step.
    Refresh();
    soundEffectsEnabled = sounds;
}

void SymbolInstance::Update() {
    Refresh();
}

SymbolInstanceDelegate* SymbolInstance::Delegate() const {
    // Looked up afresh at every call, so a delegate added after the player still gets its calls;
    // null when the object has none.
    return Object().Get<SymbolInstanceDelegate>();
}

animation::Layer* SymbolInstance::GetLayer() {
    return Object().Parent() != nullptr ? Object().Parent()->Get<animation::Layer>() : nullptr;
}

// ---- Playback

void SymbolInstance::Play(float start, float end, bool loopIt) {
    animFinished = false;
    playing = true;
    // A start of -1 stands for the beginning of the symbol and becomes 0 here.
    startTime = std::max(start, 0.0f);
    // An earlier PlayReverse leaves the speed negative, and the sign is what decides the
    // direction.
    playbackFPS = std::abs(playbackFPS);
    // The end is exclusive: Play(0, 10) stops at 9.999, still inside frame 9. An end of -1 becomes
    // -1.001, and AdvancePlayhead reads a negative end as the end of the symbol.
    endTime = end - 0.001f;
    looping = loopIt;
    playbackTime = startTime;
    // One frame before the start, so a sound on the starting frame counts as passed by the first
    // step. Starting at 5 gives 4, and a span at 5 lies after 4.
    lastFrame = start - 1;
}

void SymbolInstance::PlayReverse(float start, float end, bool loopIt) {
    playing = true;
    animFinished = false;
    playbackFPS = -std::abs(playbackFPS);
    looping = loopIt;
    // Without a range the old range and playhead stay, so a forward playback that has finished
    // runs back from where it stopped.
    if (start == -1 || end == -1) {
        return;
    }
    endTime = end - 0.001f;
    startTime = std::max(start, 0.0f);
    // Backwards the playhead begins at the end of the range, or at the start when the range is
    // empty.
    playbackTime = SafeClamp(endTime, startTime, endTime);
}

void SymbolInstance::PlayAnimation(const std::string& animName, bool loopIt) {
    if (!symbol) {
        return;
    }
    for (const InternalLayer& l : symbol->layers) {
        for (const InternalFrame& f : l.frames) {
            if (f.name == animName) {
                // The first span of that name in layer order wins. With index 10 and duration 5
                // the range is 10 to 15, played up to 14.999. An unknown name leaves the current
                // playback running.
                Play(static_cast<float>(f.index), static_cast<float>(f.index + f.duration), loopIt);
                return;
            }
        }
    }
}

void SymbolInstance::PlayAnimationReverse(const std::string& animName, bool loopIt) {
    if (!symbol) {
        return;
    }
    for (const InternalLayer& l : symbol->layers) {
        for (const InternalFrame& f : l.frames) {
            if (f.name == animName) {
                PlayReverse(static_cast<float>(f.index), static_cast<float>(f.index + f.duration), loopIt);
                break;
            }
        }
    }
}

void SymbolInstance::StopAnimation() {
    animFinished = false;
    playing = false;
    looping = false;
    playbackTime = -1;
    startTime = -1;
    endTime = -1;
    // Undoes the negative speed of a reverse playback. firstFrame is left alone and still holds
    // the last playhead that Refresh stored, so a later redraw shows the picture where playback
    // stopped. The delegate is not told.
    playbackFPS = kFramesPerSecond;
}

void SymbolInstance::SetFirstFrame(float frame) {
    if (frame != firstFrame) {
        // Holds for a stopped player; during playback Refresh overwrites it with the playhead.
        firstFrame = frame;
        update = true;
    }
}

void SymbolInstance::SetShown(bool shown) {
    if (shown) {
        SetEnabled(true);
        Object().SetActive(true);
    } else {
        Object().SetActive(false);
        SetEnabled(false);
    }
}

void SymbolInstance::SetInstanceColor(platform::Color color) {
    instanceColor = color;
    update = true;
}

platform::Bounds SymbolInstance::GetBounds() const {
    // The handle is empty once the picture has moved to sub-mesh objects, and their joint bounds
    // are used instead.
    if (renderer) {
        return renderer->WorldBounds();
    }
    platform::Bounds bounds;
    bool first = true;
    for (const auto& r : meshRenderers) {
        if (!r) {
            continue;
        }
        if (first) {
            // The first box replaces the default one rather than growing it, so the default adds
            // nothing to the result. Without a live renderer the default is returned.
            bounds = r->WorldBounds();
            first = false;
        } else {
            bounds.Encapsulate(r->WorldBounds());
        }
    }
    return bounds;
}

// ---- The per-frame step

void SymbolInstance::Refresh() {
    // Comes first because expanding or collapsing raises the update flag, which is then served in
    // the same step.
    CheckOpenClose();
    if (update) {
        const int rebuilds = FLALoader::fontRebuilds;
        if (!playing) {
            // The flag must still be set during this call, since UpdateFla skips an unchanged time
            // without it. A playing player leaves the drawing to the playhead step below.
            UpdateFla(firstFrame);
        }
        // A player made in code gets its symbol after its first step: keep the request till then.
        // A font rebuild during this redraw moved the glyphs it laid out: keep it too.
        update = symbol == nullptr || FLALoader::fontRebuilds != rebuilds;
    }
    if (!playing) {
        return;
    }
    // The end of playback calls the delegate in here, before the time is read below. A Play
    // started by the delegate is therefore drawn from its new playhead in this same step.
    AdvancePlayhead(platform::Time().deltaTime);
    firstFrame = playbackTime;
    // Also runs in the step that ended the playback, so the last picture of the range is drawn.
    UpdateFla(playbackTime);
}

void SymbolInstance::AdvancePlayhead(float dt) {
    const float length = symbol ? symbol->GetLength() : 0.0f;
    const float start = startTime < 0 ? 0.0f : startTime;
    // A range of length 0 (or an empty symbol) ends where it starts.
    const float end = std::max(start, endTime < 0 ? length - 0.001f : endTime);
    if (looping) {
        const float range = end - start;
        if (range <= 0) {
            playbackTime = start;  // nothing to wrap over: rest on the first frame
            return;
        }
        // Speed is in frames per second: 0.5 seconds at 24 move the playhead by 12 frames.
        const float r = (playbackTime - start) + dt * playbackFPS;
        // Forwards, the overshoot carries over into the next round. In the range 10 to 14.999, a
        // playhead of 14.9 moved by 1 is 5.9 past the start; the remainder over 4.999 is 0.901, so
        // it lands on 10.901.
        playbackTime = start + std::fmod(r, range);
        return;
    }
    playbackTime = SafeClamp(playbackTime + dt * playbackFPS, start, end);
    // Exact comparison works here because SafeClamp returns the limit itself once it is reached.
    // An empty range reaches it at the first step.
    if ((playbackFPS > 0 && playbackTime == end) || (playbackFPS < 0 && playbackTime == start)) {
        // Both flags are set before the call, so that a delegate starting a new playback does not
        // have them overwritten afterwards.
        playing = false;
        animFinished = true;
        if (SymbolInstanceDelegate* d = Delegate()) {
            d->AnimationFinished();
        }
    }
}

void SymbolInstance::UpdateFla(float time) {
    // A second redraw within the same stage frame is counted but still carried out.
    if (lastUpdate == Stage::UpdateFrame) {
        ++Stage::NDuplicatedUpdate;
    }
    lastUpdate = Stage::UpdateFrame;
    ++Stage::NSymbolUpdated;
    if (playing) {
        // The playhead overrides the argument during playback.
        time = playbackTime;
    }
    if (opened) {
        const float length = symbol ? symbol->GetLength() : 0.0f;
        // The upper limit stays just below the length, because a span's end is exclusive and the
        // exact length would lie in no span.
        time = SafeClamp(time, 0, length - 0.0001f);
        for (platform::SceneObject* child : Object().Children()) {
            if (auto* l = child->Get<animation::Layer>()) {
                l->UpdateFla(lastFrame, time, soundEffectsEnabled, soundLayers.get(), randomizeSoundEffects,
                             loader.Get());
            }
        }
    } else if (symbol) {
        // A symbol with a motion tween is redrawn even at an unchanged time.
        if (!symbol->hasMotionTween && !update && time == lastFrame) {
            return;
        }
        // The three calls belong together: the buffers are shared, so another player's redraw in
        // between would replace this picture.
        ResetBuffers();
        RenderSymbol(time, lastFrame, *symbol, glm::mat4(1.0f), instanceColor);
        UpdateRenderComponentsRuntime();
    }
    // Set last, because the drawing above needs the previous time to find the sounds in between.
    lastFrame = time;
}

// ---- Edits of the symbol data

void SymbolInstance::LayerVisible(InternalSymbol& s, const std::string& layer, bool visible, bool childOnly) {
    for (InternalLayer& l : s.layers) {
        if (l.name == layer) {
            l.SetVisible(visible);
        }
        // childOnly limits the change to the layers of s itself. Otherwise nested symbols are
        // searched too, but just those marked local.
        if (childOnly) {
            continue;
        }
        for (InternalFrame& f : l.frames) {
            for (InternalInstance& o : f.objects) {
                if (o.local && o.symbol) {
                    LayerVisible(*o.symbol, layer, visible, false);
                }
            }
        }
    }
}

void SymbolInstance::SetSymbolFrame(InternalSymbol& s, const std::string& symbolName, float frame) {
    for (InternalLayer& l : s.layers) {
        for (InternalFrame& f : l.frames) {
            for (InternalInstance& o : f.objects) {
                // The match is on the name of the symbol shown, so an object whose symbol is still
                // unresolved is passed over. The object itself is changed even if its symbol is
                // not local; local matters for going deeper.
                if (o.symbol && o.symbol->name == symbolName) {
                    o.firstFrame = frame;
                }
                if (o.local && o.symbol) {
                    SetSymbolFrame(*o.symbol, symbolName, frame);
                }
            }
        }
    }
}

void SymbolInstance::SetSymbolFrameForce(InternalSymbol& s, const std::string& symbolName, float frame) {
    for (InternalLayer& l : s.layers) {
        for (InternalFrame& f : l.frames) {
            for (InternalInstance& o : f.objects) {
                if (o.symbol && o.symbol->name == symbolName) {
                    o.firstFrame = frame;
                }
                // Unlike SetSymbolFrame this enters nested symbols that are not local, so the
                // change can show up wherever else that nested data is used.
                if (o.symbol) {
                    SetSymbolFrameForce(*o.symbol, symbolName, frame);
                }
            }
        }
    }
}

void SymbolInstance::SetText(InternalSymbol& s, const std::string& name, const std::string& text) {
    for (InternalLayer& l : s.layers) {
        for (InternalFrame& f : l.frames) {
            for (InternalInstance& o : f.objects) {
                // The match is on instancename, and nested symbols are entered whether local or
                // not. An object given an empty text is no longer drawn as text by RenderSymbol.
                if (o.instancename == name) {
                    o.text = text;
                }
                if (o.symbol) {
                    SetText(*o.symbol, name, text);
                }
            }
        }
    }
}

void SymbolInstance::SymbolPosition(InternalSymbol& s, const std::string& symbolName,
                                    const glm::vec3& position) {
    for (InternalLayer& l : s.layers) {
        for (InternalFrame& f : l.frames) {
            for (InternalInstance& o : f.objects) {
                // Compares the object's own name, not that of its symbol as SetSymbolFrame does.
                // The new position counts from the parent symbol, and a valid tween still adds its
                // offset to it.
                if (o.name == symbolName) {
                    o.localPosition = position;
                }
                if (o.local && o.symbol) {
                    SymbolPosition(*o.symbol, symbolName, position);
                }
            }
        }
    }
}

void SymbolInstance::LayerTime(InternalSymbol& s, const std::string& layer, float time) {
    for (InternalLayer& l : s.layers) {
        if (l.name == layer) {
            // Pins the layer to this time whatever the playhead does; -1 releases it again.
            l.overrideTime = time;
        }
        for (InternalFrame& f : l.frames) {
            for (InternalInstance& o : f.objects) {
                if (o.local && o.symbol) {
                    LayerTime(*o.symbol, layer, time);
                }
            }
        }
    }
}

void SymbolInstance::SetLayerVisible(const std::string& layer, bool visible) {
    if (symbol) {
        LayerVisible(*symbol, layer, visible, false);
    }
    // A stopped player redraws on request alone, so without the flag the edit would stay unseen.
    update = true;
}

void SymbolInstance::SetChildLayerVisible(const std::string& layer, bool visible) {
    if (symbol) {
        LayerVisible(*symbol, layer, visible, true);
    }
    update = true;
}

void SymbolInstance::SetSymbolFrame(const std::string& symbolName, float frame) {
    if (symbol) {
        SetSymbolFrame(*symbol, symbolName, frame);
    }
    update = true;
}

void SymbolInstance::SetSymbolFrameForce(const std::string& symbolName, float frame) {
    if (symbol) {
        SetSymbolFrameForce(*symbol, symbolName, frame);
    }
    update = true;
}

void SymbolInstance::SetText(const std::string& name, const std::string& text) {
    if (symbol) {
        SetText(*symbol, name, text);
    }
    update = true;
}

void SymbolInstance::SetSymbolPosition(const std::string& symbolName, const glm::vec3& position) {
    if (symbol) {
        SymbolPosition(*symbol, symbolName, position);
    }
    update = true;
}

void SymbolInstance::SetLayerTime(const std::string& layer, float time) {
    if (symbol) {
        LayerTime(*symbol, layer, time);
    }
    update = true;
}

namespace {

void CollectObjects(InternalSymbol& s, const std::string& name, std::vector<InternalInstance*>& out) {
    for (InternalLayer& l : s.layers) {
        for (InternalFrame& f : l.frames) {
            for (InternalInstance& o : f.objects) {
                // The same name in several spans gives one entry per span, so a change meant for
                // the whole timeline has to go to each entry.
                if (o.name == name) {
                    out.push_back(&o);
                }
                if (o.local && o.symbol) {
                    CollectObjects(*o.symbol, name, out);
                }
            }
        }
    }
}

void CollectLayers(InternalSymbol& s, const std::string& name, std::vector<InternalLayer*>& out) {
    for (InternalLayer& l : s.layers) {
        // An outer layer is listed before matching layers nested inside it.
        if (l.name == name) {
            out.push_back(&l);
        }
        for (InternalFrame& f : l.frames) {
            for (InternalInstance& o : f.objects) {
                if (o.local && o.symbol) {
                    CollectLayers(*o.symbol, name, out);
                }
            }
        }
    }
}

}  // namespace

// The pointers lead into the symbol's own vectors: they end with that data, and after MakeLocal
// they still point at the former symbol. Changes made through them do not raise the update flag,
// so the caller has to.
std::vector<InternalInstance*> SymbolInstance::GetSymbols(const std::string& symbolName) {
    std::vector<InternalInstance*> out;
    if (symbol) {
        CollectObjects(*symbol, symbolName, out);
    }
    return out;
}

std::vector<InternalLayer*> SymbolInstance::GetLayers(const std::string& layerName) {
    std::vector<InternalLayer*> out;
    if (symbol) {
        CollectLayers(*symbol, layerName, out);
    }
    return out;
}

// ---- Frame sounds

void SymbolInstance::EnableSoundEffects() {
    soundEffectsEnabled = true;
    // No list means no filter.
    soundLayers.reset();
}

void SymbolInstance::EnableSoundEffectsOnLayer(const std::string& layer) {
    soundEffectsEnabled = true;
    soundLayers = std::make_shared<std::vector<std::string>>(1, layer);
}

void SymbolInstance::EnableSoundEffectsOnLayers(const std::vector<std::string>& layers) {
    soundEffectsEnabled = true;
    soundLayers = std::make_shared<std::vector<std::string>>(layers);
}

void SymbolInstance::EnableSoundEffectsOnLayers(std::shared_ptr<std::vector<std::string>> layers) {
    soundEffectsEnabled = true;
    // The list is shared with the caller, so later changes to it alter the filter. Null lets every
    // layer sound, while an empty list silences them all.
    soundLayers = std::move(layers);
}

void SymbolInstance::DisableSoundEffects() {
    soundEffectsEnabled = false;
    soundLayers.reset();
}

bool SymbolInstance::ShouldSoundLayer(const std::string& layerName) const {
    return !soundLayers ||
           std::find(soundLayers->begin(), soundLayers->end(), layerName) != soundLayers->end();
}

void SymbolInstance::CollectRandomSounds(InternalSymbol& s, const std::vector<std::string>* filter,
                                         std::vector<const InternalFrame*>& out) {
    for (InternalLayer& l : s.layers) {
        // The filter is applied to each layer by its own name, so a nested layer can pass inside a
        // parent that does not.
        const bool passes =
            filter == nullptr || std::find(filter->begin(), filter->end(), l.name) != filter->end();
        for (InternalFrame& f : l.frames) {
            for (InternalInstance& o : f.objects) {
                if (o.symbol) {
                    CollectRandomSounds(*o.symbol, filter, out);
                }
            }
            if (passes && !f.soundName.empty()) {
                // Spans are gathered from the whole timeline, without regard to time or
                // visibility. A symbol placed in several spans contributes its sounds once per
                // placement.
                out.push_back(&f);
            }
        }
    }
}

void SymbolInstance::PlayRandomSound(const std::string& layer) {
    PlayRandomSoundOnLayers(std::make_shared<std::vector<std::string>>(1, layer));
}

void SymbolInstance::PlayRandomSoundOnLayers(const std::shared_ptr<std::vector<std::string>>& layers) {
    if (!symbol) {
        return;
    }
    std::vector<const InternalFrame*> found;
    // Works even with frame sounds disabled, and uses the given layers rather than soundLayers.
    CollectRandomSounds(*symbol, layers.get(), found);
    if (!found.empty()) {
        if (FrameSounds* sounds = FrameSounds::Shared()) {
            sounds->PlaySoundRandom(Object(), found, loader.Get(), false);
        }
    }
}

// ---- Private data and meshes

void SymbolInstance::MakeLocal() {
    if (localized.value) {
        return;
    }
    // Set before the walk over the children, whose own MakeLocal calls reach their children in
    // turn; the flag keeps a player from copying twice.
    localized.value = true;
    if (symbol && loader) {
        symbol = symbol->MakeLocalCopy(*loader);
    }
    update = true;
    myMesh.reset();
    InitMeshes();
    // No time on the timeline equals -1, so the next UpdateFla does not take the picture as
    // already drawn.
    lastFrame = -1;
    for (SymbolInstance* other : Object().GetInChildren<SymbolInstance>()) {
        if (other != this) {
            other->MakeLocal();
        }
    }
}

void SymbolInstance::InitMeshes() {
    for (auto& r : meshRenderers) {
        if (r) {
            r->Object().DestroyImmediate();
        }
    }
    // Renderers and meshes are paired by position, so both lists are emptied together.
    meshRenderers.clear();
    meshes.clear();
    myMesh.reset();
    update = true;  // nothing shows until the new meshes are drawn
}

// ---- Expansion

void SymbolInstance::CheckOpenClose() {
    // open is the wish and opened the state reached; work is done just when they differ.
    if (open && !opened) {
        if (auto* r = Object().Get<platform::MeshRenderer>()) {
            Object().DestroyComponent(r);
        }
        if (auto* f = Object().Get<platform::MeshFilter>()) {
            Object().DestroyComponent(f);
        }
        if (symbol && loader) {
            symbol->Open(Object(), *loader, "");
        }
        opened = true;
        update = true;
    } else if (!open && opened) {
        std::vector<platform::SceneObject*> layers;
        for (platform::SceneObject* child : Object().Children()) {
            if (child->Get<animation::Layer>() != nullptr) {
                layers.push_back(child);
            }
        }
        // Collected first, since destroying a child changes the list being walked. Children
        // without a Layer, such as sub-mesh objects, stay.
        for (platform::SceneObject* child : layers) {
            child->DestroyImmediate();
        }
        opened = false;
        update = true;
    }
}

}  // namespace animation::Fla
