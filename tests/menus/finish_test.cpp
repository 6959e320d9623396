/*
 * Plays the end-of-level screens on a scene built from small labelled symbols and checks what
 * shows at chosen moments. GameFinishScreen takes the stars and hands them to
 * CampaignFinishScreen, which picks an end text, shows the layout for that number of dusts and
 * runs the tally from Opening to Done. The tests read progress from the start frame of the label a
 * figure plays. The button tests use recorded game and advert calls to check that leaving waits
 * for an advert, and that input and the loading popup are put right after it.
 */
#include <gtest/gtest.h>

#include "animation/tree/layer.h"
#include "menus/finish/finish_buttons.h"
#include "menus/finish/game_finish_screen.h"
#include "menus_fixture.h"

namespace menus {
namespace {

using test::Labelled;
using MapType = shell::LoadedLevelData::MapType;

class FinishTest : public ::testing::Test, public test::MenusScene {
protected:
    // Builds the objects from the host downwards, since each player hangs under an object made
    // before it, and wires by hand the pointers the screens follow.
    void SetUp() override {
        auto hostSymbol = Add(Labelled("finish_host", {}, 11));
        // A label is given by name, first frame and length: "openDusts" covers frames 25 to 36 and
        // "startWhenDone" 37 to 60, the last of the card's 61 frames.
        auto resultSymbol =
            Add(Labelled("campaign_result", {{"openDusts", 25, 12}, {"startWhenDone", 37, 24}}, 61));
        // The labels lie end to end: "dustCleared" starts at 14 and runs 29 frames, so "dustLeft"
        // begins at 43 and "loopWhenDone" at 63. Because the starts differ, startTime alone tells
        // which label is playing.
        dustSymbol = Add(Labelled(
            "result_dust",
            {{"dust", 0, 14}, {"dustCleared", 14, 29}, {"dustLeft", 43, 20}, {"loopWhenDone", 63, 24}}, 87));
        auto plain = Add(Labelled("plain", {}, 13));
        auto loadingSymbol = Add(Labelled("loading_popup", {}, 8));

        auto& hostPlayer = Player(hostSymbol, "finish");
        finish = &hostPlayer.Object().Add<GameFinishScreen>();
        // The views lie in the host symbol's layer, as the expanded content has them.
        views = platform::SceneObject::Create("Layer 1", &hostPlayer.Object());
        auto& resultPlayer = Player(resultSymbol, "result", views);
        result = &resultPlayer.Object().Add<CampaignFinishScreen>();
        finish->campaignFinishScreen = result;
        result->endText = &Player(plain, "end text", &resultPlayer.Object());
        result->dustsSymbol = &Player(plain, "dust counter", &resultPlayer.Object());
        // Layout k holds k + 1 dusts, so a level with three dusts uses index 2. The tests index
        // dusts the same way, layout first and then figure.
        for (int k = 0; k < CampaignFinishScreen::kLayouts; ++k) {
            auto* layer =
                platform::SceneObject::Create("dusts " + std::to_string(k + 1), &resultPlayer.Object());
            layer->Add<animation::Layer>();
            for (int i = 0; i <= k; ++i) {
                result->dusts[k].emplace_back(&Player(dustSymbol, "dust", layer).Object());
            }
        }
        auto& loadingPlayer = Player(loadingSymbol, "loading", views);
        loading = &loadingPlayer.Object().Add<shell::FullscreenLoadingPopup>();
        finish->fullscreenLoadingPopup = loading;
        // The popup starts hidden, so finding it active later proves that a button press opened
        // it.
        loadingPlayer.Object().SetActive(false);
        host.Step();
    }

    animation::Fla::SymbolInstance* Figure(int layout, int i) {
        return result->dusts[layout][i]->Get<animation::Fla::SymbolInstance>();
    }
    // Gives the first frame of the label the dust plays: 0 is still hidden, 14 cleaned, 43 left
    // and 63 the loop after a dust left.
    float Started(int layout, int i) { return Figure(layout, i)->startTime; }

