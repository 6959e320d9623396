/*
 * Follows a cloud level from download to the result screen, with canned server replies in place of
 * a network. The fixture builds the screen, its two buttons, their shared cover and a downloader
 * by hand; a test then calls Start, presses a button or requests a level, and uses Step to let the
 * reply be handled. Results are read from the history's two lists, the stored XML, the posted
 * fields and the call logs of the game and the playfield.
 */
#include <gtest/gtest.h>

#include "../shell/symbols.h"
#include "animation/fade/fade_script.h"
#include "animation/text/text_instance.h"
#include "online/download/cloud_level_download.h"
#include "online/finish/cloud_finish_screen.h"
#include "online_fixture.h"

namespace online::test {
namespace {

using platform::SceneObject;
using Reply = host::RecordingHttp::Reply;
using Properties = CloudMyLevels::Properties;
namespace sym = shell::test;

Properties Card(const std::string& plays) {
    return {{"MapName", "Foam"},   {"CreatorName", "Ann"}, {"MapUrl", "L1"},
            {"base64", Payload()}, {"Plays", plays},       {"Likes", "0"}};
}

class LifecycleTest : public ::testing::Test, public OnlineScene {
protected:
    // Both buttons share one fade, and the cover is switched off once it is set up. Start is not
    // called here, so a test can still attach fields or register replies first.
    LifecycleTest() {
        loader = &sym::AddLoader({"square"});
        square = sym::Symbol("square", {sym::Layer("art", {sym::Span(0, 9, {sym::Picture("square")})})});
        SceneObject* root = SceneObject::Create("result");
        SceneObject* go = SceneObject::Create("cover", root);
        fade = &go->Add<animation::FadeScript>();
        fade->bgObj = &sym::AddPlayer(*loader, square, "bg", go).Object();
        fade->bubble = &sym::AddPlayer(*loader, square, "bubble", go).Object();
        fade->mat = std::make_shared<platform::Material>("cover", platform::Shader::Cover, nullptr);
        go->SetActive(false);
        screen = &sym::AddPlayer(*loader, square, "cloud_result", root).Object().Add<CloudFinishScreen>();
        like = &screen->Object().Add<LikeLevelButton>();
        like->fade = fade;
        meh = &screen->Object().Add<CloudFinishMehButton>();
        meh->fade = fade;
        downloader = &controller->Add<CloudLevelDownload>();
        downloader->playfield = play;
    }

    std::vector<std::string> Ids(const platform::XmlElement& list) const {
        std::vector<std::string> ids;
        for (const auto& level : list.Children()) {
            ids.push_back(level.AttributeOr("levelID", ""));
        }
        return ids;
    }
    /// The history as the store keeps it.
    std::string Stored() const {
        // Nothing stored gives an empty string. The formatting flags match those used on
        // history->levels in the tests, so the two texts can be compared directly.
        auto doc = store->LoadXml(CloudMyLevels::kFileName);
        return doc ? doc->ToString({false, false}) : "";
    }

