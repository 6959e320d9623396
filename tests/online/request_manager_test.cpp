/*
 * Checks the request manager against canned HTTP replies, with no network. Each test sets an
 * answer per request name, calls the manager, looks at the posted names and fields, then steps a
 * few frames so that replies reach the callbacks. What is posted can be read before any step,
 * while results need the steps. The later tests feed the reply readers directly, put the requests
 * through a table of server faults, and check how the online settings are read.
 */
#include <gtest/gtest.h>

#include "online/requests/replies.h"
#include "online_fixture.h"

namespace online::test {
namespace {

using Reply = host::RecordingHttp::Reply;

// The scene is built anew for each test, so posted requests, the log and the stored id start
// empty. Start must run before the first request because it wires the components together.
class RequestManagerTest : public ::testing::Test, public OnlineScene {
protected:
    void SetUp() override { Start(); }
};

TEST_F(RequestManagerTest, AnUnregisteredPlayerRegistersFirstAndARegisteredOneSendsAtOnce) {
    Answer({{"Register", {200, R"(<r><user userID="u-new"/></r>)"}}, {"GetList", {200, "<list/>"}}});
    profile->SetGameServicePlayerID("gs-9");
    int lists = 0;
    server->LoadList([&](const platform::XmlDocument&) { ++lists; });
    // LoadList was called without a stored id, so its own request is held back until the
    // registration is answered.
    EXPECT_EQ(Posted(), std::vector<std::string>{"Register"});
    EXPECT_EQ(Field("Register", "ClientID"), "Linux:1.0.0");
    EXPECT_EQ(Field("Register", "gameServiceID"), "gs-9");
    // The field is absent altogether, not sent with an empty value.
    EXPECT_FALSE(Field("Register", "userID"));
    // The frames cover two round trips: the registration's reply, then the held request and its
    // own reply.
    Step(3);
    EXPECT_EQ(Posted(), (std::vector<std::string>{"Register", "GetList"}));
    EXPECT_EQ(Field("GetList", "userID"), "u-new") << "the id just received";
    EXPECT_EQ(lists, 1);

    server->LoadList([&](const platform::XmlDocument&) { ++lists; });
    EXPECT_EQ(Posted().back(), "GetList") << "sent in the same frame, no second registration";
    EXPECT_EQ(Posted().size(), 3u);
}

TEST_F(RequestManagerTest, ARegistrationWithoutAnIdStoresNothingSoTheNextRequestRegistersAgain) {
    // A user without an id, an empty id, an empty body and XML that breaks off: none of them gives
    // an id to store.
    for (const char* reply : {R"(<r><user/></r>)", R"(<r><user userID=""/></r>)", "", "<r>"}) {
        Answer({{"Register", {200, reply}}, {"Rename", {200, "<r/>"}}});
        bool renamed = false;
        server->Rename("Ann", [&] { renamed = true; });
        Step(3);
        // The held request still goes out, without a userID, so its caller is answered even though
        // the registration gave nothing.
        EXPECT_TRUE(renamed) << reply;
        EXPECT_FALSE(profile->CloudPlayerID()) << reply;
        EXPECT_FALSE(Field("Rename", "userID")) << reply;
    }
    // Requests pile up over the four rounds. Each round begins with Register again, which shows
    // that no id was kept: 4 rounds of 2 requests.
    EXPECT_EQ(Posted(), (std::vector<std::string>{"Register", "Rename", "Register", "Rename", "Register",
                                                  "Rename", "Register", "Rename"}));
}

TEST_F(RequestManagerTest, AnUploadStoresTheServersIdAndTheShareLink) {
    Register();
    levels->entries["EditorLevels000003.xml"] = {"Bubbles", "", false};
    // Two results in one reply show which one counts: "AB12cd" replaces "old".
    Answer({{"Upload", {200, R"(<r><result levelID="old"/><result levelID="AB12cd"/></r>)"}}});
    platform::XmlDocument doc;
    doc.Parse(kLevel);
    std::optional<bool> ok;
    server->UploadLevel(doc, "EditorLevels000003.xml", [&](bool success) { ok = success; });
    // A registered player's request is posted within the call, so its fields can be read before
    // any step.
    EXPECT_EQ(Field("Upload", "ClientID"), "Linux:1.0.0");
    EXPECT_EQ(Field("Upload", "userID"), "u-secret-1");
    EXPECT_EQ(Field("Upload", "levelName"), "Bubbles");
    EXPECT_FALSE(Field("Upload", "levelID")) << "a first upload";
    EXPECT_EQ(RequestManager::Base64Decode(Field("Upload", "base64").value_or("")),
              doc.ToString({false, false}));
    Step(2);
    EXPECT_EQ(ok, true);
    EXPECT_EQ(levels->entries["EditorLevels000003.xml"].id, "AB12cd") << "the last result";
    EXPECT_TRUE(levels->entries["EditorLevels000003.xml"].uploaded);
    EXPECT_EQ(game->GetShareString(), "kelvarin://play.test.example/?AB12cd");

    // The entry now holds an id, which the second upload sends along. Field looks at the last
    // Upload, so this reads the new request and not the first.
    server->UploadLevel(doc, "EditorLevels000003.xml", [](bool) {});
    EXPECT_EQ(Field("Upload", "levelID"), "AB12cd") << "again: the server replaces its level";
}

TEST_F(RequestManagerTest, TheLogShowsRepliesWithTheUserIdMasked) {
    // The second reply writes the id with single quotes and spaces around the equals sign, a
    // spelling that a plain search for userID=" would miss.
    Answer({{"Register", {200, R"(<r><user userID="s3cr3t"/></r>)"}},
            {"GetLevel",
             {200, "<r><level base64=\"" + Payload() + R"(" name="A"/><user userID = 's3cr3t'/></r>)"}}});
    server->GetLevel("L1", [](const std::string&, const std::string&) {});
    // Nobody is registered, so the frames have to cover the registration and then the level
    // request.
    Step(4);
    EXPECT_TRUE(host.log.Contains("WWW ok"));
    EXPECT_TRUE(host.log.Contains("userID = '***'"));
    EXPECT_FALSE(host.log.Contains("s3cr3t"));
    // Masking touches the log text alone; the profile keeps the real id.
    EXPECT_EQ(profile->CloudPlayerID(), "s3cr3t");
}

TEST_F(RequestManagerTest, ReplyReadersTakeOnlyWhatTheyExpect) {
    // With a declaration in front the reader finds no level and leaves the text empty, although
    // the level element itself is well formed.
    EXPECT_EQ(Parse_GetLevel(R"(<?xml version="1.0"?><r><level base64="QQ==" name="A"/></r>)").level, "")
        << "a declaration before the root";
    // When an element is repeated the last one wins, for the level and its name alike.
    const LevelReply two =
        Parse_GetLevel(R"(<r><level base64="QQ==" name="A"/><level base64="Qg==" name="B"/></r>)");
    EXPECT_EQ(two.level, "Qg==");
    EXPECT_EQ(two.levelName, "B");
    EXPECT_FALSE(two.userID);
    EXPECT_FALSE(ReadUpload(R"(<r><result/></r>)"));
    EXPECT_FALSE(ReadUpload(R"(<r><result levelID=""/></r>)"));
    // The name comes from the player element; the user element beside it does not disturb it.
    EXPECT_EQ(ReadRename(R"(<r><user userID="u"/><player name="Ann"/></r>)").playerName, "Ann");

    EXPECT_EQ(RequestManager::Base64Encode(std::string("h\xc3\xa9!")), "aMOpIQ==");
    EXPECT_EQ(RequestManager::Base64Decode("aMOpIQ=="), "h\xc3\xa9!");
    // In turn: a length that is no multiple of 4, a space, stray bits, padding in the middle, text
    // after padding, and characters outside the alphabet. For the stray bits, "IQ==" is the byte
    // 0x21 with four zero bits left over, while R in place of Q sets one of them.
    for (const char* bad : {"aMOpIQ=", "aMOp IQ==", "aMOpIR==", "a=OpIQ==", "aMOpIQ=a", "****"}) {
        EXPECT_FALSE(RequestManager::Base64Decode(bad)) << bad;
    }

    // Only plain digits count: no sign, fraction, trailing letter or leading space. The last value
    // does not fit 32 bits and is refused, not cut down.
    for (const char* count : {"", "-1", "1.5", "12x", " 3", "99999999999"}) {
        EXPECT_FALSE(ReadCount(count)) << count;
    }
    // Leading zeros do not switch to octal, which would give 34.
    EXPECT_EQ(ReadCount("0042"), 42);
    // The kind of quote is kept, and an unquoted value is left as it is.
    EXPECT_EQ(MaskUserIds(R"(<a userID="x"/><b userID='yy'/>userID=z)"),
              R"(<a userID="***"/><b userID='***'/>userID=z)");
}

// Every request against every way the server can fail: the callbacks that promise to come come
// once, the others not at all; nothing is stored and no request is left waiting.
struct Fault {
    const char* name;
    // Status 0 means that no HTTP answer came at all; the third part then holds the transport's
    // message.
    Reply reply;
    bool leave = false;  ///< the player leaves before the reply
};

TEST_F(RequestManagerTest, NoFaultOfTheServerLeavesARequestWaitingOrChangesWhatIsStored) {
    const std::string broken = "<r><level base64=\"" + Payload("<tiles><tile") + "\" name=\"x\"/>";
    // Several faults carry a tempting userID or levelID. If a failed reply were read anyway,
    // "evil" or "X1" would show up in the profile or the own levels.
    const std::vector<Fault> faults = {
        {"connection refused", {0, "", "Failed to connect to 127.0.0.1 port 9: Connection refused"}},
        {"silence", {0, "", "the server was silent for 15 seconds"}},
        {"status 500", {500, "<r><user userID=\"evil\"/><result levelID=\"X1\"/></r>"}},
        {"null", {200, "null"}},
        {"empty", {200, ""}},
        {"broken XML", {200, "<r><result levelID=\"X1\"><user userID=\"evil\""}},
        {"bad base64", {200, R"(<r><level base64="!!!" name="x"/><base64 value="!!!"/></r>)"}},
        {"malformed level",
         {200, "<r><level base64=\"" + Payload("<tiles><tile x=\"1\"/></tiles>") +
                   "\" name=\"x\"/><base64 value=\"" + Payload("<tiles") + "\"/></r>"}},
        {"leaving the screen", {200, "<r><result levelID=\"X1\"/></r>"}, true},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        // An id is set in each round so that requests go out at once, without a registration, for
        // which no answer is given here.
        profile->SetCloudPlayerID("u-1");
        levels->entries = {{"EditorLevels000001.xml", {"Mine", "", false}}};
        levels->changes = 0;
        Answer({{"Upload", fault.reply},
                {"GetLevel", fault.reply},
                {"StartLevel", fault.reply},
                {"GetList", fault.reply},
                {"GetRandomLevel", fault.reply},
                {"LikeLevel", fault.reply},
                {"Rename", fault.reply}});
        // Cleared so that the check for ShowCloudLevels cannot be met by an earlier round.
        game->calls.clear();
        std::map<std::string, int> answered;
        std::vector<std::string> payloads;
        platform::XmlDocument doc;
        doc.Parse(kLevel);
        server->UploadLevel(doc, "EditorLevels000001.xml", [&](bool ok) {
            ++answered["Upload"];
            EXPECT_FALSE(ok);
        });
        // Level callbacks are collected and not counted, since some faults let the reply through
        // and others do not.
        const auto level = [&](const std::string&, const std::string& payload) {
            payloads.push_back(payload);
        };
        server->GetLevel("A", level);
        server->GetLevelAndAddToInbox("A", level);
        server->StartLevel("A", level);
        // A failed list still calls back, with a document that has no readable level in it.
        server->LoadList([&](const platform::XmlDocument& list) {
            ++answered["GetList"];
            for (const platform::XmlElement& segment : ListSegments(list)) {
                for (const platform::XmlElement& entry : segment.Children()) {
                    EXPECT_FALSE(ReadListedLevel(entry)) << "no level that a card could show";
                }
            }
        });
        server->GetRandomLevel([&](const platform::XmlDocument&, const std::string&, const std::string&) {
            ++answered["GetRandomLevel"];
        });
        server->LikeLevel("A", [&] {
            ++answered["LikeLevel"];
            // Checked inside the callback because the order matters: the screen must have been
            // asked for before the caller hears of the like.
            EXPECT_TRUE(game->Called("ShowCloudLevels")) << "the browser first";
        });
        server->Rename("Ann", [&] { ++answered["Rename"]; });
        if (fault.leave) {
            // Cancelled before any step, so no reply has been delivered yet. The upload's reply is
            // a good one here, and it must still change nothing.
            server->CancelAllRequests();
        }
        Step(3);

        EXPECT_FALSE(server->HasTasks()) << "a request still waits";
        EXPECT_EQ(server->PendingRandomLevels(), 0);
        // Reading a missing key gives 0, so a callback that never came counts as zero.
        EXPECT_EQ(answered["GetRandomLevel"], 0);
        const int always = fault.leave ? 0 : 1;
        for (const char* request : {"Upload", "GetList", "LikeLevel", "Rename"}) {
            EXPECT_EQ(answered[request], always) << request;
        }
        // Level replies that come through carry what the server sent; the callers read it.
        for (const std::string& payload : payloads) {
            EXPECT_FALSE(puzzle::LevelDocument::Parse(RequestManager::Base64Decode(payload).value_or("")))
                << "only junk reaches here";
        }
        // The counter also catches a write that leaves the same value behind, which comparing the
        // entry alone would miss.
        EXPECT_EQ(levels->changes, 0) << "the own levels are as they were";
        EXPECT_EQ(levels->entries["EditorLevels000001.xml"].id, "");
        EXPECT_EQ(profile->CloudPlayerID(), "u-1");
        EXPECT_EQ(game->GetShareString(), "");
    }
}

}  // namespace
}  // namespace online::test

namespace online::test {
namespace {

// The colons inside the https address survive, so a line splits at its first colon only, and a
// comment line is skipped even with a colon in it. The command line's server wins over the
// settings, and gets the closing slash it lacks, as request names are appended to the URL.
TEST(OnlineSettingsTest, TakesTheSettingsAndTheCommandLinesServer) {
    OnlineSettings::Configure(
        "# a comment: here\nserver: https://a.example/Kelvarin/\nlinkHost: l.example/\n", "");
    EXPECT_EQ(OnlineSettings::URL, "https://a.example/Kelvarin/");
    EXPECT_EQ(OnlineSettings::LinkHost, "l.example/");
    OnlineSettings::Configure("server: https://a.example/Kelvarin/\n", "http://127.0.0.1:4000/Kelvarin");
    EXPECT_EQ(OnlineSettings::URL, "http://127.0.0.1:4000/Kelvarin/");
}

}  // namespace
}  // namespace online::test