    std::shared_ptr<animation::InternalSymbol> dustSymbol;
    platform::SceneObject* views = nullptr;
    GameFinishScreen* finish = nullptr;
    CampaignFinishScreen* result = nullptr;
    shell::FullscreenLoadingPopup* loading = nullptr;
};

TEST_F(FinishTest, TheTallyOpensOneDustEveryFifthOfASecond) {
    finish->SetStars(true, std::vector<bool>{true, false, true});
    EXPECT_EQ(result->endText->FirstFrame(), CampaignFinishScreen::kEndSecret);
    EXPECT_EQ(result->dustsSymbol->FirstFrame(), 2.0f);
    EXPECT_TRUE(result->dusts[2][0]->ActiveSelf());
    EXPECT_FALSE(result->dusts[1][0]->ActiveSelf()) << "only the layout of three dusts shows";
    EXPECT_TRUE(ads->calls.back() == "ShowBottomBanner");

    // The card opens (1 s), "openDusts" plays (0.5 s), then one dust every 0.2 s.
    RunFor(1.55f);
    EXPECT_EQ(result->animIdx, CampaignFinishScreen::Opening);
    EXPECT_EQ(Started(2, 0), 0.0f) << "still hidden";
    RunFor(0.25f);
    EXPECT_EQ(Started(2, 0), 14.0f) << "cleaned";
    EXPECT_EQ(Started(2, 1), 0.0f);
    RunFor(0.2f);
    EXPECT_EQ(Started(2, 1), 43.0f) << "left";
    RunFor(0.2f);
    EXPECT_EQ(Started(2, 2), 14.0f);
    RunFor(0.25f);
    EXPECT_EQ(result->animIdx, CampaignFinishScreen::Done);
    EXPECT_EQ(result->Get<animation::Fla::SymbolInstance>()->startTime, 37.0f);
    // Long enough for both labels to end: 29 frames take 1.2 s and 20 frames 0.83 s, counted from
    // each dust's own start.
    RunFor(1.5f);
    EXPECT_FALSE(Figure(2, 0)->playing) << "a cleaned dust freezes on its last frame";
    // The label ends at frame 43, which already belongs to "dustLeft", so the figure stops just
    // short of it.
    EXPECT_NEAR(Figure(2, 0)->FirstFrame(), 42.99f, 1e-4);
    EXPECT_EQ(Started(2, 1), 63.0f) << "a dust left goes on fidgeting";
    EXPECT_TRUE(Figure(2, 1)->looping);
}

TEST_F(FinishTest, EndTextsAndALevelWithoutDust) {
    // The secret together with no dust left is perfect, no dust left without the secret is clean,
    // and a dust left without the secret is ok. An empty list has nothing left to clean, so with
    // the secret it counts as perfect.
    struct Case {
        bool secret;
        std::vector<bool> dusts;
        float frame;
    } cases[] = {{true, {true}, CampaignFinishScreen::kEndPerfect},
                 {false, {true, true}, CampaignFinishScreen::kEndClean},
                 {false, {false}, CampaignFinishScreen::kEndOk},
                 {true, {}, CampaignFinishScreen::kEndPerfect}};
    for (const auto& c : cases) {
        finish->SetStars(c.secret, std::vector<bool>(c.dusts));
        EXPECT_EQ(result->endText->FirstFrame(), c.frame);
    }
    // The cases ran on one screen, so what follows sees the state of the last one, the level
    // without dust. It also shows that the layouts opened by the earlier cases were hidden again.
    EXPECT_FALSE(result->dustsSymbol->Object().ActiveSelf());
    for (auto& layout : result->dusts) {
        for (auto& figure : layout) {
            EXPECT_FALSE(figure->ActiveSelf());
        }
    }
    RunFor(1.55f + 0.25f);
    EXPECT_EQ(result->animIdx, CampaignFinishScreen::Done) << "the buttons follow 0.2 s after the tray";
}

TEST_F(FinishTest, SkippingOpensEveryDustAndJumpsToTheEnd) {
    finish->SetStars(false, std::vector<bool>{false, true});
    // At 0.2 s the card is still opening and no dust has been tallied, so the skip has to settle
    // both dusts itself.
    RunFor(0.2f);
    result->SkipFinishAnim();
    EXPECT_EQ(Started(1, 0), 43.0f);
    EXPECT_EQ(Started(1, 1), 14.0f);
    auto* card = result->Get<animation::Fla::SymbolInstance>();
    EXPECT_EQ(card->startTime, 37.0f);
    // The card stands at the end of its last label, just under its length of 61 frames, instead of
    // playing "startWhenDone" through.
    EXPECT_NEAR(card->playbackTime, 60.99f, 1e-4);
    // Puts one dust back to its hidden label by hand; a second skip that acted again would move it
    // to 43.
    Figure(1, 0)->PlayAnimation("dust", true);
    result->SkipFinishAnim();
    EXPECT_EQ(Started(1, 0), 0.0f) << "a second skip does nothing";
}

/// Leaving a level by a button: with an interstitial, nothing moves on until the advert ends,
/// and then the loading popup goes and input comes back whatever follows.
TEST_F(FinishTest, AnAdvertsEndAlwaysHandsInputBack) {
    // Each case adds its own button to the finish screen and releases it. Level 19 is the last of
    // a chapter, counting from 0.
    struct Case {
        const char* name;
        MapType type;
        int level;
        std::function<void(GameFinishScreen*)> press;
        const char* next;
    } cases[] = {
        {"next", MapType::Campaign, 3,
         [](GameFinishScreen* h) {
             auto& b = h->Object().Add<GameFinishNextButton>();
             b.gameFinishScreen = h;
             b.OnRelease();
         },
         "ShowNextLevel"},
        {"next online", MapType::Cloud, 3,
         [](GameFinishScreen* h) {
             auto& b = h->Object().Add<GameFinishNextButton>();
             b.gameFinishScreen = h;
             b.OnRelease();
         },
         "ShowCloudLevels"},
        {"menu", MapType::Campaign, 3,
         [](GameFinishScreen* h) {
             auto& b = h->Object().Add<GameFinishMenuButton>();
             b.gameFinishScreen = h;
             b.OnRelease();
         },
         "ShowCampaignLevels"},
        {"chapter done", MapType::Campaign, 19,
         [](GameFinishScreen* h) {
             auto& b = h->Object().Add<ChapterFinishNextButton>();
             b.gameFinishScreen = h;
             b.OnRelease();
         },
         "ShowNextLevel"},
    };
    for (const auto& c : cases) {
        for (bool advert : {true, false}) {
            // Both passes use one game double, so an earlier pass's calls must go first or they
            // would satisfy the check for the next screen.
            game->calls.clear();
            game->loaded.mapType = c.type;
            game->loaded.selectedLevel = c.level;
            ads->showInterstitial = advert;
            c.press(finish);
            if (advert) {
                EXPECT_FALSE(game->Called(c.next)) << c.name << ": waits for the advert";
                EXPECT_FALSE(game->input) << c.name;
                EXPECT_TRUE(loading->Object().ActiveSelf()) << c.name;
                RunFor(0.3f);
                ads->Finish();
                EXPECT_TRUE(game->input) << c.name << ": input comes back with the advert's end";
                RunFor(0.5f);
                EXPECT_FALSE(loading->Object().ActiveSelf()) << c.name << ": the loading popup goes";
            }
            // Checked on both passes. Without an advert no frame runs between the press and this
            // line, so the move must come within OnRelease itself.
            EXPECT_TRUE(game->Called(c.next)) << c.name;
        }
    }
}

TEST_F(FinishTest, TheLastLevelsShowTheCompletedScreensWithoutAnAdvert) {
    auto& chapterDone = Player(Add(Labelled("chapter_finish", {}, 10)), "chapter done", views);
    finish->chapterFinishScreen = &chapterDone.Object().Add<ChapterFinishScreen>();
    auto& gameDone = Player(Add(Labelled("game_done", {}, 10)), "game done", views);
    finish->gameDoneScreen = &gameDone.Object().Add<GameDoneScreen>();
    auto& next = finish->Object().Add<GameFinishNextButton>();
    next.gameFinishScreen = finish;
    auto& menu = finish->Object().Add<GameFinishMenuButton>();
    menu.gameFinishScreen = finish;
    // Both screens start hidden, so each one seen active was opened by the release just before it.
    chapterDone.Object().SetActive(false);
    gameDone.Object().SetActive(false);
    // An interstitial is on offer, so its absence is owed to the completed screens and not to the
    // advert double.
    ads->showInterstitial = true;
    // Chapters count from 0 too: level 19 of chapter 1 ends a chapter, while level 19 of chapter 4
    // ends the game. One case goes through the menu button and the other through the next button.
    game->loaded.CampaignLoaded(1, 19);
    menu.OnRelease();
    EXPECT_TRUE(chapterDone.Object().ActiveSelf());
    game->loaded.CampaignLoaded(4, 19);
    next.OnRelease();
    EXPECT_TRUE(gameDone.Object().ActiveSelf());
    for (const auto& call : ads->calls) {
        EXPECT_NE(call, "LevelFinised");
    }
    EXPECT_TRUE(game->input);
}

}  // namespace
}  // namespace menus
