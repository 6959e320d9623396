/*
 * Builds the campaign's level select from code symbols and checks its buttons, locks, page strip
 * and unlock popup against the player's profile. Build makes and wires the scene, a test then sets
 * the profile, and Enter activates the screen so that it reads that state. Buying a chapter passes
 * from the lock's button to the popup, then to the profile, and back to NewLevelSelect, which
 * moves the strip and opens the lock over time. Locks and profile calls such as IsChapterUnlocked
 * count chapters from 1, while level lists, level statuses and IsChapterLockVisible count from 0.
 */
#include <gtest/gtest.h>

#include "menus/common/find.h"
#include "menus/level_select/level_buttons.h"
#include "menus/level_select/new_level_select.h"
#include "menus/level_select/reset_profile_script.h"
#include "menus_fixture.h"

namespace menus {
namespace {

using test::Labelled;
using Status = shell::PlayerProfile::LevelStatus;

constexpr float kPage = 72;  // one screen width in world units

/// Opens as a secrets shop would and writes down how.
class RecordingShop final : public SecretsShop {
    KEL_COMPONENT(RecordingShop)
public:
    std::vector<bool> opened;
    // Notes the flag of each call, so a test sees both how often the shop was opened and whether
    // the popup beneath was to close with it.
    void Open(bool closeHost) override {
        closePopupAfterHide = closeHost;
        opened.push_back(closeHost);
        Object().SetActive(true);
    }
    void Show() override { Open(false); }
    void Hide() override { Object().SetActive(false); }
};

/// The console's strip has no page in front of chapter 1.
class ConsoleLevelSelect final : public NewLevelSelect {
    KEL_COMPONENT(ConsoleLevelSelect)
public:
    // Chapter index 0 is page 0 here, while the longer strip has it on page 1.
    int GetChapterIndex(int i) override { return i; }
};

/// The level select of the game, made of code symbols: pages with twenty buttons, the locks, the
/// scroller and the popup host.
class LevelSelectTest : public ::testing::Test, public test::MenusScene {
protected:
    // The order matters: a label's place equals the numeric value of the level status it pictures.
    static constexpr const char* kLabels[] = {"locked",
                                              "next_playable",
                                              "skipwithAd",
                                              "done",
                                              "done_dustleft",
                                              "done_foundbubble",
                                              "done_foundbubble_dustleft"};

