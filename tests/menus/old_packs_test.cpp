/*
 * Drives the older level pack menu by calling its touch handlers directly. The fixture builds a
 * strip of packs, a hidden grid of level buttons and a hidden back button, all linked by plain
 * pointers before the first step. One test follows a tap from pack to grid and back; the other
 * turns a tap into a drag and lets the strip's spring settle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "menus/level_select/level_buttons.h"
#include "menus/old_packs/level_pack_scroll.h"
#include "menus_fixture.h"

namespace menus {
namespace {

// World units: the distance between neighbouring packs, and below it the x at which a pack counts
// as centred.
constexpr float kPack = 72;
constexpr float kCenter = 36;

/// A small scene of their own: a menu, a strip of three packs on its spring, a level grid of
/// four buttons and the button back to the packs.
class OldPacksTest : public ::testing::Test, public test::MenusScene {
protected:
    void SetUp() override {
        auto packSymbol = Add(test::Labelled("pack", {}, 5));
        auto levelSymbol = Add(test::Labelled("old level", {}, 2));
        auto* screen = platform::SceneObject::Create("old packs");
        auto* ui = platform::SceneObject::Create("ui", screen);
        menu = platform::SceneObject::Create("menu", screen);
        grid = platform::SceneObject::Create("grid", screen);
        back = platform::SceneObject::Create("back", screen);
        strip = platform::SceneObject::Create("packs", screen);
        scroll = &platform::SceneObject::Create("scroll", ui)->Add<LevelPackScroll>();
        scroll->levels = strip;
        for (int i = 0; i < 3; ++i) {
            auto& pack = Player(packSymbol, "pack", strip);
            // The packs run leftwards: 36, -36 and -108. Pack 0 is therefore the centred one, and
            // with first frame 2 it stands for chapter index 2.
            pack.Object().SetLocalPosition({kCenter - i * kPack, 0, 0});
            pack.SetFirstFrame(static_cast<float>(2 - i));  // the pack's chapter
            auto& script = pack.Object().Add<LevelpackScript>();
            script.levels = grid;
            script.scroll = &scroll->Object();
            script.menu = menu;
            script.backToPacks = back;
            packs.push_back(&script);
        }
        for (int i = 0; i < 4; ++i) {
            auto& level = Player(levelSymbol, "level", grid);
            level.Object().Add<CampaignLevelButton>().idx = i;
            level.Object().SetActive(false);
        }
        auto& backButton = back->Add<BackToLevelPacks>();
        backButton.packs = strip;
        backButton.levels = grid;
        backButton.scroll = &scroll->Object();
        backButton.menu = menu;
        back->SetActive(false);
        // The first frame runs after the links are set, so the components start with a complete
        // scene.
        host.Step();
    }
    animation::Fla::SymbolInstance* Level(int i) {
        return grid->Child(i)->Get<animation::Fla::SymbolInstance>();
    }

    platform::SceneObject *menu = nullptr, *grid = nullptr, *back = nullptr, *strip = nullptr;
    LevelPackScroll* scroll = nullptr;
    std::vector<LevelpackScript*> packs;
};

TEST_F(OldPacksTest, APackOpensItsGridOfStoredLevelsAndBackReturns) {
    // Two stored levels for four buttons: the first two should show frame 1 and the others frame
    // 0. RecordingGame returns this list whatever chapter is asked for.
    game->ownLevels = {{"C3 first", "EditorLevels000001.xml"}, {"c3 second", "EditorLevels000002.xml"}};
    LevelpackScript* third = packs[0];  // frame 2: chapter index 2
    third->Tap({0, 0, 0});
    // Half a unit of travel stays below the limit of one, so the release still counts as a tap.
    third->Touch({0.5f, 0, 0});
    EXPECT_FALSE(third->userInteractionDisabled);
    third->Release({0.5f, 0, 0});
    EXPECT_FALSE(menu->ActiveSelf());
    EXPECT_FALSE(strip->ActiveSelf());
    EXPECT_FALSE(scroll->Object().ActiveSelf());
    EXPECT_TRUE(back->ActiveSelf());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(grid->Child(i)->ActiveSelf());
        EXPECT_EQ(Level(i)->FirstFrame(), i < 2 ? 1.0f : 0.0f) << i;
    }
    EXPECT_EQ(grid->Child(1)->Get<CampaignLevelButton>()->filename, "EditorLevels000002.xml");

    back->Get<BackToLevelPacks>()->OnRelease();
    EXPECT_TRUE(menu->ActiveSelf());
    EXPECT_TRUE(strip->ActiveSelf());
    EXPECT_FALSE(back->ActiveSelf());
    EXPECT_FALSE(grid->Child(0)->ActiveSelf());
}

TEST_F(OldPacksTest, ADraggedPackGivesTheGestureUpAndTheSpringCentresAPack) {
    packs[1]->Tap({0, 0, 0});
    packs[1]->Touch({0.6f, 0, 0});
    // The path adds up: 0.6 and then about 0.85 make 1.45, over the limit, although the finger
    // ends just 0.6 from where it began.
    packs[1]->Touch({0.0f, 0.6f, 0});
    EXPECT_TRUE(packs[1]->userInteractionDisabled) << "a path over one unit is a drag";

    scroll->Tap({0, 0, 0});
    for (int i = 1; i <= 10; ++i) {
        // A frame passes between touches, so the drag has a speed: 2 units in 1/60 s is 120 units
        // a second.
        host.Step(1, 1.0f / 60);
        scroll->Touch({-2.0f * i, 0, 0});
    }
    scroll->Release({-20, 0, 0});
    RunFor(4);
    // Which pack the spring picks is left open; what counts is that one of them rests near the
    // centre.
    float nearest = 1e9f;
    for (auto* pack : packs) {
        nearest = std::min(nearest, std::abs(pack->Object().Position().x - kCenter));
    }
    EXPECT_LT(nearest, 0.5f);
    EXPECT_FALSE(packs[0]->userInteractionDisabled) << "the packs take taps again";
}

}  // namespace
}  // namespace menus
