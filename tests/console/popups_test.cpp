/*
 * Checks the cards shown over a running or finished level: pause, restart and the completed
 * chapter. The after-level host owns the cards, and the tests open them through it, press buttons
 * and compare the calls recorded by the game. Closing a card also takes the host away, but only
 * after its closing has run, so the tests let half a second pass before they look at the host or
 * open the next card.
 */
#include <gtest/gtest.h>

#include "../animation/fixtures.h"
#include "../menus/menus_fixture.h"
#include "console/campaign/campaign_popups.h"
#include "console/play/play_popups.h"
#include "menus/finish/game_finish_screen.h"

namespace console {
namespace {

using MapType = shell::LoadedLevelData::MapType;
using menus::test::Labelled;

/// The after-level host with the pause card and the restart card, their buttons and titles.
class PlayPopupsTest : public ::testing::Test, public menus::test::MenusScene {
protected:
    void SetUp() override {
        using namespace animation::test;
        game->console = true;
        auto card = Add(Labelled("card", {}, 6));
        // The title carries two text fields under different names, and the pause card has to fill
        // both.
        auto title = Add(Sym("title", {L("text", {F(0, 1, {Txt("level_name", ""), Txt("LevelName", "")})})}));
        auto& hostPlayer = Player(Add(Labelled("host", {}, 12)), "finish");
        finish = &hostPlayer.Object().Add<menus::GameFinishScreen>();

        auto& pausePlayer = Player(card, "pause", &hostPlayer.Object());
        pause = &pausePlayer.Object().Add<SwitchPauseMenuPopup>();
        pause->gameFinishScreen = finish;
        pause->levelName = &Player(title, "title", &pausePlayer.Object());
        auto* cont =
            &platform::SceneObject::Create("continue", &pausePlayer.Object())->Add<shell::ButtonScript>();
        // A button is two components on one object: the ButtonScript that takes the key and the
        // focus, and a behaviour that points back to the card it acts on. The other buttons below
        // are built the same way.
        cont->Object().Add<SwitchPauseMenuContinueButton>().switchPauseMenuPopup = pause;
        pause->continueButton = cont;
        retry = &platform::SceneObject::Create("retry", &pausePlayer.Object())->Add<shell::ButtonScript>();
        retry->Object().Add<SwitchPauseMenuRetryButton>().switchPauseMenuPopup = pause;
        exit = &platform::SceneObject::Create("exit", &pausePlayer.Object())->Add<shell::ButtonScript>();
        exit->Object().Add<SwitchPauseMenuExitButton>().switchPauseMenuPopup = pause;
        // The link is needed both ways: the host opens the card through this field, and the card
        // reaches the host through gameFinishScreen.
        finish->switchPauseMenuPopup = pause;

        auto& restartPlayer = Player(card, "restart", &hostPlayer.Object());
        restart = &restartPlayer.Object().Add<SwitchConfirmExitPopup>();
        restart->gameFinishScreen = finish;
        no = &platform::SceneObject::Create("no", &restartPlayer.Object())->Add<shell::ButtonScript>();
        no->Object().Add<SwitchConfirmExitPopupNoButton>().confirmExitPopup = restart;
        restart->noButton = no;
        yes = &platform::SceneObject::Create("yes", &restartPlayer.Object())->Add<shell::ButtonScript>();
        yes->Object().Add<SwitchConfirmExitPopupYesButton>().switchConfirmExitPopup = restart;
        finish->switchConfirmExitPopup = restart;
        hostPlayer.Object().SetActive(false);
        host.Step();
    }
    // Reads the text from the symbol's own data, where object 0 is level_name and object 1 is
    // LevelName.
    std::string Title(int object) const {
        return pause->levelName->symbol->layers[0].frames[0].objects[object].text;
    }