    template <class Select = NewLevelSelect>
    void Build(bool console = false) {
        std::vector<std::tuple<std::string, int, int>> spans;
        for (int i = 0; i < 7; ++i) {
            // Each label gets two frames, so label i starts at frame 2 * i: "done", at place 3,
            // starts at frame 6. Seven labels fill the symbol's 14 frames.
            spans.emplace_back(kLabels[i], 2 * i, 2);
        }
        altSymbol = Add(Labelled("level alt", spans, 14));
        buttonSymbol = Add(Labelled("level locked_anim", {}, 25));
        lockSymbol = Add(Labelled("chapter_lock", {}, 36));
        popupSymbol = Add(Labelled("popup", {}, 8));

        screen = platform::SceneObject::Create("campaign");
        auto* strip = platform::SceneObject::Create("strip", screen);
        select = &screen->Add<Select>();
        const int pages = console ? 5 : 7;
        const int firstChapter = console ? 0 : 1;
        for (int k = 0; k < pages; ++k) {
            auto* page = platform::SceneObject::Create("page" + std::to_string(k), strip);
            page->SetLocalPosition({k * kPage, 0, 0});
            select->chapters.emplace_back(page);
            const int chapter = k - firstChapter;
            // In the strip of seven, pages 0 and 6 give chapters -1 and 5 and stay without
            // buttons, while pages 1 to 5 hold chapters 0 to 4. The console's five pages all hold
            // a chapter.
            if (chapter < 0 || chapter > 4) {
                continue;
            }
            // The slash is part of one object's name, not a path, and the inner Create runs first
            // to make the parent.
            auto* layer = platform::SceneObject::Create(
                "Layer 1", platform::SceneObject::Create("base/20levels.xml", page));
            for (int b = 0; b < 20; ++b) {
                auto& button = Player(buttonSymbol, NewLevelSelect::ButtonName(b), layer);
                // This picture lies inside the button and is separate from the one added beside
                // the button below, though the two can share a name.
                Player(altSymbol, "level alt.xml",
                       platform::SceneObject::Create("Layer 1", &button.Object()));
                // The brightening addresses pictures directly under the buttons' layer.
                const std::string alt = b == 0   ? "level alt.xml_18"
                                        : b == 1 ? "level alt.xml"
                                                 : "level alt.xml_" + std::to_string(b - 2);
                Player(altSymbol, alt, layer);
            }
        }
        auto* ui = platform::SceneObject::Create("ui", screen);
        scroll = &platform::SceneObject::Create("scroll", ui)->Add<NewLevelPackScroll>();
        scroll->layersToScroll.emplace_back(strip);
        for (auto& page : select->chapters) {
            scroll->packs.emplace_back(page.Get());
        }
        // Page n's left edge at 0 (the screen's left edge) when it is centred.
        scroll->offset = NewLevelPackScroll::kCameraOffsetX + kPage;
        select->scroll = scroll;

        host_ = platform::SceneObject::Create("popups", screen);
        popups = &host_->Add<LevelSelectPopup>();
        popups->newLevelSelect = select;
        auto& unlockPlayer = Player(popupSymbol, "unlock", host_);
        unlock = &unlockPlayer.Object().Add<MainMenuUnlockChapterPopup>();
        unlock->popup = popups;
        unlock->newLevelSelect = select;
        // The buy button sits on the same object as the unlock popup, so showing or hiding that
        // object takes both along.
        buy = &unlockPlayer.Object().Add<MainMenuUnkockChapterBuyForSecretsButton>();
        buy->popup = popups;
        unlock->mainMenuUnkockChapterBuyForSecretsButton = buy;
        popups->unlockChapter = unlock;
        shop = &platform::SceneObject::Create("shop", host_)->Add<RecordingShop>();
        popups->inapp = shop;
        select->levelSelectPopup = popups;
        // Chapter 1 has no lock. Chapters 2 to 5 go to slots 0 to 3, so slot 0 is the lock of
        // chapter 2.
        for (int n = 2; n <= 5; ++n) {
            auto& lock = Player(lockSymbol, "lock" + std::to_string(n), screen);
            auto& button = lock.Object().Add<LevelSelectLockButton>();
            button.chapterIdx = n;
            button.levelSkip = popups;
            select->chapterLocks[n - 2] = &lock.Object();
        }
        auto* counterText = platform::SceneObject::Create("count", screen);
        counter = &counterText->Add<SecretCounter>();
        counter->counter = &counterText->Add<animation::Fla::TextInstance>();
        select->secretsCount = counter;
        for (int c = 0; c < 5; ++c) {
            // The length of a list decides how many of its chapter's buttons show; twenty entries
            // show the whole page.
            select->levels[c].assign(20, "<tiles/>");
        }
        // The popup host starts closed, so a popup active in the hierarchy has been opened by the
        // test.
        host_->SetActive(false);
        host.Step();
    }

    // Call this after the profile and level lists are set. Activate takes that state in, and two
    // frames let it reach the objects.
    void Enter() {
        select->Activate();
        host.Step(2, 1.0f / 60);
    }

