/*
 * Moves the chapter pages sideways under the finger, glides to a newly opened chapter and shows
 * arrows after a spell without touch. `Activate` must run first, as it gives the scroller the
 * centre and page width that the other calculations use. `Tap`, `Touch` and `Cancel` then drive
 * the scroller, and `FixedUpdate` lets it settle once the finger is up. A glide has a clock of its
 * own, and while that isn't zero the arrows and the settling wait.
 */
#include "menus/level_select/new_level_pack_scroll.h"

#include <cmath>

#include "menus/effects/bubble_script.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"

namespace menus {
namespace {

// The glide to a newly opened chapter: its clock runs from 1 to 0.25, fast while waiting (above
// 0.5) and slowly while gliding.
constexpr float kGlideWaitRate = 0.5f;
// With time in seconds, the wait takes (1 - 0.5) / 0.5 = 1 second and the glide (0.5 - 0.25) /
// 0.23, about 1.1 seconds.
constexpr float kGlideRate = 0.23f;
constexpr float kGlideHalf = 0.5f;
constexpr float kGlideEnd = 0.25f;

}  // namespace

float NewLevelPackScroll::Left() const {
    auto* first = packs.empty() ? nullptr : packs.front().Get();
    return (first != nullptr ? first->Position().x : 0) - scroller.elemSize + offset;
}

float NewLevelPackScroll::Right() const {
    auto* last = packs.empty() ? nullptr : packs.back().Get();
    return (last != nullptr ? last->Position().x : 0) + scroller.elemSize + offset;
}

void NewLevelPackScroll::Activate() {
    // The scale below is multiplied onto the present one, so a second run would stretch the object
    // again.
    if (activated) {
        return;
    }
    activated = true;
    if (packs.size() < 2 || !packs[0] || !packs[1]) {
        return;
    }
    const float e = std::abs(packs[0]->Position().x - packs[1]->Position().x);
    if (auto* symbol = Symbol()) {
        const float b = symbol->GetBounds().Size().x;
        if (b > 0) {
            glm::vec3 s = Object().LocalScale();
            // Pages 10 apart and a symbol 20 wide, for example, give a factor of half
            // `kPagesSpanned`.
            s.x *= kPagesSpanned * e / b;
            Object().SetLocalScale(s);
        }
    }
    if (packs.size() > 2 && packs[2]) {
        glm::vec3 p = Object().LocalPosition();
        p.x = packs[2]->LocalPosition().x - 40 * e;
        Object().SetLocalPosition(p);
    }
    platform::SceneObject* screen = Object().Parent() != nullptr ? Object().Parent()->Parent() : nullptr;
    const float c = (screen != nullptr ? screen->Position().x : 0) + kCameraOffsetX;
    scroller.Init(c, e);
    scroller.pagingEnabled = true;
    for (auto* list : {&endBubbles, &endDusts}) {
        for (auto& o : *list) {
            if (auto* s = o ? o->Get<animation::Fla::SymbolInstance>() : nullptr) {
                s->SetFirstFrame(0);
                s->Play(true);
            }
        }
    }
}

void NewLevelPackScroll::Scroll(float delta) {
    for (auto& layer : layersToScroll) {
        if (!layer) {
            continue;
        }
        for (platform::SceneObject* child : layer->Children()) {
            glm::vec3 p = child->Position();
            p.x += delta;
            child->SetPosition(p);
        }
    }
}

void NewLevelPackScroll::ScrollToChapter(int n) {
    // `Left` lies one page before the first, so `n` counts from 1. With pages 10 apart, centre 0
    // and offset 0, chapter 3 needs `Left` at -30, which puts the first page at -20 and the third
    // at 0.
    Scroll(scroller.center - n * scroller.elemSize - Left());
}

void NewLevelPackScroll::ShowChapterUnlockAnim(int n) {
    if (auto* game = shell::Game::Shared()) {
        game->DisableInput();
    }
    chapterToShow = n;
    // A value other than 0 marks a running glide; the input disabled above comes back in
    // `FixedUpdate` when the glide ends.
    chapterAnimUnlockTime = 1;
}

void NewLevelPackScroll::SetButtonsDisabled(bool disabled) {
    for (auto& layer : layersToScroll) {
        if (!layer) {
            continue;
        }
        for (auto* button : layer->GetInChildren<shell::ButtonScript>(true)) {
            if (button != this) {
                button->userInteractionDisabled = disabled;
            }
        }
    }
}

void NewLevelPackScroll::Tap(const glm::vec3& position) {
    if (auto* bubbles = bubbleScript.Get()) {
        for (auto& b : bubbles->bubbles) {
            if (b.Contains(position)) {
                b.Pop();
            }
        }
    }
    idleTimeout = 0;
    scroller.Tap();
    tapped = true;
    SetButtonsDisabled(true);
    prevPos = position;
}

void NewLevelPackScroll::Touch(const glm::vec3& position) {
    idleTimeout = 0;
    const float delta = position.x - prevPos.x;
    Scroll(scroller.Drag(platform::Time().deltaTime, delta, Right(), Left()));
    prevPos = position;
}

void NewLevelPackScroll::Cancel(const glm::vec3& /*position*/) {
    idleTimeout = 0;
    tapped = false;
    SetButtonsDisabled(false);
    scroller.Release(Right(), Left());
}

void NewLevelPackScroll::Release(const glm::vec3& position) {
    Cancel(position);
}

void NewLevelPackScroll::FixedUpdate() {
    const float dt = platform::Time().fixedDeltaTime;
    if (chapterAnimUnlockTime != 0) {
        chapterAnimUnlockTime -= dt * (chapterAnimUnlockTime > kGlideHalf ? kGlideWaitRate : kGlideRate);
        if (chapterAnimUnlockTime <= kGlideEnd) {
            // Zero also makes the factor below 1 - 0 = 1, so the last step moves the whole
            // remaining way and lands on the chapter.
            chapterAnimUnlockTime = 0;
            if (auto* game = shell::Game::Shared()) {
                game->EnableInput();
            }
            if (onGlideArrived) {
                onGlideArrived();
            }
        }
        if (chapterAnimUnlockTime < kGlideHalf) {
            // The way left is measured anew in each step, and the share taken grows: at clock 0.45
            // the pages move 10% of it, at 0.3 already 40%.
            const float remaining = scroller.center - chapterToShow * scroller.elemSize - Left();
            Scroll(remaining * (1 - chapterAnimUnlockTime * 2));
        }
        return;
    }
    if (leftArrow && rightArrow) {
        UpdateLeftandRightArrow();
    }
    if (tapped) {
        return;
    }
    const float d = scroller.Step(dt, Right(), Left());
    if (d != 0) {
        Scroll(d);
    }
}

void NewLevelPackScroll::ShowArrow(platform::SceneObject* arrow) {
    // While the player is idle this is called again in each update, and an arrow already showing
    // must not start over.
    if (arrow->ActiveSelf()) {
        return;
    }
    if (auto* s = arrow->Get<animation::Fla::SymbolInstance>()) {
        s->Play(-1, -1, true);
        s->playbackTime = kArrowStartFrame;
    }
    arrow->SetActive(true);
}

void NewLevelPackScroll::UpdateLeftandRightArrow() {
    // `Tap`, `Touch` and `Cancel` set this back to 0, so the arrows go at the next update after a
    // touch.
    idleTimeout += platform::Time().fixedDeltaTime;
    if (idleTimeout > kIdleArrows) {
        const int index = scroller.SelectedSegmentIndex(Left());
        if (index != kEndPageIndex) {
            ShowArrow(rightArrow.Get());
        }
        if (index != -1) {
            ShowArrow(leftArrow.Get());
        }
    } else {
        rightArrow->SetActive(false);
        leftArrow->SetActive(false);
    }
}

}  // namespace menus
