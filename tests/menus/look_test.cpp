/*
 * Puts two menu screens together from the library's symbols and runs them through the host with a
 * camera on them. The fixture loads the content, sets up the camera and a scaled stage, and hands
 * that stage to the loader; each test then hangs a screen below the stage, wires its components by
 * hand, steps frames, checks what was found and saves pictures. Wiring has to be finished before
 * the first step, and the level statuses are set before the level select is activated.
 */
#include <gtest/gtest.h>

#include <string>

#include "../support/pictures.h"
#include "animation/library_reader.h"
#include "animation/stage/stage.h"
#include "menus/common/find.h"
#include "menus/finish/game_finish_screen.h"
#include "menus/level_select/level_buttons.h"
#include "menus/level_select/new_level_select.h"
#include "menus_fixture.h"
#include "platform/device/services.h"
#include "platform/render/camera.h"

namespace menus {
namespace {

using Status = shell::PlayerProfile::LevelStatus;

/// The menus drawn from the built content through the real renderer: the level select's names
/// are the library's, and the pictures (with KEL_PICTURES set) are for looking at.
class MenusLookTest : public ::testing::Test, public test::MenusScene {
protected:
    // Skipping here keeps the test bodies from running, so they can rely on `stage` being set and
    // on the menu symbols being present.
    void SetUp() override {
        std::string failed = animation::LoadContent(*loader, *host.GetServices().content);
        // A load can succeed with content that has no menus, so one menu symbol is looked up as
        // well.
        if (!failed.empty() || !loader->FindSymbol("base/20levels.xml")) {
            GTEST_SKIP() << "the built content has no menus";
        }
        auto* cameraObject = platform::SceneObject::Create("Main Camera");
        cameraObject->SetLocalPosition({36, 56.8f, -10});
        auto& camera = cameraObject->Add<platform::Camera>();
        // This is half the view's height: around y = 56.8 the camera sees 0 to 113.6, which is
        // 1136 stage units at the stage's scale of 0.1.
        camera.orthographicSize = 56.8f;
        stage = platform::SceneObject::Create("Stage", root);
        // The negative y scale flips the axis, so a stage position of (360, -568) lands at the
        // world point (36, 56.8).
        stage->SetLocalScale({0.1f, -0.1f, 1});
        stage->Add<animation::Stage>();
        loader->stage = stage;
    }

    animation::Fla::SymbolInstance& Open(const std::string& symbol, const std::string& name,
                                         platform::SceneObject* parent) {
        auto& p = Player(loader->FindSymbol(symbol), name, parent);
        // Opened at once rather than on the next frame, because the finish test searches the
        // symbol's children before it steps the host.
        p.open = true;
        p.CheckOpenClose();
        return p;
    }
    void Save(const std::string& name) { host::test::SavePicture(host, name); }

    platform::SceneObject* stage = nullptr;
};

TEST_F(MenusLookTest, TheLevelSelectFindsItsButtonsInTheLibrary) {
    auto* screen = platform::SceneObject::Create("campaign", stage);
    Player(loader->FindSymbol("levelselect_background.xml"), "background", screen);
    auto* strip = platform::SceneObject::Create("strip", screen);
    auto& select = screen->Add<NewLevelSelect>();
    for (int k = 0; k < 7; ++k) {
        auto& page = Player(loader->FindSymbol("levelselect_page_" + std::to_string(k) + ".xml"),
                            "page" + std::to_string(k), strip);
        // 720 stage units are 72 world units, the page width that goes into the scroll's offset
        // below.
        page.Object().SetLocalPosition({k * 720.0f, 0, 0});
        select.chapters.emplace_back(&page.Object());
        // The first and the last page get no grid of level buttons.
        if (k >= 1 && k <= 5) {
            Open("base/20levels.xml", "base/20levels.xml", &page.Object());
        }
    }
    auto* ui = platform::SceneObject::Create("ui", screen);
    auto& scroll = platform::SceneObject::Create("scroll", ui)->Add<NewLevelPackScroll>();
    scroll.layersToScroll.emplace_back(strip);
    for (auto& page : select.chapters) {
        scroll.packs.emplace_back(page.Get());
    }
    // The centre's x plus one page width, both in world units: 108.
    scroll.offset = 36 + 72;
    select.scroll = &scroll;
    for (int n = 2; n <= 5; ++n) {
        auto& lock = Open("chapter_lock.xml", "lock", select.chapters[n].Get());
        // Pages 2 to 5 fill lock slots 0 to 3; page 1 gets no lock.
        select.chapterLocks[n - 2] = &lock.Object();
    }
    for (auto& list : select.levels) {
        list.assign(20, "<tiles/>");
    }
    const Status shown[] = {Status::Done,         Status::DoneFoundBubble,
                            Status::DoneDustLeft, Status::DoneFoundBubbleDustLeft,
                            Status::NextPlayable, Status::NextUnlockable};
    // One button for each status, so a single picture shows the six looks side by side.
    for (int b = 0; b < 6; ++b) {
        profile->SetLevelStatus(0, b, shown[b]);
    }
    profile->SetLastPlayedCampaignLevel(4);
    host.Step();
    select.Activate();
    host.Step(30);
    for (int b = 0; b < 20; ++b) {
        auto* button = select.FindButton(0, b);
        // An assertion rather than an expectation, since the button is dereferenced on the next
        // line.
        ASSERT_NE(button, nullptr) << NewLevelSelect::ButtonName(b);
        auto* script = button->Get<CampaignLevelButton>();
        ASSERT_NE(script->LevelAlt(), nullptr) << "level " << b + 1 << " has its picture";
    }
    // Just one of the six statuses set above is NextPlayable.
    EXPECT_EQ(select.lastNextPlayables.size(), 1u);
    Save("menus-level-select");
    select.SelectChapter(2);
    host.Step(10);
    Save("menus-level-select-locked");
}

TEST_F(MenusLookTest, TheFinishScreenFindsItsDustLayouts) {
    auto* screen = platform::SceneObject::Create("playfield", stage);
    auto& hostPlayer = Player(loader->FindSymbol("finish_host.xml"), "finish", screen);
    auto& finish = hostPlayer.Object().Add<GameFinishScreen>();
    auto* views = platform::SceneObject::Create("Layer 1", &hostPlayer.Object());
    auto& card = Open("campaign_result.xml", "result", views);
    // With the stage's scale this is the world point (36, 56.8), the middle of the camera's view.
    card.Object().SetLocalPosition({360, -568, 0});
    auto& result = card.Object().Add<CampaignFinishScreen>();
    finish.campaignFinishScreen = &result;
    for (int k = 0; k < CampaignFinishScreen::kLayouts; ++k) {
        // Layout names count from one while the index counts from zero, so layout 0 is found as
        // "dusts 1".
        auto* layout = card.Object().Find("dusts " + std::to_string(k + 1));
        ASSERT_NE(layout, nullptr) << k;
        for (auto* figure : layout->GetInChildren<animation::Fla::SymbolInstance>(true)) {
            // Figures without a symbol are passed over before the name is read.
            if (figure->symbol && figure->symbol->name == "result_dust.xml") {
                result.dusts[k].emplace_back(&figure->Object());
            }
        }
        EXPECT_EQ(result.dusts[k].size(), static_cast<size_t>(k + 1)) << "layout " << k + 1;
    }
    host.Step();
    finish.SetStars(true, std::vector<bool>{true, false, true, true});
    // Four seconds of frames let the result's animation run through to its last state.
    RunFor(4);
    EXPECT_EQ(result.animIdx, CampaignFinishScreen::Done);
    Save("menus-finish");
}

}  // namespace
}  // namespace menus
