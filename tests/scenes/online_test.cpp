/*
 * Drives the phone scene through its online paths against scripted HTTP replies. A test builds its
 * own Phone, installs a responder or calls ServeSharedLevel, then runs frames and gives taps,
 * swipes or a start link. The replies must be in place before the tap or link that asks for them,
 * and the checks come after a run long enough for the reply and the screen change. Results are
 * read from the game's objects, from the recorded requests, or from pixels of the rendered board
 * through BoardPicture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "animation/text/text_instance.h"
#include "online/browser/cloud_play.h"
#include "online/history/cloud_my_levels.h"
#include "online/requests/request_manager.h"
#include "phone_fixture.h"

namespace scenes::test {
namespace {

using Reply = host::RecordingHttp::Reply;

// Builds one entry of a list reply. The board goes in as Base64 because its quotes and angle
// brackets would break the attribute. The id and name are pasted in unescaped, so they must hold
// no such characters. Entries share one board, so a test tells levels apart by id or name, not by
// their tiles.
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
    // The lambda holds list by reference, so list has to outlive the requests. A request that is
    // neither a registration nor a list, such as the start of a level, gets the text null with
    // status 200: an answer that arrives but holds no data.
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

    // The first section is Top 10 and its index 1 is the second entry, Rinse with id BBBB222222.
    // Taking the second card shows that a tap opens the card it lands on, not just the first.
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
    // Failure is switched on before the tap, so a request made on the way back already fails. This
    // tap leaves the level for the browser; the next one leaves the browser for the main menu.
    ASSERT_TRUE(phone.Tap("button_back"));
    phone.Run(3);
    ASSERT_TRUE(phone.Shows(phone.Game().cloud));
    EXPECT_TRUE(browser->emptyText->ActiveSelf());
    EXPECT_TRUE(phone.Game().IsInputEnabled());
    ASSERT_TRUE(phone.Tap("button_back"));
    phone.Run(3);
    EXPECT_TRUE(phone.Shows(phone.Game().mainMenu));
}

// The three names cover a translated word, a translated phrase and a name without a translation.
// Titles are compared in upper case, so "Bath night" is expected as "BATH NIGHT": its wording is
// kept, its letter case is not.
TEST(PhoneOnline, TheServersListsShowTitlesInThePlayersLanguage) {
    Phone phone(750, 1334, "German");
    ASSERT_EQ(phone.Error(), "");
    const std::string list = "<list><s name=\"Inbox\">" + Level("AAAA111111", "Foam", 1) +
                             "</s><s name=\"Top 10\">" + Level("BBBB222222", "Rinse", 3) +
                             "</s><s name=\"Bath night\">" + Level("CCCC333333", "Tub", 0) + "</s></list>";
    phone.Host().http.responder = [&](const std::string& url, const platform::Http::Fields&) {
        return url.ends_with("/GetList") ? Reply{200, list} : Reply{200, R"(<r><user userID="u1"/></r>)"};
    };
    phone.Run(2);
    ASSERT_TRUE(phone.Tap("button_cloud"));
    phone.Run(2);
    std::vector<std::string> titles;
    for (const auto& row : phone.Game().cloud->Get<online::CloudPlay>()->scroll->segments) {
        auto* title = row->Get<online::CloudSegment>()->segmentNames[0]->Get<animation::Fla::TextInstance>();
        titles.push_back(title->Text());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"POSTEINGANG", "DIE BESTEN 10", "BATH NIGHT"}))
        << "a name the table does not know shows as the server sent it";
}

TEST(PhoneOnline, ASharedLinkPlaysItsLevelAndAnUnknownOneChangesNothing) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    const std::string level =
        R"(<tiles><tile x="1" y="1" type="Soap" color="3"/><tile x="5" y="7" type="Target" color="3"/></tiles>)";
    phone.Host().http.responder = [&](const std::string& url, const platform::Http::Fields& fields) {
        // The level id is expected as the second request field. The size is tested first, since
        // fields[1] on a shorter list would be out of range. UNKNOWN999 fails the comparison and
        // falls through to the null reply.
        if (url.ends_with("/GetLevel") && fields.size() > 1 && fields[1].second == "KNOWN12345") {
            return Reply{200, "<r><level base64=\"" + online::RequestManager::Base64Encode(level) +
                                  "\" name=\"Shared bath\"/><user userID=\"u2\"/></r>"};
        }
        return Reply{200, "null"};
    };
    phone.Run(2);
    // The text after the question mark is the level id. The unknown link comes first, so the known
    // one also shows that a failed lookup does not block the next link.
    phone.Host().phone.startUrl = "kelvarin://level.kelvarin.example/?UNKNOWN999";
    phone.Run(2);
    EXPECT_TRUE(phone.Shows(phone.Game().mainMenu)) << "nothing happens on screen";
    EXPECT_TRUE(phone.Game().IsInputEnabled());

    phone.Host().phone.startUrl = "kelvarin://level.kelvarin.example/?KNOWN12345";
    phone.Run(3);
    ASSERT_TRUE(phone.Shows(phone.Game().playfield));
    EXPECT_EQ(phone.Game().GetLoadedLevelData().LevelName(), "Shared bath");
    // The GetLevel reply is the only one here that carries a user id, so u2 must have come from
    // it.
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

/// Opens a level document as a shared link does, and waits until its board is in play.
void OpenShared(Phone& phone, const std::string& level) {
    // The reply is set up before the link that asks for it. Two seconds bring up the menu, four
    // more fetch the level and open its board.
    phone.ServeSharedLevel(level, "Every piece");
    phone.Run(2);
    phone.Host().phone.startUrl = "kelvarin://level.kelvarin.example/?SHARED1234";
    phone.Run(4);
}

/// The picture now, and the colour in the middle of one of its board cells.
struct BoardPicture {
    // Taken once on construction, so that cells compared with one another come from the same
    // frame.
    platform::Image image;

    explicit BoardPicture(Phone& phone) : image(phone.Host().Picture()) {
        // A non-fatal check, because GoogleTest's fatal ones cannot be used in a constructor. Cell
        // therefore has to cope with an empty image.
        EXPECT_FALSE(image.rgba.empty()) << phone.Host().RendererError();
    }
    // Reads one pixel of a cell, with x counted to the right and y downwards from 0. Columns are
    // measured from the picture's centre and rows from its top, in units of which 1136 make the
    // full height and 88 a cell. In a 640 by 1136 picture the scale is 1, so cell (4, 3) gives px
    // = 320 + 95.85 + 352 - 360, cut to 407, and py = -919 + 264 + 1136 = 481. The pixel is not
    // checked against the bounds, so x and y must name a cell inside the picture.
    glm::ivec3 Cell(int x, int y) const {
        if (image.rgba.empty()) {
            return {};
        }
        const float scale = float(image.height) / 1136;
        const int px = int(float(image.width) / 2 + (95.85f + 88 * x - 360) * scale);
        const int py = int((-919 + 88 * y + 1136) * scale);
        const uint8_t* at = &image.rgba[(size_t(py) * image.width + px) * 4];
        return glm::ivec3(at[0], at[1], at[2]);
    }
};

// A shared level with every kind of piece draws each of them, and the secret not: the dish of the
// liquid soap (which has no opening of its own), the brush (which shares its symbol with its
// shadow), and no secret or secret's shadow on the floor.
TEST(PhoneOnline, ALevelDrawsEveryPieceButTheSecret) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    const std::string level =
        "<tiles>"
        R"(<tile x="0" y="4" color="0" type="Soap" />)"
        R"(<tile x="6" y="5" color="0" type="Target" />)"
        R"(<tile x="1" y="4" color="100" type="Soap" />)"
        R"(<tile x="1" y="0" color="100" type="Target" />)"
        R"(<tile x="2" y="1" color="0" type="ColorWall" />)"
        R"(<tile x="4" y="8" color="-1" type="ColorWall" />)"
        R"(<tile x="1" y="6" color="-1" type="ColorWall" />)"
        R"(<tile x="3" y="4" color="-1" type="ColorWall" />)"
        R"(<tile x="0" y="1" color="-1" type="ColorWall" />)"
        R"(<tile x="5" y="1" color="-1" type="ColorWall" />)"
        R"(<tile x="0" y="2" color="-1" type="ColorWall" />)"
        R"(<tile x="0" y="6" type="TPaper" />)"
        R"(<tile x="2" y="2" type="Dust" />)"
        R"(<tile x="3" y="5" type="Dust" />)"
        R"(<tile x="2" y="3" type="Star" />)"
        R"(<tile x="0" y="3" type="Hole" />)"
        R"(<tile x="3" y="1" type="Brush" direction="East" end="4" start="3" />)"
        R"(<tile x="5" y="5" type="Teleport" otherX="6" otherY="7" />)"
        R"(<tile x="2" y="7" direction="East" type="OneWay" />)"
        "</tiles>";
    OpenShared(phone, level);
    ASSERT_TRUE(phone.Shows(phone.Game().playfield));
    const BoardPicture picture(phone);
    // No tile of the document stands on (4, 3), so it gives the bare floor to compare with.
    const glm::ivec3 floor = picture.Cell(4, 3);
    const glm::ivec3 dish = picture.Cell(1, 0), brush = picture.Cell(3, 1), secret = picture.Cell(2, 3);
    EXPECT_GT(dish.r - dish.g, 40) << "the liquid soap's dish is pink";
    EXPECT_GT(brush.r - brush.b, 60) << "the brush's wood shows";
    // The distance spans all three channels: 10 off in each gives about 17 and passes, 20 off in
    // each gives about 35 and fails. The conversion to vec3 is needed because glm::length takes
    // floating-point vectors.
    EXPECT_LT(glm::length(glm::vec3(secret - floor)), 30.0f) << "the secret or its shadow shows";
}

// A soap that takes off leaves its own dish behind, in its colour.
TEST(PhoneOnline, ATakeOffLeavesTheDishOfItsColour) {
    Phone phone;
    ASSERT_EQ(phone.Error(), "");
    OpenShared(
        phone,
        R"(<tiles><tile x="1" y="1" type="Soap" color="1"/><tile x="2" y="1" type="Target" color="1"/>)"
        R"(<tile x="3" y="1" type="ColorWall" color="-1"/></tiles>)");
    // One swipe is the whole solution: the soap goes East from (1, 1) and the wall at (3, 1) stops
    // it on its dish at (2, 1). The dish is read two seconds later, when the soap has left the
    // cell.
    ASSERT_TRUE(phone.Swipe(1, 1, puzzle::East));
    phone.Run(2);
    const glm::ivec3 dish = BoardPicture(phone).Cell(2, 1);
    EXPECT_GT(dish.b - dish.r, 60) << "the dish of the blue soap turned another colour";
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
        phone.ServeSharedLevel(level, "Bath");
        phone.Run(2);
        phone.Game().GetProfile()->SetIntroPlayed();  // Play leads to the level select
        platform::SceneObject* play = phone.Find("button_play");
        glm::vec3 at{0};
        ASSERT_TRUE(play != nullptr && driver::GameDriver::Middle(*play, at));
        phone.Host().phone.startUrl = "kelvarin://level.kelvarin.example/?KNOWN12345";
        // The tap is queued before another frame runs: lead 0 puts the finger down on the next
        // frame, lead 3 three frames after that.
        phone.Host().input.Tap(phone.Host().NextFrame() + lead,
                               glm::vec2(phone.Game().gameCamera->WorldToScreenPoint(at)));
        phone.Run(8);
        // The level must be on screen at the end, whichever of the link and the Play button took
        // effect first. These checks are non-fatal and print lead, so the other timings still run
        // and a failure names its own.
        EXPECT_TRUE(phone.Shows(phone.Game().playfield)) << lead;
        EXPECT_TRUE(phone.Game().IsInputEnabled()) << lead;
    }
}

}  // namespace
}  // namespace scenes::test