    animation::FLALoader* loader = nullptr;
    std::shared_ptr<animation::InternalSymbol> square;
    animation::FadeScript* fade = nullptr;
    CloudFinishScreen* screen = nullptr;
    LikeLevelButton* like = nullptr;
    CloudFinishMehButton* meh = nullptr;
    CloudLevelDownload* downloader = nullptr;
};

TEST_F(LifecycleTest, TheHistoryMovesALevelBetweenItsListsAndKeepsEachIdOnce) {
    Start();
    EXPECT_EQ(CloudMyLevels::sharedInstance(), history);
    EXPECT_EQ(Stored(), "") << "a new history is stored only at its first change";
    history->LevelDownloaded("L1", Card("3"));
    // A second download of an id that is already listed adds no entry and keeps the old
    // attributes: the play count stays 3, as the check after the move shows.
    history->LevelDownloaded("L1", Card("4"));
    EXPECT_EQ(Ids(history->DownloadedList()), std::vector<std::string>{"L1"});
    history->LevelFinished("L1");
    EXPECT_EQ(Ids(history->DownloadedList()), std::vector<std::string>{});
    EXPECT_EQ(Ids(history->FinishedList()), std::vector<std::string>{"L1"});
    EXPECT_EQ(history->FinishedList().FirstChild().AttributeOr("Plays", ""), "3")
        << "the attributes go along";
    history->LevelDownloaded("L1", Card("9"));
    EXPECT_EQ(Ids(history->FinishedList()), std::vector<std::string>{});
    EXPECT_EQ(history->DownloadedList().FirstChild().AttributeOr("Plays", ""), "9") << "the fresh counts";

    const std::string before = history->levels.ToString({false, false});
    history->LevelFinished("linked");  // opened by a link: not in the history
    EXPECT_EQ(history->levels.ToString({false, false}), before);
    EXPECT_EQ(Stored(), before) << "saved all the same";
    EXPECT_TRUE(Stored().starts_with("<cloud><downloaded>"));

    // A damaged stored history reads as an empty one.
    store->SaveArray(CloudMyLevels::kFileName, shell::Bytes(3, 'x'), shell::SaveData::Storage::Permanent);
    history->Load();
    EXPECT_EQ(Ids(history->DownloadedList()), std::vector<std::string>{});
    EXPECT_TRUE(history->FinishedList());
}

TEST_F(LifecycleTest, LikeRecordsSendsAndLiftsTheCoverOnlyOnceTheServerHasAnsweredOrFailed) {
    // Three outcomes: success, a server error, and no HTTP answer at all (status 0 with an error
    // text). Even a failed like must file the level as finished and lead back to the cloud levels.
    for (const Reply& reply : {Reply{200, "ok"}, Reply{500, ""}, Reply{0, "", "Connection refused"}}) {
        SCOPED_TRACE(reply.status);
        Register();
        Answer({{"LikeLevel", reply}});
        if (!host.GetScene().Wired()) {
            Start();
        }
        game->calls.clear();
        // From the second pass on, L1 is already in the finished list. Downloading it again moves
        // it back, so the list check below proves that this press finished it.
        history->LevelDownloaded("L1", Card("3"));
        game->GetLoadedLevelData().CloudLoaded("L1", "Foam");
        like->OnRelease();
        // Checked before any step runs: the press itself must turn input off and mark the request
        // as pending.
        EXPECT_FALSE(like->requestFinished);
        EXPECT_FALSE(game->IsInputEnabled());
        Step(90);
        EXPECT_EQ(Field("LikeLevel", "LevelID"), "L1");
        EXPECT_TRUE(game->Called("ShowCloudLevels"));
        EXPECT_TRUE(like->requestFinished);
        EXPECT_EQ(Ids(history->FinishedList()), std::vector<std::string>{"L1"});
        // Input is turned on again so that the next pass can only see it off if its own press did
        // that.
        game->EnableInput();
    }
    const size_t sent = host.http.requests.size();
    history->LevelDownloaded("L1", Card("3"));
    meh->OnRelease();
    Step(90);
    EXPECT_EQ(host.http.requests.size(), sent) << "Meh sends nothing";
    EXPECT_TRUE(game->Called("ShowCloudLevels"));
    EXPECT_EQ(Ids(history->FinishedList()), std::vector<std::string>{"L1"});
}

TEST_F(LifecycleTest, TheResultShowsTheLevelsNameAndRegistersItsBackButton) {
    SceneObject* name = SceneObject::Create("name", &screen->Object());
    auto& text = name->Add<animation::Fla::TextInstance>();
    screen->levelNameText = &text;
    auto& back = SceneObject::Create("back")->Add<shell::ButtonScript>();
    screen->backButton = &back;
    Start();
    game->GetLoadedLevelData().CloudLoaded("L1", "Foam party");
    // Switched off first, so the active check below can only pass through Show. The name goes in
    // as "Foam party" and must appear in capitals.
    screen->Object().SetActive(false);
    screen->Show();
    EXPECT_TRUE(screen->Object().ActiveSelf());
    EXPECT_EQ(game->GetBackButton(), &back);
    EXPECT_EQ(text.Text(), "FOAM PARTY");
}

TEST_F(LifecycleTest, ASharedLevelOpensFromItsLinkAndAFaultOpensNothing) {
    Register();
    const std::string good = "<r><level base64=\"" + Payload() + "\" name=\"Shared\"/></r>";
    // The faults are the word null, a 404, an empty body, XML with an unclosed root, text that is
    // not base64, and a board whose tile has no attributes. The good reply comes last, so it also
    // shows that no earlier fault blocks a later download.
    const std::vector<Reply> replies = {
        {200, "null"},
        {404, ""},
        {200, ""},
        {200, "<r><level base64=\"%%\"/>"},
        {200, R"(<r><level base64="!!!" name="x"/></r>)"},
        {200, "<r><level base64=\"" + Payload("<tiles><tile/></tiles>") + "\" name=\"x\"/></r>"},
        {200, good}};
    for (const Reply& reply : replies) {
        SCOPED_TRACE(reply.text);
        Answer({{"GetLevel", reply}});
        if (!host.GetScene().Wired()) {
            Start();
        }
        EXPECT_EQ(shell::LevelDownloader::Shared(), downloader);
        game->calls.clear();
        play->calls.clear();
        downloader->DownloadLevel("K7x");
        EXPECT_EQ(Field("GetLevel", "AddToInbox"), "true");
        Step(3);
        // Passes are told apart by reply text, so no fault may equal the good one. After a fault
        // the playfield's log must be entirely empty.
        const bool ok = reply.text == good;
        EXPECT_EQ(game->Called("ShowPlayfieldFromCloud K7x Shared"), ok);
        const std::vector<std::string> played = {"cloud cloudlevel K7x 0 2 tiles", "play"};
        EXPECT_EQ(play->calls, ok ? played : std::vector<std::string>());
    }
    // Covers every pass, the good one included: a level opened from a link is neither recorded in
    // the history nor reported with StartLevel.
    EXPECT_EQ(Stored(), "") << "the history is not touched";
    for (const auto& name : Posted()) {
        EXPECT_NE(name, "StartLevel");
    }
}

}  // namespace
}  // namespace online::test
