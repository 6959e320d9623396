#pragma once

#include <functional>
#include <vector>

#include "menus/effects/bubble_script.h"
#include "menus/level_select/scroller_area.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_script.h"

namespace menus {

/// The page strip of the campaign level select: a button stretched over the whole strip and the
/// parent input of every level button and chapter lock, so a drag that they give up moves the
/// pages. It coasts after a fling, snaps to whole pages, shows arrow hints after three idle
/// seconds and glides by itself to the page of a newly opened chapter.
///
/// Pages: 0 in front of chapter 1, 1..5 the chapters, 6 the end page.
class NewLevelPackScroll : public shell::ButtonScript {
    KEL_COMPONENT(NewLevelPackScroll)
public:
    static constexpr float kIdleArrows = 3;  ///< seconds without a touch before the arrows
    static constexpr float kArrowStartFrame = 17;
    static constexpr float kPagesSpanned = 8;    ///< pages the stretched hit area covers
    static constexpr float kCameraOffsetX = 36;  ///< the camera's x over a screen root
    static constexpr int kEndPageIndex = 5;      ///< the arrow's page index with the end page centred

    float offset = 0;
    ScollerArea scroller;
    std::vector<platform::Handle<platform::SceneObject>> layersToScroll;
    std::vector<platform::Handle<platform::SceneObject>> packs;
    std::vector<platform::Handle<platform::SceneObject>> endBubbles;
    std::vector<platform::Handle<platform::SceneObject>> endDusts;
    platform::Handle<platform::SceneObject> leftArrow;
    platform::Handle<platform::SceneObject> rightArrow;
    float idleTimeout = 0;
    bool tapped = false;
    glm::vec3 prevPos{0};
    bool activated = false;
    platform::Handle<BubbleScript> bubbleScript;
    /// Called when the glide has arrived: the level select opens the chapter's lock.
    std::function<void()> onGlideArrived;
    int chapterToShow = 0;
    float chapterAnimUnlockTime = 0;

    /// Measures the pages and stretches the hit area, once.
    void Activate();
    /// Moves every direct child of the scrolled layers by `delta` in world x.
    void Scroll(float delta);
    /// Centres page n at once.
    void ScrollToChapter(int n);
    /// Glides to page n after a pause, with input off until it arrives.
    void ShowChapterUnlockAnim(int n);
    float Left() const;
    float Right() const;

    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Cancel(const glm::vec3& position) override;
    void Release(const glm::vec3& position) override;
    virtual void UpdateLeftandRightArrow();

    void FixedUpdate() override;

private:
    void SetButtonsDisabled(bool disabled);
    void ShowArrow(platform::SceneObject* arrow);
};

}  // namespace menus
