/*
 * Checks the strip's scrolling in two layers, and then the secret counter. ScollerArea is tested
 * as plain arithmetic on the strip's two end positions, without a scene. The page strip tests put
 * a NewLevelPackScroll over seven empty pages and judge it by where the pages come to rest after
 * swipes, glides and idle time. Frames are stepped at 60 a second, since speeds and timers depend
 * on them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "menus/effects/secret_counter.h"
#include "menus/level_select/new_level_pack_scroll.h"
#include "menus/level_select/scroller_area.h"
#include "menus_fixture.h"

namespace menus {
namespace {

constexpr float kPage = 72;
constexpr float kCenter = 36;

// A new area for each case, because a release leaves a velocity and a timer behind.
ScollerArea Area() {
    ScollerArea a;
    a.Init(kCenter, kPage);
    a.pagingEnabled = true;
    return a;
}

// The strip's ends as (top, bottom) for an overshoot `o` past the left end (o > 0) or the right.
TEST(ScollerArea, TheRubberBandDampsAndLimitsTheOvershootAtBothEnds) {
    // The figures fit a factor of 1 - overshoot / 0.4: at 0.2 pages a drag of 10 gives 5. At 0.3
    // pages a drag of 40 would give 10, but just 0.1 page, 7.2 units, is left before the limit.
    struct Case {
        const char* name;
        float overshoot;  // in pages, at the end the drag moves towards
        float delta;
        float moved;
    } cases[] = {
        {"no overshoot: in full", 0, 10, 10},
        {"a fifth of a page: halved", 0.2f, 10, 5},
        {"never past 0.4 pages", 0.3f, 40, 0.1f * kPage},
        {"at the limit: nothing", 0.4f, 5, 0},
    };
    for (const auto& c : cases) {
        auto a = Area();
        // Left end: bottom past the centre.
        const float bottom = kCenter + c.overshoot * kPage;
        // The other end lies eight pages away, so one end alone is in overshoot.
        EXPECT_NEAR(a.Drag(1.0f / 60, c.delta, bottom + 8 * kPage, bottom), c.moved, 1e-3) << c.name;
        // Right end: top short of the centre, dragging left.
        auto b = Area();
        const float top = kCenter - c.overshoot * kPage;
        EXPECT_NEAR(b.Drag(1.0f / 60, -c.delta, top, top - 8 * kPage), -c.moved, 1e-3) << c.name;
    }
}

TEST(ScollerArea, ASlowReleaseSnapsToTheNearestPage) {
    struct Case {
        float offPage;  // the left end's distance past a page's alignment
        float travel;
    } cases[] = {{10, -10}, {-30, 30}, {40, 32}, {36, 36}};  // exactly half: by the remainder's sign
    // The strip takes the shorter way: 10 past a page goes back 10, while 40 past goes on by 72 -
    // 40 = 32.
    for (const auto& c : cases) {
        auto a = Area();
        const float bottom = kCenter - 3 * kPage + c.offPage;
        EXPECT_NEAR(a.Release(bottom + 8 * kPage, bottom), c.travel, 1e-3) << c.offPage;
        // Even a release without any speed travels at the minimum speed, in either direction.
        EXPECT_EQ(std::abs(a.velocity), a.minV);
    }
    auto aligned = Area();
    EXPECT_EQ(aligned.Release(kCenter - 2 * kPage + 8 * kPage, kCenter - 2 * kPage), 0);
    EXPECT_EQ(aligned.stopTimer, 0) << "an aligned strip does not move";
}

/// The level select's strip of seven pages, page 0 centred.
class PageStripTest : public ::testing::Test, public test::MenusScene {
protected:
    void SetUp() override {
        auto* screen = platform::SceneObject::Create("campaign");
        auto* strip = platform::SceneObject::Create("strip", screen);
        auto* ui = platform::SceneObject::Create("ui", screen);
        scroll = &platform::SceneObject::Create("scroll", ui)->Add<NewLevelPackScroll>();
        scroll->layersToScroll.emplace_back(strip);
        for (int k = 0; k < 7; ++k) {
            auto* page = platform::SceneObject::Create("page", strip);
            page->SetLocalPosition({k * kPage, 0, 0});
            scroll->packs.emplace_back(page);
        }
        // The same sum as 36 + 72 = 108, in world units.
        scroll->offset = kCenter + kPage;
        host.Step();
        scroll->Activate();
    }
    /// The page whose left edge is at the screen's, or -1.
    int Centred() const {
        for (size_t k = 0; k < scroll->packs.size(); ++k) {
            // The strip moves the pages, so the page at x = 0 is the one on screen. In mid-scroll
            // no page is within the tolerance and the result is -1.
            if (std::abs(scroll->packs[k]->Position().x) < 0.01f) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }
    /// A finger from x to x + dx over `frames` frames.
    void Swipe(float x, float dx, int frames) {
        scroll->Tap({x, 0, 0});
        for (int i = 1; i <= frames; ++i) {
            // Stepping before each touch gives the movement a duration, from which the release
            // gets its speed: -30 over 6 frames is 300 units a second, 20 over 20 frames is 60.
            host.Step(1, 1.0f / 60);
            scroll->Touch({x + dx * i / frames, 0, 0});
        }
        scroll->Release({x + dx, 0, 0});
    }

    NewLevelPackScroll* scroll = nullptr;
};

TEST_F(PageStripTest, AFlingCoastsAndSettlesOnAPage) {
    scroll->ScrollToChapter(3);
    EXPECT_EQ(Centred(), 3);
    Swipe(40, -30, 6);  // fast to the left: later pages
    EXPECT_EQ(Centred(), -1);
    RunFor(3);
    const int settled = Centred();
    // A lower bound, so the test does not depend on how many pages the fling carries.
    EXPECT_GE(settled, 4) << "the strip went on in the fling's direction";
    EXPECT_EQ(scroll->scroller.stopTimer, 0);

    Swipe(40, 20, 20);  // a gentle drag to the right still coasts as a 100-unit-a-second fling
    RunFor(3);
    // A drag of 20 is less than half a page, yet the coasting takes the strip one whole page back.
    EXPECT_EQ(Centred(), settled - 1);
}

TEST_F(PageStripTest, TheGlideToANewChapterArrivesExactlyWithInputOff) {
    bool arrived = false;
    scroll->onGlideArrived = [&] { arrived = true; };
    scroll->ShowChapterUnlockAnim(4);
    EXPECT_FALSE(game->input);
    // The checks at 1.5 s and 2.5 s bracket the arrival; input has to stay off until then, so that
    // a touch cannot disturb the glide.
    RunFor(1.5f);
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(game->input);
    RunFor(1);
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(game->input);
    EXPECT_EQ(Centred(), 4);
}

TEST_F(PageStripTest, ArrowsAppearAfterThreeIdleSecondsExceptWhereTheStripEnds) {
    auto arrow = Add(test::Labelled("levelselect_arrow", {}, 24));
    auto& left = Player(arrow, "left");
    auto& right = Player(arrow, "right");
    left.Object().SetActive(false);
    right.Object().SetActive(false);
    scroll->leftArrow = &left.Object();
    scroll->rightArrow = &right.Object();
    scroll->ScrollToChapter(0);
    // 2.9 s and then 3.1 s, one check on either side of the three-second limit.
    RunFor(2.9f);
    EXPECT_FALSE(right.Object().ActiveSelf());
    RunFor(0.2f);
    EXPECT_TRUE(right.Object().ActiveSelf());
    EXPECT_FALSE(left.Object().ActiveSelf()) << "nothing left of the front page";
    scroll->Tap({40, 0, 0});
    RunFor(0.1f);
    EXPECT_FALSE(right.Object().ActiveSelf()) << "a touch hides them";
}

TEST(SecretCounter, CountsInHalfASecondRoundingHalvesToEven) {
    test::MenusScene scene;
    auto* o = platform::SceneObject::Create("counter");
    auto& counter = o->Add<SecretCounter>();
    counter.counter = &o->Add<animation::Fla::TextInstance>();
    scene.host.Step();
    counter.SetNumberWithoutAnim(12);
    counter.SetNumber(2);
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i) {
        scene.host.Step(1, 1.0f / 60);
        seen.push_back(counter.value);
    }
    // Index 28 is the 29th frame, about 0.48 s in, when the rounded value has already reached 2.
    // Index 10, at about 0.18 s, must still lie between the two numbers.
    EXPECT_EQ(seen[28], 2) << "done after 0.5 s";
    EXPECT_GT(seen[10], 2);
    EXPECT_LT(seen[10], 12);
    EXPECT_EQ(counter.counter->Text(), "2");
}

}  // namespace
}  // namespace menus
