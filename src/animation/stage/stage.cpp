/*
 * Finds the button under a point, hands out draw order and keeps counters of the animation work.
 * Select and Sort both walk the tree depth first and skip inactive branches; Sort carries a
 * descending number and gives a tagged subtree to its LayerSorter. The counters are static and
 * outlive any one stage, so Awake registers ResetStatics for the scene's end, and Update logs and
 * clears them every frame.
 */
#include "animation/stage/stage.h"

#include "animation/doors/stage_button.h"
#include "animation/stage/layer_sorter.h"
#include "animation/tree/layer.h"
#include "platform/device/log.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace animation {

int Stage::NSpriteModified = 0;
int Stage::NSymbolRendered = 0;
int Stage::NSymbolUpdated = 0;
int Stage::MaxNSpriteModified = 0;
int Stage::MaxNSymbolRendered = 0;
int Stage::MaxNSymbolUpdated = 0;
int Stage::NDuplicatedUpdate = 0;
int Stage::UpdateFrame = 0;
int Stage::OrderID = 0;

namespace {

// One mesh renderer on the object or on an active descendant is enough, so a button may be hit
// through artwork nested below it.
bool HitsRenderer(const platform::SceneObject& go, const glm::vec2& p) {
    if (!go.ActiveInHierarchy()) {
        return false;
    }
    for (const auto& c : go.Components()) {
        if (auto* r = dynamic_cast<const platform::MeshRenderer*>(c.get());
            r && r->WorldBounds().Contains2D(p)) {
            return true;
        }
    }
    for (const platform::SceneObject* child : go.Children()) {
        if (HitsRenderer(*child, p)) {
            return true;
        }
    }
    return false;
}

// The object is tried before its children, so an outer button wins over one nested in it. A
// disabled button does not stop the search: its children are still tried.
StageButton* FirstHit(const platform::SceneObject& go, const glm::vec2& p) {
    if (!go.ActiveInHierarchy()) {
        return nullptr;
    }
    for (const auto& c : go.Components()) {
        if (auto* b = dynamic_cast<StageButton*>(c.get());
            b && !b->userInteractionDisabled && HitsRenderer(go, p)) {
            return b;
        }
    }
    for (const platform::SceneObject* child : go.Children()) {
        if (StageButton* b = FirstHit(*child, p)) {
            return b;
        }
    }
    return nullptr;
}

}  // namespace

StageButton* Stage::Select(const glm::vec2& position) const {
    for (const platform::SceneObject* child : Object().Children()) {
        if (StageButton* b = FirstHit(*child, position)) {
            return b;
        }
    }
    return nullptr;
}

void Stage::SetSortingOrder(platform::SceneObject& go, int idx) {
    if (auto* r = go.Get<platform::Renderer>()) {
        r->sortingOrder = idx;
    }
}

int Stage::Sort(platform::SceneObject& go, int idx) {
    if (!go.ActiveInHierarchy()) {
        return idx;
    }
    if (go.Tag() == LayerSorter::kTag) {
        if (auto* sorter = go.Get<LayerSorter>()) {
            return sorter->Sort(idx);
        }
    }
    const auto& children = go.Children();
    // Later children get higher numbers. With idx 100 and two leaf children, the second gets 100,
    // the first 99, and 98 is returned. A child uses up a number even when it is inactive or has
    // no renderer.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        SetSortingOrder(**child, idx);
        idx = Sort(**child, idx - 1);
    }
    return idx;
}

void Stage::UpdateFla(float time) {
    // Restarted once per call and not per layer, so the layers of one pass share a single running
    // count.
    OrderID = 0;
    for (platform::SceneObject* child : Object().Children()) {
        if (auto* layer = child->Get<Layer>()) {
            layer->UpdateFla(time, time, false, nullptr, false, nullptr);
        }
    }
}

void Stage::ResetStatics() {
    NSpriteModified = NSymbolRendered = NSymbolUpdated = 0;
    MaxNSpriteModified = MaxNSymbolRendered = MaxNSymbolUpdated = 0;
    NDuplicatedUpdate = 0;
    UpdateFrame = 0;
    OrderID = 0;
}

void Stage::Awake() {
    GetScene().OnEnd(&Stage::ResetStatics);
}

void Stage::Update() {
    ++UpdateFrame;
    // The peaks must be taken before the counters are cleared below; the counters hold what was
    // added since the previous Update.
    MaxNSpriteModified = std::max(MaxNSpriteModified, NSpriteModified);
    MaxNSymbolRendered = std::max(MaxNSymbolRendered, NSymbolRendered);
    MaxNSymbolUpdated = std::max(MaxNSymbolUpdated, NSymbolUpdated);
    if (LogStats) {
        platform::DebugLog("NSpriteModified = {0} MaxNSpriteModified = {1}", NSpriteModified,
                           MaxNSpriteModified);
        platform::DebugLog("NSymbolRendered = {0} MaxNSymbolRendered = {1}", NSymbolRendered,
                           MaxNSymbolRendered);
        platform::DebugLog("NSymbolUpdated = {0} MaxNSymbolUpdated = {1}", NSymbolUpdated, MaxNSymbolUpdated);
        platform::DebugLog("NDuplicatedUpdate = {0}", NDuplicatedUpdate);
    }
    NSpriteModified = NSymbolRendered = NSymbolUpdated = NDuplicatedUpdate = 0;
    // Done after logging, so the old peaks appear once more before they go. The request clears
    // itself.
    if (ResetMaxStats) {
        MaxNSpriteModified = MaxNSymbolRendered = MaxNSymbolUpdated = 0;
        ResetMaxStats = false;
    }
}

}  // namespace animation
