#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "animation/fade/fade_script.h"
#include "editor/store/editor_save.h"
#include "local_server.h"
#include "online/browser/cloud_play.h"
#include "online/requests/request_manager.h"
#include "phone_fixture.h"
#include "shell/save/save_data.h"
#include "store.h"

namespace scenes::test {
namespace {

using Reply = host::RecordingHttp::Reply;

/// A soap, the dust on its way, its dish and a wall behind: two moves East solve it.
constexpr const char* kLevel =
    R"(<tiles><valid valid="true" allDustCleared="true" allStarsCollected="false"/><steps>)"
    R"(<steps color="0" x="1" y="4" direction="East"/><steps color="0" x="2" y="4" direction="East"/></steps>)"
    R"(<tile x="1" y="4" type="Soap" color="0"/><tile x="2" y="4" type="Dust"/>)"
    R"(<tile x="3" y="4" type="Target" color="0"/><tile x="4" y="4" type="ColorWall" color="-1"/></tiles>)";

/// One way the server can let the game down. `leave`: the reply is held back while the player
/// leaves the screen, where the screen lets them, and comes afterwards.
struct Fault {
    const char* name;
    Reply reply;
    bool leave = false;
};

std::string Payload(const std::string& text) {
    return online::RequestManager::Base64Encode(text);
}

/// The phone scene against the real level server's protocol, with one request at a time
/// answered by the fault instead.
class Faulty {
public:
    Faulty(Phone& phone, const Fault& fault) : phone_(phone), fault_(fault), server_(phone.Host().http) {
        phone.Host().http.responder = [this](const std::string& url, const platform::Http::Fields& fields) {
            const std::string name = url.substr(url.rfind('/') + 1);
            return targets_.count(name) != 0 ? fault_.reply : server_.Answer(url, fields);
        };
        responder_ = phone.Host().http.responder;
    }
    driver::LocalServer& Server() { return server_; }

