/*
 * Plays the console's online levels from the main menu button to the finish screen, with key
 * presses against a server whose answers the tests write. Online replies by request name; a test
 * changes list or swaps the responder before the key press that sends the request. Results are
 * judged by the ids shown, the focus, the active objects and the number of requests posted. Both
 * tabs draw on one downloaded list, so the GetList count tells whether a visit reused it or asked
 * again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../puzzle/play_fixture.h"
#include "../scenes/console_fixture.h"
#include "console/lists/switch_cloud_download_script.h"
#include "console/lists/switch_cloud_finish_screen.h"
#include "console/lists/switch_cloud_level_button.h"
#include "console/lists/switch_cloud_script.h"
#include "online/history/cloud_my_levels.h"
#include "online/requests/request_manager.h"
#include "puzzle/level/level_document.h"

namespace console {
namespace {

using Reply = host::RecordingHttp::Reply;
using scenes::test::Console;
using scenes::test::Key;

// The text is joined without escaping, so ids must be plain enough for an XML attribute. Without a
// base64 argument the entry carries the campaign level 1/03, whose known solution lets a test win
// it.
std::string Level(const std::string& id, const std::string& base64 = "") {
    // Encoded on the first call and reused by every later one.
    static const std::string kPayload =
        online::RequestManager::Base64Encode(puzzle::test::CampaignLevelText("1/03.xml"));
    return "<level levelName=\"Level " + id + "\" creatorName=\"Ann\" id=\"" + id +
           "\" NumberOfPlays=\"12\" NumberOfLikes=\"3\" base64=\"" + (base64.empty() ? kPayload : base64) +
           "\"/>";
}

/// A segment of the list with levels of the ids given.
std::string Segment(const std::string& name, const std::vector<std::string>& ids) {
    std::string levels;
    for (const std::string& id : ids) {
        levels += Level(id);
    }
    return "<segment name=\"" + name + "\">" + levels + "</segment>";
}

/// The console scene and a level server scripted by request name. A request without an answer
/// waits until one is given.
struct Online : Console {
    Online() {
        // The lambda holds this, so an Online must stay where it was built. It goes in before the
        // run below, so requests posted during that run get their answers.
        host.http.responder = [this](const std::string& url, const platform::Http::Fields&) -> Reply {
            // Keeps what follows the last slash. Without a slash rfind gives npos, and adding one
            // wraps to 0, so the whole address is taken as the name.
            const std::string name = url.substr(url.rfind('/') + 1);
            if (name == "Register") {
                return {200, R"(<r><user userID="u-1"/></r>)"};
            }
            if (name == "GetList") {
                // Read anew for each request, so assigning list in the middle of a test changes
                // the next answer.
                return list;
            }
            if (name == "StartLevel") {
                // By default a start is answered with null and plays nothing; the test that plays
                // a level puts its own answer in front.
                return {200, "null"};
            }
            return {200, "ok"};
        };
        Run(2);
    }
    /// The requests of that name posted so far.
    int Posted(const std::string& name) const {
        int n = 0;
        for (const auto& r : host.http.requests) {
            // The slash is part of the match, so a longer request name that merely ends in the
            // same letters is not counted.
            n += r.url.ends_with("/" + name) ? 1 : 0;
        }
        return n;
    }
    /// From the main menu's online button, as a player goes there.
    void OpenOnline() {
        // Going back to the menu first gives the key presses a known starting point. One Down
        // reaches the online button, and the longer wait after A leaves time for the account check
        // and the list.
        game->ShowMainMenu(false);
        Run(1);
        Press(Key::Down);
        Press(Key::A, 2);
    }
    SwitchCloudScript* Tab(bool top10) const {
        if (top10) {
            // Both tabs are components of the same screen object and are told apart by type alone.
            return game->editorLevels->Get<SwitchCloudTop10Script>();
        }
        return game->editorLevels->Get<SwitchCloudRecentScript>();
    }
    /// The ids of the levels the tab's active tiles show, in tile order.
    std::vector<std::string> Shown(bool top10) const {
        std::vector<std::string> ids;
        for (const auto& tile : Tab(top10)->GetControl()->fields) {
            // Fields can be empty or hidden, so a position in the result need not equal the tile's
            // index in fields.
            if (tile && tile->ActiveInHierarchy()) {
                ids.push_back(tile->Get<SwitchCloudLevelButton>()->levelID);
            }
        }
        return ids;
    }
    bool Focused(bool top10) const { return game->buttonInFocus.Get() == Tab(top10)->GetControl(); }
    SwitchCloudDownloadScript* Download() const {
        return game->editorLevels->Get<SwitchCloudDownloadScript>();
    }

    // The segments differ in length and ids, so a tab showing the wrong one is noticed at once;
    // Inbox belongs to neither tab. Being a member initializer, the list is ready before the
    // constructor body runs.
    Reply list{200, "<list>" + Segment("Inbox", {"I1"}) + Segment("Top 10", {"T1", "T2"}) +
                        Segment("Recent", {"R1", "R2", "R3"}) + "</list>"};
};

TEST(ConsoleCloudTabs, BothTabsShowTheirSegmentOfOneListAndTheTriggersStepBetweenThem) {
    Online online;
    ASSERT_EQ(online.error, "");
    online.OpenOnline();
    ASSERT_TRUE(online.Shows(online.game->editorLevels));
    EXPECT_EQ(online.Shown(true), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_TRUE(online.Focused(true));
    online.Save("console-online-top10");

    // The shift keys stand for the triggers in the keyboard emulation: right goes to the next tab,
    // left to the one before.
    online.Press(Key::RightShift, 1);
    EXPECT_EQ(online.Shown(false), (std::vector<std::string>{"R1", "R2", "R3"}));
    EXPECT_TRUE(online.Focused(false));
    online.Press(Key::RightShift, 1);
    EXPECT_TRUE(online.Focused(false)) << "the right trigger on the last tab does nothing";
    online.Press(Key::LeftShift, 1);
    EXPECT_TRUE(online.Focused(true));
    EXPECT_EQ(online.Posted("GetList"), 1) << "one list for both tabs, and again within a minute";

    // The cursor walks the active tiles only, and A asks to start the selected one.
    online.Press(Key::Right);
    // Only T1 and T2 are active, at indexes 0 and 1. The first Right reaches 1, and this one and
    // the Down have nowhere further to go.
    online.Press(Key::Right);
    online.Press(Key::Down);
    EXPECT_EQ(online.Tab(true)->GetControl()->Idx(), 1);
    // A copy is kept because the responder is about to be cleared and has to be put back later.
    const auto answer = online.host.http.responder;
    online.host.http.responder = nullptr;  // the start waits for the server
    online.Press(Key::A, 0.05f);
    platform::SceneObject* tile = online.Tab(true)->GetControl()->fields[1].Get();
    EXPECT_TRUE(tile->Find("loading")->ActiveInHierarchy()) << "the tile bubbles while it waits";
    online.Press(Key::A, 0.05f);
    // With answers restored, the waiting request completes during the next run. Counting only
    // after that would also reveal a second request that had been queued.
    online.host.http.responder = answer;
    online.Run(0.1f);
    ASSERT_EQ(online.Posted("StartLevel"), 1) << "a second A waits for the first";
    EXPECT_EQ(online.host.http.requests.back().fields.back(),
              (std::pair<std::string, std::string>("LevelID", "T2")));
    online.Run(2);
    EXPECT_TRUE(online.Shows(online.game->editorLevels)) << "a start answered null plays nothing";
    EXPECT_FALSE(tile->Find("loading")->ActiveInHierarchy());

    online.Press(Key::B, 2);
    EXPECT_TRUE(online.Shows(online.game->mainMenu));
}

TEST(ConsoleCloudTabs, AFailedAccountCheckLeavesForTheMainMenuWithTheErrorShownAndAsksNothing) {
    Online online;
    // Must be set before the visit, because the check runs on the way in. The GetList count of 0
    // shows that it comes before the download.
    online.host.consoleAccount.succeed = false;
    online.OpenOnline();
    EXPECT_TRUE(online.Shows(online.game->mainMenu));
    EXPECT_FALSE(online.Shows(online.game->editorLevels));
    EXPECT_EQ(online.host.consoleAccount.errorsShown, 1);
    EXPECT_EQ(online.Posted("GetList"), 0);
}

TEST(ConsoleCloudTabs, TheSegmentShownIsTheSettingsThenNullThenTheLast) {
    struct Case {
        const char* what;
        std::string list;
        std::string top10, recent;  // the segments' first levels shown by each tab
    };
    // Each segment holds one level, so the id shown names the segment chosen. The first case lists
    // Recent before Top 10 and ends with Other, so neither the order nor the last place can
    // explain a match. In the third, null wins over the last segment, and both tabs show N.
    const Case cases[] = {
        {"the settings' segments",
         Segment("Recent", {"R"}) + Segment("Top 10", {"T"}) + Segment("Other", {"O"}), "T", "R"},
        {"none named by the settings: the last", Segment("First", {"F"}) + Segment("Second", {"S"}), "S",
         "S"},
        {"a segment named null", Segment("First", {"F"}) + Segment("null", {"N"}) + Segment("Last", {"L"}),
         "N", "N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Online online;
        online.list = {200, "<list>" + c.list + "</list>"};
        online.OpenOnline();
        // Stops here on an empty tab, as the next line reads the first element.
        ASSERT_EQ(online.Shown(true).size(), 1u);
        EXPECT_EQ(online.Shown(true)[0], c.top10);
        online.Press(Key::RightShift, 1);
        ASSERT_EQ(online.Shown(false).size(), 1u);
        EXPECT_EQ(online.Shown(false)[0], c.recent);
    }
}

TEST(ConsoleCloudTabs, AListIsAskedForAtMostOnceAMinuteAndAgainAfterAFailure) {
    Online online;
    online.OpenOnline();
    EXPECT_EQ(online.Shown(true).size(), 2u);
    online.Press(Key::B, 1);
    online.OpenOnline();
    EXPECT_EQ(online.Posted("GetList"), 1) << "a second visit within a minute shows the same list";

    // The status is 200, so it is the error text that makes this reply a failure.
    online.list = {200, "", "could not connect"};
    online.Press(Key::B, 1);
    // Lets the list grow old enough that the next visit asks again instead of reusing it.
    online.Run(SwitchCloudDownloadScript::kRefreshAfter);
    online.OpenOnline();
    EXPECT_EQ(online.Posted("GetList"), 2);
    EXPECT_TRUE(online.Shown(true).empty()) << "a failed list shows an empty tab";
    EXPECT_TRUE(online.Tab(true)->emptyText->ActiveInHierarchy());
    EXPECT_FALSE(online.Tab(true)->loadingLayer->ActiveInHierarchy());
    online.Save("console-online-failed");

    online.list = {200, "<list>" + Segment("Top 10", {"T9"}) + "</list>"};
    // Changing tabs counts as a visit. After the failure no waiting time applies, so the count
    // goes from 2 to 3 at once.
    online.Press(Key::RightShift, 1);
    EXPECT_EQ(online.Posted("GetList"), 3) << "and asks again at the next visit";
    online.Press(Key::LeftShift, 1);
    EXPECT_EQ(online.Shown(true), (std::vector<std::string>{"T9"}));
    EXPECT_FALSE(online.Tab(true)->emptyText->ActiveInHierarchy());
}

TEST(ConsoleCloudTabs, ADownloadLeftBeforeItsReplyEndsAndOneAbandonedIsAskedAgain) {
    Online online;
    const auto answer = online.host.http.responder;
    online.host.http.responder = nullptr;  // the server keeps quiet
    online.OpenOnline();
    EXPECT_TRUE(online.Tab(true)->loadingLayer->ActiveInHierarchy());
    online.Press(Key::B, 1);
    online.host.http.responder = answer;
    // The player is on the main menu by now, yet the waiting request is answered and the download
    // script stores the list. The next visit therefore shows both levels while the count stays at
    // 1.
    online.Run(1);
    EXPECT_TRUE(online.Download()->downloaded) << "the reply read while the player was away";
    online.OpenOnline();
    EXPECT_EQ(online.Shown(true).size(), 2u);
    EXPECT_EQ(online.Posted("GetList"), 1);

    // A request dropped unanswered (every request cancelled) does not keep the next one waiting.
    online.Run(SwitchCloudDownloadScript::kRefreshAfter);
    online.host.http.responder = nullptr;
    online.Press(Key::RightShift, 1);
    EXPECT_EQ(online.Posted("GetList"), 2);
    // The cancelled request never gets a reply. If the download still counted as running, the next
    // tab change would post nothing and the count would stay at 2.
    online::RequestManager::Shared()->CancelAllRequests();
    online.host.http.responder = answer;
    online.Press(Key::LeftShift, 1);
    EXPECT_EQ(online.Posted("GetList"), 3);
    EXPECT_EQ(online.Shown(true).size(), 2u);
}

TEST(ConsoleCloudTabs, AnAnsweredTilePlaysItsLevelAndTheFinishScreenLikesOrLeavesIt) {
    for (const bool like : {true, false}) {
        SCOPED_TRACE(like ? "A likes" : "B leaves");
        Online online;
        const auto answer = online.host.http.responder;
        // The earlier responder is captured by value, since this assignment replaces it; requests
        // other than StartLevel are passed on to that copy.
        online.host.http.responder = [answer](const std::string& url, const platform::Http::Fields& f) {
            if (url.ends_with("/StartLevel")) {
                return Reply{200, R"(<r><level name="Level T1" base64=""/></r>)"};
            }
            return answer(url, f);
        };
        online.OpenOnline();
        online.Press(Key::A, 3);
        ASSERT_TRUE(online.Shows(online.game->playfield));
        EXPECT_EQ(online.game->GetLoadedLevelData().LevelID(), "T1");
        EXPECT_EQ(online::CloudMyLevels::sharedInstance()->DownloadedList().Children().size(), 1u);
        // The listed level was made from this same text, so the solution read here also solves the
        // online one.
        const auto parsed = puzzle::LevelDocument::Parse(puzzle::test::CampaignLevelText("1/03.xml"), true);
        ASSERT_TRUE(parsed && parsed.document->solution);
        online.PlaySolution(*parsed.document->solution);
        online.Run(8);
        auto* result = online.game->playfield->GetInChildrenFirst<SwitchCloudFinishScreen>(true);
        ASSERT_TRUE(result != nullptr && result->Object().ActiveInHierarchy()) << "the online result shows";
        if (like) {
            online.Save("console-online-result");
        }
        online.Press(like ? Key::A : Key::B, 4);
        EXPECT_EQ(online.Posted("LikeLevel"), like ? 1 : 0);
        EXPECT_TRUE(online.Shows(online.game->editorLevels)) << "back on the online levels";
        EXPECT_TRUE(online.Focused(true));
        // Holds for both keys: a level left without a like is still recorded as finished.
        EXPECT_EQ(online::CloudMyLevels::sharedInstance()->FinishedList().Children().size(), 1u);
    }
}

}  // namespace
}  // namespace console
