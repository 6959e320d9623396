/*
 * Scrolls a row of level packs sideways and switches between the packs and a grid of level
 * buttons. While the row is held, Touch moves it through Drag, which also records the speed; after
 * the release FixedUpdate carries on from that speed through Step, until a magnet settles the
 * nearest pack on the centre. Child order matters: Start lays the packs out with child 0 rightmost
 * and the last child leftmost, and the limits rely on it. A pack's Release hides the packs and
 * fills the grid, and BackToLevelPacks brings the packs back.
 */
#include "menus/old_packs/level_pack_scroll.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "animation/player/symbol_instance.h"
#include "menus/level_select/level_buttons.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"

namespace menus {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

float LevelPackScroll::ScollerArea::Drag(float dt, float delta, float top, float bottom) {
    const float e = elemSize;
    // How far the row's end has passed the centre in the direction of the move: the leftmost pack
    // to the right, or the rightmost to the left. Callers pass Right() as `top` and Left() as
    // `bottom`; the `elemSize` those add is taken off again here. A negative value gives no
    // resistance.
    const float o = delta > 0 ? e + bottom - center : center - (top - e);
    // With packs 100 apart the move is blocked at an overshoot of 40; at 20, a move of 10 becomes
    // 5.
    const float d = (1 - Clamp01(o / (kOvershoot * e))) * delta;
    const float v = d / dt;
    acceleration = (v - velocity) / dt;
    velocity = touchVelocity = v;
    return d;
}

float LevelPackScroll::ScollerArea::Step(float dt, float x, float top, float bottom) {
    // Sets the speed below which the magnet takes over. With packs 100 apart, strength 0.1 and
    // steps of 0.02 s, the test below comes to |velocity| < 250 - |velocity|, so the magnet
    // catches under 125.
    const float maxMagnetForce = elemSize * 0.5f * magnetStrength / (dt * dt) - std::abs(velocity) / dt;
    float a;
    if (mactivated || std::abs(velocity) < maxMagnetForce * dt) {
        // Latched, so the pull goes on whatever the speed, until Tap clears it.
        mactivated = true;
        // Cancels the old speed, so a step covers `magnetStrength` of the distance before Drag's
        // resistance: 5 from 50 away, then 4.5 from 45.
        a = -magnetStrength * x / (dt * dt) - velocity / dt;
    } else {
        a = -kFriction * velocity;
    }
    velocity += a * dt;
    const float moved = Drag(dt, velocity * dt, top, bottom);
    velocity = moved / dt;
    return moved;
}

float LevelPackScroll::Left() const {
    auto* l = levels.Get();
    if (l == nullptr || l->ChildCount() == 0) {
        return 0;
    }
    return l->Children().back()->Position().x - scroller.elemSize;
}

float LevelPackScroll::Right() const {
    auto* l = levels.Get();
    if (l == nullptr || l->ChildCount() == 0) {
        return 0;
    }
    return l->Child(0)->Position().x + scroller.elemSize;
}

void LevelPackScroll::Move(float delta) {
    if (auto* l = levels.Get()) {
        for (auto* pack : l->Children()) {
            glm::vec3 p = pack->Position();
            p.x += delta;
            pack->SetPosition(p);
        }
    }
}

void LevelPackScroll::Start() {
    auto* l = levels.Get();
    if (l == nullptr || l->ChildCount() < 2) {
        return;
    }
    // Measured before the loop overwrites the positions. Three packs 100 apart with the last at
    // -100 end at 100, 0 and -100. With fewer than two packs Start leaves `elemSize` at 0, and
    // FixedUpdate then does nothing.
    const float e = std::abs(l->Child(0)->Position().x - l->Child(1)->Position().x);
    // The last child leftmost, each earlier one a pack further right.
    const float leftmost = l->Children().back()->Position().x;
    const int n = l->ChildCount();
    for (int i = 0; i < n; ++i) {
        glm::vec3 p = l->Child(i)->Position();
        p.x = leftmost + static_cast<float>(n - 1 - i) * e;
        l->Child(i)->SetPosition(p);
    }
    platform::SceneObject* screen = Object().Parent() != nullptr ? Object().Parent()->Parent() : nullptr;
    scroller.center = (screen != nullptr ? screen->Position().x : 0) + kCameraOffsetX;
    scroller.elemSize = e;
}

void LevelPackScroll::FixedUpdate() {
    auto* l = levels.Get();
    if (l == nullptr || l->ChildCount() == 0 || scroller.elemSize == 0) {
        return;
    }
    const float dt = platform::Time().fixedDeltaTime;
    // Becomes the nearest pack's signed distance; on a tie the earlier child wins.
    float x = std::numeric_limits<float>::max();
    for (auto* pack : l->Children()) {
        const float d = pack->Position().x - scroller.center;
        if (std::abs(d) < std::abs(x)) {
            x = d;
        }
    }
    if (!tapped) {
        Move(scroller.Step(dt, x, Right(), Left()));
    }
    const float e = scroller.elemSize;
    const float rightmost = l->Child(0)->Position().x;
    const float leftmost = l->Children().back()->Position().x;
    // A hard stop, also while the row is held: Drag measures the overshoot before the move, so one
    // large move can pass its limit. With packs 100 apart and the centre at 36, the rightmost pack
    // is brought back to -13.
    if (rightmost < scroller.center - kClamp * e) {
        Move(scroller.center - kClamp * e - rightmost);
    } else if (leftmost > scroller.center + kClamp * e) {
        Move(scroller.center + kClamp * e - leftmost);
    }
}

void LevelPackScroll::SetPacksDisabled(bool disabled) {
    if (auto* l = levels.Get()) {
        for (auto* button : l->GetInChildren<shell::ButtonScript>(true)) {
            button->userInteractionDisabled = disabled;
        }
    }
}

void LevelPackScroll::Tap(const glm::vec3& position) {
    // Lets go of the magnet, so that the row can glide after the release.
    scroller.mactivated = false;
    tapped = true;
    SetPacksDisabled(true);
    prevPos = position;
}

void LevelPackScroll::Touch(const glm::vec3& position) {
    Move(scroller.Drag(platform::Time().deltaTime, position.x - prevPos.x, Right(), Left()));
    prevPos = position;
}

void LevelPackScroll::Cancel(const glm::vec3& /*position*/) {
    tapped = false;
    // Also lifts the block that a pack under `levels` put on itself in LevelpackScript::Touch.
    SetPacksDisabled(false);
}

void LevelPackScroll::Release(const glm::vec3& position) {
    Cancel(position);
}

void LevelpackScript::Tap(const glm::vec3& position) {
    prevPos = position;
    totalMove = 0;
}

void LevelpackScript::Touch(const glm::vec3& position) {
    // Adds up the path, not the distance from the start: 0.6 out and 0.6 back make 1.2 and pass
    // the limit.
    totalMove += glm::distance(position, prevPos);
    prevPos = position;
    if (totalMove > kDragLimit) {
        userInteractionDisabled = true;
    }
}

void LevelpackScript::Release(const glm::vec3& /*position*/) {
    if (auto* s = scroll.Get()) {
        s->SetActive(false);
    }
    if (auto* m = menu.Get()) {
        m->SetActive(false);
    }
    if (auto* back = backToPacks.Get()) {
        back->SetActive(true);
        back->SetAsFirstSibling();
    }
    if (auto* packs = Object().Parent()) {
        packs->SetActive(false);
    }
    auto* grid = levels.Get();
    auto* game = shell::Game::Shared();
    if (grid == nullptr || game == nullptr) {
        return;
    }
    auto* own = Symbol();
    // The first frame of the pack's own symbol, rounded, is its chapter number.
    const int chapter = own != nullptr ? static_cast<int>(std::lround(own->FirstFrame())) : 0;
    const auto stored = game->GetLevelsForChapter(chapter);
    for (auto* child : grid->Children()) {
        child->SetActive(true);
        auto* picture = child->Get<animation::Fla::SymbolInstance>();
        if (picture != nullptr) {
            picture->update = true;
        }
        auto* button = child->Get<CampaignLevelButton>();
        const int index = button != nullptr ? button->idx : child->SiblingIndex();
        // With three stored levels, indices 0 to 2 show frame 1 and the others frame 0.
        const bool filled = index >= 0 && index < static_cast<int>(stored.size());
        if (picture != nullptr) {
            picture->SetFirstFrame(filled ? 1 : 0);
        }
        if (filled && button != nullptr) {
            button->filename = stored[index].second;
        }
    }
}

void BackToLevelPacks::OnRelease() {
    if (auto* s = scroll.Get()) {
        s->SetActive(true);
    }
    if (auto* m = menu.Get()) {
        m->SetActive(true);
    }
    if (auto* p = packs.Get()) {
        p->SetActive(true);
    }
    if (auto* grid = levels.Get()) {
        for (auto* child : grid->Children()) {
            child->SetActive(false);
        }
    }
    Object().SetActive(false);
}

void LevelChapterSelectScript::Activate() {
    auto* f = fade.Get();
    if (f == nullptr) {
        return;
    }
    f->Object().SetActive(true);
    platform::Handle<animation::FadeScript> cover = f;
    f->FadeOut([cover]() {
        if (auto* c = cover.Get()) {
            c->Object().SetActive(false);
        }
    });
}

}  // namespace menus
