/*
 * Drives the console's campaign screen with controller events and checks where the focus lands,
 * which calls reach the game and what the profile records. SetUp builds the scene objects in code
 * and wires the level select, the page scroller, the locks and the popups to one another. A test
 * then sets progress in the profile, calls Enter and sends moves or key presses. The starting
 * progress has to be set before Enter, because the locks and the first focus are worked out there.
 * Chapters count from 1 in the level select but from 0 in the profile, while levels count from 0
 * in both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../menus/menus_fixture.h"
#include "console/campaign/campaign_popups.h"
#include "console/campaign/switch_level_select.h"
#include "menus/common/find.h"

namespace console {
namespace {

using menus::test::Labelled;
using Status = shell::PlayerProfile::LevelStatus;

constexpr float kPage = 72;  // one screen width in world units

/// The console's level select made of code symbols: five pages of twenty buttons, the locks,
/// the page strip and the popup host with the chapter offer and the not-enough-secrets card, on
/// a main controller that records where the focus goes.
class CampaignTest : public ::testing::Test, public menus::test::MenusScene {
protected:
    void SetUp() override {
        game->console = true;
        auto alt =
            Add(Labelled("level alt", {{"locked", 0, 2}, {"next_playable", 2, 2}, {"done", 6, 2}}, 14));
        auto buttonSymbol = Add(Labelled("level locked_anim", {}, 25));
        auto lockSymbol = Add(Labelled("chapter_lock", {}, 36));
        auto cardSymbol = Add(Labelled("card", {}, 8));

        auto* screen = platform::SceneObject::Create("campaign");
        strip = platform::SceneObject::Create("strip", screen);
        select = &screen->Add<SwitchLevelSelect>();
        // Chapter k + 1 has its page at index k, placed k screen widths along the strip, so
        // chapter 4 sits at 3 * 72 = 216.
        for (int k = 0; k < 5; ++k) {
            auto* page = platform::SceneObject::Create("page" + std::to_string(k), strip);
            page->SetLocalPosition({k * kPage, 0, 0});
            select->chapters.emplace_back(page);
            auto* layer = platform::SceneObject::Create(
                "Layer 1", platform::SceneObject::Create(SwitchLevelSelect::kPageSymbol, page));
            for (int b = 0; b < 20; ++b) {
                // SetUp never fills select->buttons, which the tests read, so the names and the
                // nesting built here have to be the ones the level select looks up.
                auto& button = Player(buttonSymbol, menus::NewLevelSelect::ButtonName(b), layer);
                Player(alt, "level alt.xml", platform::SceneObject::Create("Layer 1", &button.Object()));
            }
            select->pageIndicators.emplace_back(&Player(cardSymbol, "dot" + std::to_string(k), screen));
        }
        auto* ui = platform::SceneObject::Create("ui", screen);
        scroll = &platform::SceneObject::Create("scroll", ui)->Add<SwitchLevelPackScroll>();
        scroll->layersToScroll.emplace_back(strip);
        for (auto& page : select->chapters) {
            scroll->packs.emplace_back(page.Get());
        }
        scroll->leftArrow = platform::SceneObject::Create("left", ui);
        scroll->rightArrow = platform::SceneObject::Create("right", ui);
        select->scroll = scroll;

        popupHost = platform::SceneObject::Create("popups", screen);
        popups = &popupHost->Add<SwitchLevelSelectPopup>();
        popups->newLevelSelect = select;
        auto& offerPlayer = Player(cardSymbol, "offer", popupHost);
        offer = &offerPlayer.Object().Add<SwitchMainMenuUnlockChapterPopup>();
        offer->popup = popups;
        offer->newLevelSelect = select;
        offerControl = &offerPlayer.Object().Add<SwitchMainMenuUnlockChapterPopupControlScript>();
        popups->unlockChapter = offer;
        auto& cardPlayer = Player(cardSymbol, "notEnough", popupHost);
        notEnough = &cardPlayer.Object().Add<SwitchNotEnoughSecretsPopup>();
        notEnough->levelSelectPopup = popups;
        ok = &platform::SceneObject::Create("ok", &cardPlayer.Object())
                  ->Add<SwitchNotEnoughSecretsPopupOkButton>();
        ok->switchNotEnoughSecretsPopup = notEnough;
        notEnough->okButton = ok;
        popups->switchNotEnoughSecretsPopup = notEnough;
        // The card is hidden by its own flag, unlike the offer, so showing the host for the offer
        // does not bring the card up with it.
        cardPlayer.Object().SetActive(false);
        select->levelSelectPopup = popups;
        // Chapter 1 has no lock, so the lock of chapter n goes into slot n - 2 and hangs on page n
        // - 1: chapter 3 uses slot 1 and page 2.
        for (int n = 2; n <= 5; ++n) {
            auto& lock = Player(lockSymbol, "lock" + std::to_string(n), select->chapters[n - 1].Get());
            auto& button = lock.Object().Add<SwitchLevelSelectLockButton>();
            button.chapterIdx = n;
            button.levelSkip = popups;
            button.switchLevelSelect = select;
            select->chapterLocks[n - 2] = &lock.Object();
        }
        for (auto& list : select->levels) {
            list.assign(20, "<tiles/>");
        }
        popupHost->SetActive(false);
        host.Step();
    }

    /// Chapters finished in full, counted from chapter 1.
    void Finish(int chapters, int levelsOfNext = 0) {
        // The indices go to the profile counted from 0, so Finish(1, 3) marks chapter 1 in full
        // and then levels 0 to 2 of chapter 2. A nonzero levelsOfNext needs a chapter after the
        // finished ones.
        for (int c = 0; c < chapters; ++c) {
            for (int l = 0; l < 20; ++l) {
                profile->SetLevelStatus(c, l, Status::Done);
            }
        }
        for (int l = 0; l < levelsOfNext; ++l) {
            profile->SetLevelStatus(chapters, l, Status::Done);
        }
    }
    /// Enters the level select as at a fresh start, with the locks of the open chapters gone.
    void Enter() {
        // The locks come first, since a closed chapter's lock can hold the focus in place of a
        // level. The two frames at the end let the activated screen run before a test looks at it.
        select->InitLocks();
        select->Activate();
        host.Step(2, 1.0f / 60);
    }
    /// Focuses a level as the grid would have, at rest.
    void At(int chapter, int level) {
        // The chapter goes first because SelectChapter moves the focus by itself, to a remembered
        // level or to a lock, and SelectLevel then overrides that. The strip may still be gliding
        // afterwards, so a test that crosses chapters lets 0.6 seconds pass before it sends a
        // direction.
        select->SelectChapter(chapter, false);
        select->SelectLevel(level);
    }
    // The chapter counts from 1 and the level from 0, so Level(2, 19) reads buttons[1][19].
    shell::ButtonScript* Level(int chapter, int level) { return select->buttons[chapter - 1][level].Get(); }
    // Takes chapters 2 to 5 only; chapter 1 would index slot -1.
    shell::ButtonScript* Lock(int chapter) {
        return select->chapterLocks[chapter - 2]->Get<shell::ButtonScript>();
    }
    /// The focused level as "chapter-level", or what else holds the focus.
    std::string Focus() {
        // Compares by pointer, so a popup's button or control script comes out as "other".
        for (int c = 1; c <= 5; ++c) {
            for (int l = 0; l < 20; ++l) {
                if (game->focus == Level(c, l)) {
                    return std::to_string(c) + "-" + std::to_string(l);
                }
            }
            if (c >= 2 && game->focus == Lock(c)) {
                return "lock " + std::to_string(c);
            }
        }
        return game->focus == nullptr ? "none" : "other";
    }
    /// The strip's distance still to go to the current chapter's page.
    float StillToGo() { return scroll->scroller.ScrollToSegment(scroll->Left(), select->currentChapter); }

    platform::SceneObject* strip = nullptr;
    platform::SceneObject* popupHost = nullptr;
    SwitchLevelSelect* select = nullptr;
    SwitchLevelPackScroll* scroll = nullptr;
    SwitchLevelSelectPopup* popups = nullptr;
    SwitchMainMenuUnlockChapterPopup* offer = nullptr;
    SwitchMainMenuUnlockChapterPopupControlScript* offerControl = nullptr;
    SwitchNotEnoughSecretsPopup* notEnough = nullptr;
    SwitchNotEnoughSecretsPopupOkButton* ok = nullptr;
};

// Eight finished levels put the first focus on index 7. The step left moves it to 6 before the
// chapter is left, so finding 6 on the return shows that the level was remembered and not worked
// out afresh.
TEST_F(CampaignTest, TheFirstVisitFocusesTheLastLevelBeforeTheFirstLockedOneAndLaterVisitsTheLastFocused) {
    Finish(0, 8);
    Enter();
    EXPECT_EQ(select->currentChapter, 1);
    EXPECT_EQ(Focus(), "1-7") << "levels 0..7 done, 8 locked";
    select->MoveLevelSelection(-1, 0);
    select->SelectChapter(2, false);
    EXPECT_EQ(Focus(), "lock 2") << "a closed chapter's lock takes the focus";
    select->SelectChapter(1, false);
    EXPECT_EQ(Focus(), "1-6");
}

TEST_F(CampaignTest, TheDirectionsWalkTheGridAndOnIntoTheOpenChapters) {
    Finish(2);  // chapters 1 to 3 open
    Enter();
    // A page is four rows of five and a positive dy goes down, so down from 7 gives 12. Past the
    // top or bottom edge the move also shifts one column: up from 2 gives 2 + 15 - 1 = 16, and
    // down from 17 gives 17 - 15 + 1 = 3. Only levels 0 and 19 lead into another chapter, and the
    // focus stays put where there is no open one.
    const struct {
        int chapter, level, dx, dy;
        const char* to;
    } moves[] = {
        {1, 0, -1, 0, "1-0"},   {1, 0, 0, -1, "1-0"},  {1, 4, 1, 0, "1-5"},   {1, 5, -1, 0, "1-4"},
        {1, 2, 0, -1, "1-16"},  {1, 17, 0, 1, "1-3"},  {1, 7, 0, 1, "1-12"},  {1, 12, 0, -1, "1-7"},
        {1, 15, 0, -1, "1-10"}, {2, 19, 1, 0, "3-0"},  {2, 19, 0, 1, "3-0"},  {3, 0, -1, 0, "2-19"},
        {3, 0, 0, -1, "2-19"},  {3, 19, 1, 0, "3-19"}, {3, 19, 0, 1, "3-19"},
    };
    for (const auto& m : moves) {
        At(m.chapter, m.level);
        // The first wait lets the glide started by At end, because directions are ignored during
        // it. The second brings a move across chapters to rest before the next case.
        RunFor(0.6f);
        select->MoveLevelSelection(m.dx, m.dy);
        RunFor(0.6f);
        EXPECT_EQ(Focus(), m.to) << m.chapter << "-" << m.level << " by " << m.dx << "," << m.dy;
    }
}

TEST_F(CampaignTest, MovingIntoAClosedChapterGoesOnlyBackwardsAndTheGlideIgnoresDirections) {
    Finish(1, 3);  // chapters 1 and 2 open, 3 closed
    Enter();
    At(2, 19);
    select->MoveLevelSelection(1, 0);
    EXPECT_EQ(Focus(), "2-19") << "chapter 3 is closed";
    select->SelectChapter(4, false);
    EXPECT_EQ(Focus(), "lock 4");
    // Chapter 3 is closed too, yet the trigger still leads out of it to chapter 2, where At left
    // level 19 focused.
    select->SelectChapter(3, false);
    select->buttons[2][0]->OnTriggerLeft();  // any button of the chapter hears the trigger
    EXPECT_EQ(Focus(), "2-19") << "chapter 2's remembered level";
    EXPECT_GT(std::abs(StillToGo()), 1.0f) << "the strip is gliding";
    select->MoveLevelSelection(-1, 0);
    EXPECT_EQ(Focus(), "2-19") << "directions wait for the glide";
    RunFor(0.6f);
    EXPECT_NEAR(StillToGo(), 0, 0.01f) << "the glide takes half a second";
    select->MoveLevelSelection(-1, 0);
    EXPECT_EQ(Focus(), "2-18");

    // Back from chapter 3's first level into the closed chapter 2's last one: lock first, then 19.
    profile->SetLevelStatus(1, 19, Status::Locked);
    At(3, 0);
    RunFor(0.6f);
    select->MoveLevelSelection(-1, 0);
    EXPECT_EQ(Focus(), "2-19");
}

// With all hundred levels done there is no locked level to stop in front of, so the focus falls on
// the last level of the last chapter.
TEST_F(CampaignTest, TheFinishedCampaignShowsTheLastChapter) {
    Finish(5);
    Enter();
    EXPECT_EQ(select->currentChapter, 5);
    EXPECT_EQ(Focus(), "5-19");
    // The level select is built again, as after a restart of the game.
    select->currentChapter = -1;
    // Clearing the current place and setting fistStart while the profile keeps its progress makes
    // Enter find the level again instead of returning to the remembered one.
    select->currentLevel = -1;
    select->fistStart = true;
    Enter();
    EXPECT_EQ(Focus(), "5-19");
}

TEST_F(CampaignTest, TheArrowsShowAtOnceOnEveryPageButTheOuterOnes) {
    Finish(5);
    Enter();
    // One frame is far shorter than the half-second glide, so the arrows must follow the chosen
    // chapter and not wait for the strip to arrive. Chapter 3 is the case that shows both.
    for (int chapter : {1, 3, 5}) {
        select->SelectChapter(chapter, false);
        host.Step(1, 1.0f / 60);
        EXPECT_EQ(scroll->leftArrow->ActiveSelf(), chapter != 1) << chapter;
        EXPECT_EQ(scroll->rightArrow->ActiveSelf(), chapter != 5) << chapter;
    }
}

TEST_F(CampaignTest, AChapterOpensForTenSecretsAndTooFewSayYouNeedMore) {
    Finish(1);
    Enter();
    select->SelectChapter(3, false);
    // Asserted, because the key press below goes to whatever holds the focus.
    ASSERT_EQ(Focus(), "lock 3");
    // Nine is one short of the price, so accepting the offer must bring up the second card and
    // leave both the chapter and the nine secrets as they were.
    profile->SecretPurchased(9);
    game->focus->OnKeyA();
    EXPECT_TRUE(offer->Object().ActiveInHierarchy());
    EXPECT_EQ(game->focus, offerControl);
    RunFor(0.5f);

    offerControl->OnKeyA();
    EXPECT_EQ(game->focus, ok) << "nine secrets are too few";
    EXPECT_FALSE(profile->IsChapterUnlocked(3));
    EXPECT_EQ(profile->GetNumberOfStars(), 9);
    RunFor(0.5f);
    ok->OnKeyB();
    RunFor(0.5f);
    EXPECT_FALSE(notEnough->Object().ActiveSelf());
    EXPECT_EQ(game->focus, offerControl) << "the offer beneath takes the focus back";

    // The tenth secret makes the same key succeed: the chapter opens and all ten are spent, which
    // leaves 0.
    profile->SecretPurchased(1);
    offerControl->OnKeyA();
    EXPECT_TRUE(profile->IsChapterUnlocked(3));
    EXPECT_EQ(profile->GetNumberOfStars(), 0);
    // Leaves time for the popups to close and for the level select to move to chapter 3. The
    // checks do not fix which level is focused, only that it is the current one and is not locked;
    // the profile knows this chapter as index 2.
    RunFor(3);
    EXPECT_FALSE(popupHost->ActiveSelf());
    EXPECT_EQ(select->currentChapter, 3);
    EXPECT_EQ(Focus(), "3-" + std::to_string(select->currentLevel));
    EXPECT_NE(profile->GetLevelStatus(2, select->currentLevel), Status::Locked);
}

TEST_F(CampaignTest, BOnALevelGoesBackToTheMainMenu) {
    // No level is done here, so the focus has to land on a level by the playable one alone. The
    // call made for A carries the chapter counted from 0.
    profile->SetLevelStatus(0, 0, Status::NextPlayable);
    Enter();
    game->focus->OnKeyB();
    EXPECT_TRUE(game->Called("ShowMainMenu fade"));
    game->calls.clear();
    game->focus->OnKeyA();
    EXPECT_TRUE(game->Called("ShowCampaignLevel 0 " + std::to_string(select->currentLevel))) << Focus();
}

}  // namespace
}  // namespace console