    menus::GameFinishScreen* finish = nullptr;
    SwitchPauseMenuPopup* pause = nullptr;
    SwitchConfirmExitPopup* restart = nullptr;
    shell::ButtonScript *retry = nullptr, *exit = nullptr, *no = nullptr, *yes = nullptr;
};

TEST_F(PlayPopupsTest, ThePauseCardNamesTheCampaignLevelAndClosesWithTheHost) {
    // Chapter and level are counted from 0 here and from 1 on the card, so (1, 6) is shown as "2 -
    // 7".
    game->loaded.CampaignLoaded(1, 6);
    finish->ShowSwitchPauseMenuPopup();
    EXPECT_TRUE(finish->Object().ActiveSelf());
    EXPECT_EQ(game->focus, pause->continueButton.Get());
    EXPECT_TRUE(pause->levelName->Object().ActiveSelf());
    EXPECT_EQ(Title(0), "2 - 7");
    EXPECT_EQ(Title(1), "2 - 7");
    RunFor(0.5f);
    pause->continueButton->OnKeyB();
    RunFor(0.5f);
    EXPECT_FALSE(finish->Object().ActiveSelf()) << "the closing card takes the host away";

    // The same card is opened again after it showed a campaign title, so it must hide the title
    // itself and cannot rely on its starting state.
    game->loaded.CloudLoaded("7", "online");
    finish->ShowSwitchPauseMenuPopup();
    EXPECT_FALSE(pause->levelName->Object().ActiveSelf()) << "an online level has no title";
}

TEST_F(PlayPopupsTest, RetryRestartsEveryKindOfLevelAndExitLeavesByTheLevelsKind) {
    const struct {
        MapType type;
        const char* exitTo;
    } kinds[] = {{MapType::Campaign, "ShowCampaignLevels"},
                 {MapType::Cloud, "ShowCloudLevels"},
                 {MapType::Editor, "ShowEditor"}};
    for (const auto& kind : kinds) {
        // Only the kind of level is changed, as the exit depends on nothing else that this test
        // sets.
        game->loaded.mapType = kind.type;
        game->calls.clear();
        finish->ShowSwitchPauseMenuPopup();
        retry->OnKeyA();
        exit->OnKeyA();
        // The whole list is compared, so an extra or repeated call fails as well as a missing one.
        // Retry is the same for the three kinds, while the exit differs.
        EXPECT_EQ(game->calls, (std::vector<std::string>{"Retry", kind.exitTo}));
        RunFor(0.5f);
    }
}

TEST_F(PlayPopupsTest, TheRestartCardAsksFirstAndEitherAnswerCanBeGivenWithTheController) {
    game->loaded.CloudLoaded("7", "online");
    finish->ShowSwitchConfirmExitPopup();
    EXPECT_EQ(game->focus, no) << "no is the safe answer";
    // B on the focused button must count as no: nothing is called, and the host closes.
    no->OnKeyB();
    EXPECT_TRUE(game->calls.empty());
    RunFor(0.5f);
    EXPECT_FALSE(finish->Object().ActiveSelf());
    // Opened a second time to give the other answer, which also shows that the card can be used
    // again after it was closed.
    finish->ShowSwitchConfirmExitPopup();
    yes->OnKeyA();
    EXPECT_EQ(game->calls, std::vector<std::string>{"Retry"});
}

// What stands between two levels closes through the host, as the automatic player closes it: on
// the console, the chapter's completed card goes on to the next chapter as its own button does.
TEST_F(PlayPopupsTest, ClosingThePromptsGoesOnFromTheChaptersCompletedCard) {
    // The chapter card is added in this test alone, so the other tests run with a host that has
    // none.
    auto& chapterPlayer = Player(Add(Labelled("chapter", {}, 6)), "chapterFinish", &finish->Object());
    auto& chapter = chapterPlayer.Object().Add<SwitchChapterFinishScreen>();
    finish->chapterFinishScreen = &chapter;
    // Index 19 is the last level of a chapter, the one after which the completed card belongs.
    game->loaded.CampaignLoaded(1, 19);
    EXPECT_FALSE(finish->ClosePrompt()) << "nothing shows while the host is away";
    finish->Object().SetActive(true);
    EXPECT_TRUE(finish->ClosePrompt());
    // One entry in the list shows that the first ClosePrompt, which returned false, called nothing
    // either.
    EXPECT_EQ(game->calls, std::vector<std::string>{"NextCampaignLevel"});
}

}  // namespace
}  // namespace console
