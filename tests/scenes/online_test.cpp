#include <gtest/gtest.h>

#include <string>

#include "online/browser/cloud_play.h"
#include "online/history/cloud_my_levels.h"
#include "online/requests/request_manager.h"
#include "phone_fixture.h"

namespace scenes::test {
namespace {

using Reply = host::RecordingHttp::Reply;

std::string Level(const std::string& id, const std::string& name, int plays) {
    const std::string level =
        R"(<tiles><tile x="1" y="1" type="Soap" color="1"/><tile x="5" y="7" type="Target" color="1"/><tile x="3" y="4" type="Dust"/></tiles>)";
    return "<level levelName=\"" + name + "\" creatorName=\"Ann\" id=\"" + id + "\" NumberOfPlays=\"" +
           std::to_string(plays) + "\" NumberOfLikes=\"2\" base64=\"" +
           online::RequestManager::Base64Encode(level) + "\"/>";
}

/// The phone's online screen as a player reaches it: the main menu's cloud button, the server's
/// list, a card played and the way back.
TEST(PhoneOnline, TheCloudButtonOpensTheBrowserAndACardPlaysItsLevel) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    const std::string list = "<list><s name=\"Top 10\">" + Level("AAAA111111", "Foam Party", 12) +
                             Level("BBBB222222", "Rinse", 3) + "</s><s name=\"Recent\">" +
                             Level("CCCC333333", "Tub Time", 0) + "</s></list>";
    phone.Host().http.responder = [&](const std::string& url, const platform::Http::Fields&) {
        if (url.ends_with("/Register")) {
            return Reply{200, R"(<r><user userID="u1"/></r>)"};
        }
        if (url.ends_with("/GetList")) {
            return Reply{200, list};
        }
        return Reply{200, "null"};
    };
    phone.Run(2);
    ASSERT_TRUE(phone.Tap("button_cloud"));
    phone.Run(2);
    ASSERT_TRUE(phone.Shows(phone.Game().cloud));
    auto* browser = phone.Game().cloud->Get<online::CloudPlay>();
    EXPECT_EQ(browser->NSegments(), 2);
    EXPECT_TRUE(phone.Game().IsInputEnabled());
    phone.Picture("phone-online");

    platform::SceneObject* card = browser->scroll->segments[0]->Get<online::CloudSegment>()->levels[1].Get();
    ASSERT_EQ(card->Get<online::CloudLevelElement>()->levelName, "Rinse");
    phone.TapWorld(card->Position());
    phone.Run(3);
    ASSERT_TRUE(phone.Shows(phone.Game().playfield))
        << "the card's level plays though the start answers null";
    EXPECT_EQ(phone.Game().GetLoadedLevelData().LevelID(), "BBBB222222");
    EXPECT_TRUE(phone.Game().IsInputEnabled());
    EXPECT_EQ(online::CloudMyLevels::sharedInstance()->DownloadedList().Children().size(), 1u);
    phone.Picture("phone-online-level");

    // The server goes away: the way back shows the browser's line and takes taps.
    phone.Host().http.failAll = true;
    ASSERT_TRUE(phone.Tap("button_back"));
    phone.Run(3);
    ASSERT_TRUE(phone.Shows(phone.Game().cloud));
    EXPECT_TRUE(browser->emptyText->ActiveSelf());
    EXPECT_TRUE(phone.Game().IsInputEnabled());
    ASSERT_TRUE(phone.Tap("button_back"));
    phone.Run(3);
    EXPECT_TRUE(phone.Shows(phone.Game().mainMenu));
}

TEST(PhoneOnline, ASharedLinkPlaysItsLevelAndAnUnknownOneChangesNothing) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    const std::string level =
        R"(<tiles><tile x="1" y="1" type="Soap" color="3"/><tile x="5" y="7" type="Target" color="3"/></tiles>)";
    phone.Host().http.responder = [&](const std::string& url, const platform::Http::Fields& fields) {
        if (url.ends_with("/GetLevel") && fields.size() > 1 && fields[1].second == "KNOWN12345") {
            return Reply{200, "<r><level base64=\"" + online::RequestManager::Base64Encode(level) +
                                  "\" name=\"Shared bath\"/><user userID=\"u2\"/></r>"};
        }
        return Reply{200, "null"};
    };
    phone.Run(2);
    phone.Host().phone.startUrl = "kelvarin://level.kelvarin.example/?UNKNOWN999";
    phone.Run(2);
    EXPECT_TRUE(phone.Shows(phone.Game().mainMenu)) << "nothing happens on screen";
    EXPECT_TRUE(phone.Game().IsInputEnabled());

    phone.Host().phone.startUrl = "kelvarin://level.kelvarin.example/?KNOWN12345";
    phone.Run(3);
    ASSERT_TRUE(phone.Shows(phone.Game().playfield));
    EXPECT_EQ(phone.Game().GetLoadedLevelData().LevelName(), "Shared bath");
    EXPECT_EQ(phone.Game().GetProfile()->CloudPlayerID(), "u2");
    bool inbox = false;
    for (const auto& request : phone.Host().http.requests) {
        for (const auto& [name, value] : request.fields) {
            inbox = inbox || (name == "AddToInbox" && value == "true");
        }
    }
    EXPECT_TRUE(inbox) << "the server puts it into the player's inbox";
    phone.Run(3);
    EXPECT_TRUE(phone.Game().IsInputEnabled()) << "the level takes moves";
    phone.Picture("phone-online-shared");
}

}  // namespace
}  // namespace scenes::test

namespace scenes::test {
namespace {

TEST(PhoneOnline, ASharedLevelThatOpensUnderTheFingerTakesMoves) {
    const std::string level =
        R"(<tiles><tile x="1" y="1" type="Soap" color="3"/><tile x="5" y="7" type="Target" color="3"/></tiles>)";
    // The link is taken a few frames before the finger goes down on Play, so that its level shows
    // while the finger is down, or as it comes up.
    for (int lead = 0; lead < 4; ++lead) {
        Phone phone;
        ASSERT_EQ(phone.Error(), "");
        phone.Host().http.responder = [&](const std::string& url, const platform::Http::Fields&) {
            if (url.ends_with("/GetLevel")) {
                return host::RecordingHttp::Reply{
                    200, "<r><level base64=\"" + online::RequestManager::Base64Encode(level) + "\" name=\"Bath\"/></r>"};
            }
            return host::RecordingHttp::Reply{200, "null"};
        };
        phone.Run(2);
        phone.Game().GetProfile()->SetIntroPlayed();  // Play leads to the level select
        platform::SceneObject* play = phone.Find("button_play");
        glm::vec3 at{0};
        ASSERT_TRUE(play != nullptr && driver::GameDriver::Middle(*play, at));
        phone.Host().phone.startUrl = "kelvarin://level.kelvarin.example/?KNOWN12345";
        phone.Host().input.Tap(phone.Host().NextFrame() + lead,
                               glm::vec2(phone.Game().gameCamera->WorldToScreenPoint(at)));
        phone.Run(8);
        EXPECT_TRUE(phone.Shows(phone.Game().playfield)) << lead;
        EXPECT_TRUE(phone.Game().IsInputEnabled()) << lead;
    }
}

}  // namespace
}  // namespace scenes::test