    /// The next requests of that name get the fault (or, for leaving, every reply waits); none:
    /// the server answers everything.
    void Target(const std::string& request) {
        targets_.clear();
        Also(request);
        phone_.Host().http.responder = fault_.leave && !request.empty() ? nullptr : responder_;
    }
    void Also(const std::string& request) {
        if (!fault_.leave && !request.empty()) {
            targets_.insert(request);
        }
    }
    /// The player leaves by the back key, when the fault is leaving; the held replies then come.
    void LeaveAndAnswer() {
        if (fault_.leave) {
            phone_.Host().input.Key(phone_.Host().NextFrame(), platform::Key::Escape);
            phone_.Run(2);
            phone_.Host().http.responder = responder_;
        }
        phone_.Run(3);
    }

private:
    Phone& phone_;
    const Fault& fault_;
    driver::LocalServer server_;
    host::RecordingHttp::Responder responder_;
    std::set<std::string> targets_;
};

bool Covered(Phone& phone) {
    for (platform::SceneObject* root : phone.Host().GetScene().Roots()) {
        if (!root->GetInChildren<animation::FadeScript>().empty()) {
            return true;
        }
    }
    return false;
}

/// The own levels as the store keeps them: the index and every level document.
std::string StoredLevels(Phone& phone) {
    shell::SaveData* store = phone.Game().GetSaveData();
    std::string all;
    for (const auto& [display, file] : phone.Game().GetEditorSave()->GetLevels()) {
        auto doc = store->LoadXml(file);
        all += display + ":" + file + ":" + (doc ? doc->ToString({false, false}) : "none") + "\n";
    }
    auto index = store->LoadXml(editor::EditorSave::kIndexName);
    return all + (index ? index->ToString({false, false}) : "no index");
}

/// Every request the phone's screens send, each met by every fault in turn: no crash, no cover
/// that stays, input back on, and the own levels as they were.
TEST(PhoneOnline, NoFaultOfTheServerLeavesACoverInputOffOrChangedOwnLevels) {
    const std::string junk = Payload("<tiles><tile");
    const std::vector<Fault> faults = {
        {"connection refused", {0, "", "Failed to connect to 127.0.0.1 port 9: Connection refused"}},
        {"silence", {0, "", "the server was silent for 15 seconds"}},
        {"status 500", {500, R"(<r><user userID="evil"/><result levelID="X1"/></r>)"}},
        {"null", {200, "null"}},
        {"empty", {200, ""}},
        {"broken XML", {200, R"(<r><result levelID="X1"><user userID="evil")"}},
        {"bad base64",
         {200, R"(<r><level base64="!!!" name="x"/><s name="s"><l levelName="x" creatorName="c" id="I1" )"
               R"(NumberOfPlays="1" NumberOfLikes="1" base64="!!!"/></s><base64 value="!!!"/></r>)"}},
        {"malformed level",
         {200, "<r><level base64=\"" + junk +
                   "\" name=\"x\"/><s name=\"s\"><l levelName=\"x\" creatorName=\"c\" " +
                   "id=\"I1\" NumberOfPlays=\"1\" NumberOfLikes=\"1\" base64=\"" + junk +
                   "\"/></s><base64 value=\"" + junk + "\"/></r>"}},
        {"leaving the screen before the reply", {200, ""}, true},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        Phone phone;
        ASSERT_EQ(phone.Error(), "");
        Faulty server(phone, fault);
        ASSERT_EQ(server.Server().Error(), "");
        app::Kelvarin& game = phone.Game();
        const auto settled = [&](const char* where) {
            EXPECT_FALSE(Covered(phone)) << where;
            EXPECT_TRUE(game.IsInputEnabled()) << where;
        };
        phone.Run(2);

        // The player is known to the server and has a level shared with them in the inbox, the
        // browser's first row; they have a proven level of their own.
        const std::string me = server.Server().Store().AddUser("Me");
        shell::PlayerProfile* profile = game.GetProfile();
        profile->SetCloudPlayerID(me);
        profile->SetCloudPlayerName("Me");
        phone.SkipEditorTutorial();
        const std::string someone = server.Server().Store().AddUser("Ann");
        const auto shared = server.Server().Answer("/Upload", {{"ClientID", "Linux:1.0.0"},
                                                               {"userID", someone},
                                                               {"base64", Payload(kLevel)},
                                                               {"levelName", "Shared"}});
        platform::XmlDocument upload;
        ASSERT_TRUE(upload.Parse(shared.text)) << shared.status << " " << shared.text;
        const std::string id = upload.Root().FirstChild("result").AttributeOr("levelID", "");
        server.Server().Answer(
            "/GetLevel",
            {{"ClientID", "Linux:1.0.0"}, {"userID", me}, {"LevelID", id}, {"AddToInbox", "true"}});
        ASSERT_NE(phone.AddOwnLevel(kLevel), "");
        const std::string before = StoredLevels(phone);
        ASSERT_NE(before.find("<valid"), std::string::npos) << "a proven level to upload";

        // A shared link, from the main menu.
        server.Target("GetLevel");
        phone.Host().phone.startUrl = "kelvarin://level.kelvarin.example/?" + id;
        phone.Run(0.1f);
        server.LeaveAndAnswer();
        settled("after the link");
        if (fault.leave) {
            ASSERT_TRUE(phone.Shows(game.playfield)) << "a link answered late still opens its level";
            ASSERT_TRUE(phone.Tap("button_back"));
            phone.Run(3);
        } else {
            EXPECT_TRUE(phone.Shows(game.mainMenu)) << "nothing opens";
        }

        // The browser's list.
        phone.Run(1);
        if (!phone.Shows(game.mainMenu)) {
            ASSERT_TRUE(phone.Tap("button_back"));
            phone.Run(3);
        }
        server.Target("GetList");
        ASSERT_TRUE(phone.Tap("button_cloud"));
        phone.Run(1.5f);
        server.LeaveAndAnswer();
        settled("after the list");
        if (!phone.Shows(game.cloud)) {
            EXPECT_TRUE(phone.Shows(game.mainMenu)) << "left the browser";
            ASSERT_TRUE(phone.Tap("button_cloud"));
            phone.Run(3);
        }
        ASSERT_TRUE(phone.Shows(game.cloud));

        // A random level.
        server.Target("GetRandomLevel");
        ASSERT_TRUE(phone.Tap("button_random"));
        server.LeaveAndAnswer();
        settled("after a random level");
        if (phone.Shows(game.playfield)) {
            ASSERT_TRUE(phone.Tap("button_back"));
            phone.Run(3);
        }

        // The shared level's card, solved and liked.
        server.Target("");
        if (!phone.Shows(game.cloud)) {
            ASSERT_TRUE(phone.Tap("button_cloud"));
        }
        phone.Run(3);
        const auto playCard = [&] {
            auto* browser = game.cloud->Get<online::CloudPlay>();
            ASSERT_GT(browser->NSegments(), 0);
            platform::SceneObject* card =
                browser->scroll->segments[0]->Get<online::CloudSegment>()->levels[0].Get();
            ASSERT_EQ(card->Get<online::CloudLevelElement>()->levelID, id);
            phone.TapWorld(card->Position());
            phone.Run(1);
        };
        server.Target("StartLevel");
        playCard();
        server.LeaveAndAnswer();
        settled("after a card's start");
        if (fault.leave && phone.Shows(game.cloud)) {
            server.Target("");  // left the level before the server heard of it; again
            playCard();
            phone.Run(2);
        }
        ASSERT_TRUE(phone.Shows(game.playfield)) << "the card's own level plays";
        ASSERT_TRUE(phone.Swipe(1, 4, puzzle::East) && phone.Swipe(2, 4, puzzle::East));
        phone.Run(6);
        server.Target("LikeLevel");
        ASSERT_TRUE(phone.Tap("button_like.xml"));
        server.LeaveAndAnswer();
        phone.Run(2);
        settled("after the like");
        EXPECT_TRUE(phone.Shows(game.cloud));

        // Registration, for a player the server has forgotten.
        profile->SetCloudPlayerID(std::nullopt);
        server.Target("Register");
        ASSERT_TRUE(phone.Tap("button_back"));
        phone.Run(3);
        ASSERT_TRUE(phone.Tap("button_cloud"));
        phone.Run(1.5f);
        server.LeaveAndAnswer();
        settled("after a registration");
        if (!fault.leave) {
            EXPECT_FALSE(profile->CloudPlayerID() && *profile->CloudPlayerID() == "evil");
        }
        profile->SetCloudPlayerID(me);
        profile->SetCloudPlayerName(std::nullopt);

        // The own level: test-played unchanged, then uploaded from the bar under a new name.
        server.Target("");
        if (!phone.Shows(game.mainMenu)) {
            ASSERT_TRUE(phone.Tap("button_back"));
            phone.Run(3);
        }
        ASSERT_TRUE(phone.Tap("button_editor"));
        phone.Run(3);
        ASSERT_TRUE(phone.Tap("editorlevels_row_hit.xml"));
        phone.Run(3);
        ASSERT_TRUE(phone.Shows(game.editor));
        ASSERT_TRUE(phone.Tap("button_test_play"));
        phone.Run(3);
        server.Target("Rename");
        server.Also("Upload");
        ASSERT_TRUE(phone.Tap("button_upload"));
        phone.Run(1);
        ASSERT_TRUE(phone.Tap("button_name_ok.xml"));
        phone.Run(1);
        server.LeaveAndAnswer();
        settled("after the upload");
        std::set<std::string> posted;
        for (const auto& request : phone.Host().http.requests) {
            posted.insert(request.url.substr(request.url.rfind('/') + 1));
        }
        EXPECT_EQ(posted, (std::set<std::string>{"GetLevel", "GetList", "GetRandomLevel", "LikeLevel",
                                                 "Register", "Rename", "StartLevel", "Upload"}))
            << "every request was met";
        if (fault.leave) {
            // Input stays off until the server answers, so the player waits for the upload.
            EXPECT_NE(phone.Find("button_share_level.xml"), nullptr) << "the late reply is an upload";
            continue;
        }
        EXPECT_EQ(phone.Find("button_share_level.xml"), nullptr) << "no share screen";
        EXPECT_EQ(StoredLevels(phone), before);
        EXPECT_TRUE(game.GetShareString().empty());
    }
}

}  // namespace
}  // namespace scenes::test