    platform::SceneObject* Button(int chapter, int level) { return select->FindButton(chapter, level); }
    animation::Fla::SymbolInstance* Alt(int chapter, int level) {
        return Button(chapter, level)->Get<CampaignLevelButton>()->LevelAlt();
    }
    /// The page whose left edge is at the screen's.
    int CentredPage() {
        for (size_t k = 0; k < select->chapters.size(); ++k) {
            if (std::abs(select->chapters[k]->Position().x) < 0.01f) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }

    std::shared_ptr<animation::InternalSymbol> altSymbol, buttonSymbol, lockSymbol, popupSymbol;
    platform::SceneObject* screen = nullptr;
    platform::SceneObject* host_ = nullptr;
    NewLevelSelect* select = nullptr;
    NewLevelPackScroll* scroll = nullptr;
    LevelSelectPopup* popups = nullptr;
    MainMenuUnlockChapterPopup* unlock = nullptr;
    MainMenuUnkockChapterBuyForSecretsButton* buy = nullptr;
    RecordingShop* shop = nullptr;
    SecretCounter* counter = nullptr;
};

TEST_F(LevelSelectTest, EveryLevelStateShowsItsOwnPicture) {
    Build();
    for (int b = 0; b < 7; ++b) {
        profile->SetLevelStatus(0, b, static_cast<Status>(b));
    }
    Enter();
    for (int b = 0; b < 7; ++b) {
        auto* alt = Alt(0, b);
        EXPECT_EQ(alt->startTime, 2.0f * b) << kLabels[b];
        EXPECT_FALSE(alt->looping);
        EXPECT_EQ(alt->InstanceColor().a, 1.0f) << "chapter 1 is open";
    }
    // Seven is one past the last status, and an unknown value falls back to the locked picture.
    EXPECT_STREQ(NewLevelSelect::StatusLabel(static_cast<Status>(7)), "locked");
    EXPECT_FLOAT_EQ(Alt(1, 0)->InstanceColor().a, 0.6f) << "a closed chapter is drawn faded";
}

TEST_F(LevelSelectTest, ButtonsFollowTheChapterListsAndTheLastPlayedLevelGlows) {
    Build();
    // Five entries leave buttons 0 to 4, so button 4 is the last to show and button 5 the first
    // hidden.
    select->levels[4].resize(5);
    profile->SetLastPlayedCampaignLevel(3);
    Enter();
    EXPECT_TRUE(Button(4, 4)->ActiveSelf());
    EXPECT_FALSE(Button(4, 5)->ActiveSelf());
    EXPECT_FALSE(Button(4, 19)->ActiveSelf());
    ASSERT_EQ(select->lastNextPlayables.size(), 1u);
    EXPECT_EQ(select->lastNextPlayables[0].Get(), Alt(0, 3));
    EXPECT_EQ(game->backButton, select->backButton.Get());
}

TEST_F(LevelSelectTest, ReleasingAButtonStartsExactlyItsLevelByItsState) {
    Build();
    // Only these three levels are marked done. Levels 0 and 1 start from the profile's initial
    // state, and level 5 stays locked.
    for (int b : {3, 18, 19}) {
        profile->SetLevelStatus(0, b, Status::Done);
    }
    Enter();
    struct Case {
        int level;
        const char* call;  // empty: nothing starts
    } cases[] = {{0, "ShowCampaignLevel 0 0"},   {1, "ShowCampaignLevel 0 1"},   {3, "ShowCampaignLevel 0 3"},
                 {19, "ShowCampaignLevel 0 19"}, {18, "ShowCampaignLevel 0 18"}, {5, ""}};
    for (const auto& c : cases) {
        game->calls.clear();
        auto* button = Button(0, c.level)->Get<CampaignLevelButton>();
        button->Tap({1, 1, 0});
        // A move of 0.3 units still counts as a tap and one of 0.5, further down, as a drag, so
        // the limit lies between them.
        button->Touch({1.3f, 1, 0});
        EXPECT_FALSE(button->userInteractionDisabled) << "0.3 units is still a tap";
        button->Release({1.3f, 1, 0});
        if (*c.call == '\0') {
            EXPECT_TRUE(game->calls.empty()) << c.level;
            // The playing button symbol is the shake; the level call list must stay empty beside
            // it.
            EXPECT_TRUE(button->Symbol()->playing) << "a locked level only shakes";
        } else {
            EXPECT_EQ(game->calls, std::vector<std::string>{c.call}) << c.level;
        }
    }
    auto* button = Button(0, 1)->Get<CampaignLevelButton>();
    button->Tap({1, 1, 0});
    button->Touch({1.5f, 1, 0});
    EXPECT_TRUE(button->userInteractionDisabled) << "a drag goes to the page scroller";
    // The button hands the rest of the gesture to the scroller and stops reacting itself, so a
    // swipe that begins on a level does not start it.
    EXPECT_EQ(button->parentInput.Get(), scroll);
}

TEST_F(LevelSelectTest, AChapterOpenedForSecretsLosesItsLock) {
    Build();
    Enter();
    EXPECT_EQ(CentredPage(), 1) << "the first entry shows chapter 1";
    EXPECT_TRUE(select->IsChapterLockVisible(1));

    // Nine secrets are one short: the first try opens the shop and leaves the chapter closed, and
    // one more secret below lets the same button pay.
    profile->SecretPurchased(9);
    select->chapterLocks[0]->Get<LevelSelectLockButton>()->Release({});
    EXPECT_TRUE(unlock->Object().ActiveInHierarchy());
    RunFor(0.5f);
    buy->OnRelease();
    EXPECT_EQ(shop->opened, std::vector<bool>{false}) << "too few secrets: the shop, over the popup";
    EXPECT_FALSE(profile->IsChapterUnlocked(2));

    shop->Hide();
    profile->SecretPurchased(1);
    // Sets the shown number to match the ten secrets at once, so that the 0 checked later comes
    // from the purchase.
    counter->SetNumberWithoutAnim(10);
    buy->OnRelease();
    EXPECT_TRUE(profile->IsChapterUnlocked(2));
    // Opening the chapter also makes its first level playable; chapter 2 is index 1 here.
    EXPECT_EQ(profile->GetLevelStatus(1, 0), Status::NextPlayable);
    RunFor(0.5f);
    EXPECT_FALSE(host_->ActiveSelf()) << "the popup has closed";
    // unlockedChapter names the chapter whose lock is opening and returns to -1 when that is over.
    // The strip has to show the page first, or the opening would run out of sight.
    EXPECT_EQ(select->unlockedChapter, 2);
    EXPECT_EQ(CentredPage(), 2) << "the strip jumps to the opened chapter";
    EXPECT_TRUE(select->chapterLocks[0]->ActiveSelf()) << "the lock is still opening";
    EXPECT_EQ(counter->value, 0);
    RunFor(2);
    EXPECT_FALSE(select->chapterLocks[0]->ActiveSelf());
    EXPECT_FALSE(select->IsChapterLockVisible(1));
    EXPECT_EQ(select->unlockedChapter, -1);
    // The pictures of the opened chapter have gone from the faded 0.6 to full strength.
    EXPECT_EQ(Alt(1, 0)->InstanceColor().a, 1.0f);
    EXPECT_TRUE(select->chapterLocks[1]->ActiveSelf()) << "chapter 3 stays locked";
}

TEST_F(LevelSelectTest, TheDebugResetPutsProgressAndLocksBack) {
    Build();
    // Finishing the last level of chapter 1 opens chapter 2 without any secrets. Enter is not
    // called here, so InitLocks is what brings the locks in line with the profile.
    profile->SetLevelStatus(0, 19, Status::Done);
    select->InitLocks();
    ASSERT_FALSE(select->IsChapterLockVisible(1)) << "chapter 2 is open behind a finished chapter 1";

    auto& reset = screen->Add<ResetProfileScript>();
    reset.newLevelSelect = select;
    reset.OnRelease();
    EXPECT_EQ(profile->GetLevelStatus(0, 19), Status::Locked);
    EXPECT_EQ(profile->GetLevelStatus(1, 0), Status::Locked);
    EXPECT_TRUE(select->IsChapterLockVisible(1));
    // The reset has to refresh the lock objects as well as the profile, since the screen is not
    // entered again.
    EXPECT_TRUE(select->chapterLocks[0]->ActiveSelf());
}

TEST_F(LevelSelectTest, TheConsoleStripBrightensTheOpenedChapterThroughItsIndex) {
    Build<ConsoleLevelSelect>(true);
    Enter();
    // Unlocked after entering, so CheckLocks finds a lock still shown for an open chapter and
    // starts its opening.
    profile->UnlockChapter(5);
    select->CheckLocks();
    EXPECT_EQ(select->unlockedChapter, 5);
    RunFor(1.4f);  // past the delay, into the lock's opening
    // Chapter 5 is index 4 and so page 4 here. Counting an extra page in front would give 5, past
    // the end of the five pages.
    auto* layer = FindNamed(select->chapters[4].Get(), "base/20levels.xml")->Find("Layer 1");
    const float alpha =
        layer->Find("level alt.xml_18")->Get<animation::Fla::SymbolInstance>()->InstanceColor().a;
    // Strictly between the faded 0.6 and the full 1, so the brightening is gradual and reaches the
    // right page.
    EXPECT_GT(alpha, 0.6f);
    EXPECT_LT(alpha, 1.0f);
    RunFor(1);
    // Slot 3 is the lock of chapter 5, hidden once its opening has run out.
    EXPECT_FALSE(select->chapterLocks[3]->ActiveSelf());
}

}  // namespace
}  // namespace menus
