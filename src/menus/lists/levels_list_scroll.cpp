/*
 * Scrolls a vertical list by shifting its rows, with a coast and a spring back once the finger is
 * off. Refresh measures the range, row height and scale that the nested scroller works with, so it
 * has to run before the movement means anything and again when the rows change. Touch feeds finger
 * movement through UpdateMovement, and Update takes over with Step whenever no finger is down.
 * Both end in Scroll, which works in the layer's local units.
 */
#include "menus/lists/levels_list_scroll.h"

#include <algorithm>
#include <cmath>

#include "animation/player/symbol_instance.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"

namespace menus {

namespace {
/// Below this speed the list springs back instead of coasting.
constexpr float kRestSpeed = 1.0f;
}  // namespace

float LevelsListScroll::ScollerArea::Drag(float dt, float delta, float top, float bottom) {
    const float overshoot = delta < 0.0f ? bottom - bounds.min.y : bounds.max.y - top;
    // Movement shrinks in proportion to the overshoot in rows: a quarter of a row leaves three
    // quarters of delta. Without a known row height there is no resistance.
    const float resistance = elemSize > 0.0f ? std::clamp(overshoot / elemSize, 0.0f, 1.0f) : 0.0f;
    const float move = (1.0f - resistance) * delta;
    // Despite its name this holds a speed, which Step goes on coasting with.
    acceleration = move / dt;
    return move;
}

float LevelsListScroll::ScollerArea::Step(float dt, float top, float bottom) {
    if (std::abs(acceleration) < kRestSpeed) {
        // In one frame, by at most a row, toward the nearer end of the bounds.
        if (top < bounds.max.y) {
            // The gap is in world units and Scroll wants local ones, hence the division.
            return std::min(bounds.max.y - top, elemSize) / worldPerLocal;
        }
        if (bottom > bounds.min.y) {
            return -std::min(bottom - bounds.min.y, elemSize) / worldPerLocal;
        }
        return 0.0f;
    }
    // Loses a fraction dt of the speed per call: 2% at a dt of 0.02.
    acceleration *= 1.0f - std::clamp(dt, 0.0f, 1.0f);
    return Drag(dt, acceleration * dt, top, bottom);
}

glm::vec3 LevelsListScroll::InLayer(const glm::vec3& world) const {
    // The w of 1 makes the layer's translation count, as a position needs.
    return levels ? glm::vec3(levels->WorldToLocal() * glm::vec4(world, 1.0f)) : world;
}

// Measured at the second child, so at least two are needed; UpdateMovement and Update check for
// that themselves.
float LevelsListScroll::Top() const {
    return levels && levels->ChildCount() > 1 ? levels->Child(1)->Position().y : 0.0f;
}

float LevelsListScroll::Bottom() const {
    return levels && levels->ChildCount() > 0 ? levels->Child(levels->ChildCount() - 1)->Position().y : 0.0f;
}

void LevelsListScroll::Refresh() {
    if (!levels) {
        return;
    }
    platform::Bounds all;
    bool any = false;
    for (platform::SceneObject* row : levels->Children()) {
        if (!row->ActiveSelf()) {
            continue;
        }
        platform::Bounds own;
        bool found = false;
        for (platform::Renderer* r : row->GetInChildren<platform::Renderer>()) {
            const platform::Bounds b = r->WorldBounds();
            if (!found) {
                own = b;
                found = true;
            } else {
                own.Encapsulate(b);
            }
        }
        // A row without renderers has no bounds of its own and must not widen the range.
        if (!found) {
            continue;
        }
        // The last measured row sets the height for all, so rows are taken to be equally tall.
        scroller.elemSize = own.Size().y;
        if (!any) {
            all = own;
            any = true;
        } else {
            all.Encapsulate(own);
        }
    }
    auto coverBounds = [](const platform::Handle<platform::SceneObject>& cover, platform::Bounds& out) {
        auto* player = cover ? cover->Get<animation::Fla::SymbolInstance>() : nullptr;
        if (player == nullptr) {
            return false;
        }
        out = player->GetBounds();
        return true;
    };
    platform::Bounds cover;
    if (coverBounds(coverBottom, cover) && all.min.y < cover.min.y) {
        all.min.y = cover.min.y;
    }
    if (coverBounds(coverTop, cover) && all.max.y > cover.min.y) {
        all.max.y = cover.min.y;
    }
    const float centre = all.Center().y;
    // Takes half a row off each end, so a span of 10 with rows of 2 becomes centre plus or minus
    // 4. The floor of 0 keeps a short range from turning inside out.
    const float half = std::max(0.0f, (all.Size().y - scroller.elemSize) * 0.5f);
    all.min.y = centre - half;
    all.max.y = centre + half;
    scroller.bounds = all;
    const glm::mat4& m = levels->LocalToWorld();
    // Step divides by this scale, so a zero is refused and the previous value kept.
    if (m[1][1] != 0.0f) {
        scroller.worldPerLocal = m[1][1];
    }
}

void LevelsListScroll::Scroll(float dy) {
    if (!levels) {
        return;
    }
    // Inactive rows move too, which keeps the spacing intact when they are shown again.
    for (platform::SceneObject* row : levels->Children()) {
        glm::vec3 at = row->LocalPosition();
        at.y += dy;
        row->SetLocalPosition(at);
    }
}

void LevelsListScroll::UpdateMovement(float dt, float delta, bool /*updateAcceleration*/) {
    if (levels && levels->ChildCount() > 1) {
        delta = scroller.Drag(dt, delta, Top(), Bottom());
    }
    Scroll(delta);
}

// Tap switches the rows off for the length of the touch. Cancel and Release must both switch them
// back on, or the rows would stay dead.
void LevelsListScroll::SetRowsTouchable(bool touchable) {
    if (!levels) {
        return;
    }
    for (shell::ButtonScript* button : levels->GetInChildren<shell::ButtonScript>(true)) {
        button->userInteractionDisabled = !touchable;
    }
}

void LevelsListScroll::Tap(const glm::vec3& position) {
    tapped = true;
    SetRowsTouchable(false);
    // Gives the first Touch a starting point, so the list doesn't jump by the finger's whole
    // position.
    prevPos = InLayer(position);
}

void LevelsListScroll::Touch(const glm::vec3& position) {
    const glm::vec3 at = InLayer(position);
    UpdateMovement(platform::Time().fixedDeltaTime, at.y - prevPos.y);
    prevPos = at;
}

void LevelsListScroll::Cancel(const glm::vec3& /*position*/) {
    tapped = false;
    SetRowsTouchable(true);
}

void LevelsListScroll::Release(const glm::vec3& /*position*/) {
    tapped = false;
    SetRowsTouchable(true);
}

void LevelsListScroll::Update() {
    ButtonScript::Update();
    // While a finger is down only Touch moves the rows; a Step here would work against it.
    if (tapped || !levels || levels->ChildCount() < 2) {
        return;
    }
    const float move = scroller.Step(platform::Time().deltaTime, Top(), Bottom());
    if (move != 0.0f) {
        Scroll(move);
    }
}

}  // namespace menus
