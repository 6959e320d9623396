/*
 * Tests a level-sharing server over HTTP and, where a reply alone is not enough, by looking
 * straight into its store. The fixture runs the server on its own thread over a fresh database;
 * requests go out as form posts through Post, which adds the ClientID, and the XML replies are
 * taken apart by Register, Upload and GetList. Test and server share the one store_, so a reply
 * can be compared with what was stored. Further tests cover Base64 and form parsing alone, a store
 * with a fixed random source and, if KEL_LEVEL_SERVER_PROGRAM is defined, the real program as a
 * child process.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "base64.h"
#include "form.h"
#include "platform/xml/xml.h"
#include "puzzle/level/level_document.h"
#include "server.h"
#include "store.h"

namespace level_server {
namespace {

namespace fs = std::filesystem;

// Status 0 with an empty body means that no HTTP response came back at all, so it can't be
// mistaken for a refusal such as 400.
struct Answer {
    int status = 0;
    std::string body;
};

/// A database in a folder of its own, removed afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "level-server-XXXXXX").string();
        // mkdtemp writes the chosen name over the XXXXXX in the buffer it is given, so the pattern
        // has to be a writable string of our own.
        path_ = mkdtemp(pattern.data());
    }
    // Removing the whole folder also takes along any file the database engine leaves beside
    // levels.db.
    ~TempDir() { fs::remove_all(path_); }
    std::string Db() const { return (path_ / "levels.db").string(); }

private:
    fs::path path_;
};

// Sends one form post with a client of its own. The fields are copied so that ClientID can be
// added; a request without it is refused with 400, so a test of that case has to go around this
// function.
Answer Post(int port, const std::string& request, const httplib::Params& fields) {
    httplib::Client client("127.0.0.1", port);
    httplib::Params form = fields;
    form.emplace("ClientID", "Linux:1.0.0");
    const httplib::Result r = client.Post("/Kelvarin/" + request, form);
    return r ? Answer{r->status, r->body} : Answer{};
}

/// The server in this process, on a free loopback port.
class LevelServerTest : public testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override { Stop(); }

    // The order matters: the server is built on the open store, and the port has to be known
    // before the test sends anything. A failed ASSERT only leaves this function, but gtest then
    // skips the test body and still calls TearDown.
    void Start() {
        std::string error;
        store_ = Store::Open(dir_.Db(), error);
        ASSERT_TRUE(store_) << error;
        server_ = std::make_unique<LevelServer>(*store_);
        // Port 0 lets the system pick a free port, so test runs side by side don't collide; Bind
        // returns the port that was picked.
        port_ = server_->Bind("127.0.0.1", 0);
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_->Run(); });
    }
    // Stops the server, waits for its thread, and only then destroys the server and after it the
    // store. Destroying a std::thread that is still joinable would end the whole test program.
    void Stop() {
        // When the store did not open there is neither a server nor a thread, and joining an empty
        // thread would throw.
        if (server_) {
            server_->Stop();
            thread_.join();
        }
        server_.reset();
        store_.reset();
    }

    Answer Ask(const std::string& request, const httplib::Params& fields = {}) {
        return Post(port_, request, fields);
    }
    // Registers a new player and returns the user id from the reply, or an empty string if the
    // reply has none. The check is an EXPECT because gtest's ASSERT macros can't be used in a
    // function that returns a value.
    std::string Register() {
        platform::XmlDocument doc;
        EXPECT_TRUE(doc.Parse(Ask("Register").body));
        return doc.Root().FirstChild("user").AttributeOr("userID", "");
    }
    /// Uploads a level; answers the level id, empty when refused.
    std::string Upload(const std::string& user, const std::string& document, const std::string& name = "bath",
                       const std::string& levelId = {}) {
        httplib::Params fields{{"base64", Base64Encode(document)}, {"levelName", name}};
        // An empty user or level id leaves the field out of the form altogether, which is a
        // different request from one that sends the field blank.
        if (!user.empty()) {
            fields.emplace("userID", user);
        }
        if (!levelId.empty()) {
            fields.emplace("levelID", levelId);
        }
        const Answer a = Ask("Upload", fields);
        platform::XmlDocument doc;
        // A refusal is folded into the empty result, so a test that needs the exact status calls
        // Ask instead.
        if (a.status != 200 || !doc.Parse(a.body)) {
            return {};
        }
        return doc.Root().FirstChild("result").AttributeOr("levelID", "");
    }
    /// The list as segment title -> level elements, in order; "" for the whole reply's text.
    struct List {
        std::string text;
        // Kept beside the map because the map sorts its keys, which would lose the order of the
        // segments in the reply.
        std::vector<std::string> titles;
        std::map<std::string, std::vector<std::map<std::string, std::string>>> segments;
    };
    // Fetches the list as the given player, or without a userID field when the argument is empty,
    // and turns each level's XML attributes into a map.
    List GetList(const std::string& user = {}) {
        List list;
        const Answer a = Ask("GetList", user.empty() ? httplib::Params{} : httplib::Params{{"userID", user}});
        EXPECT_EQ(a.status, 200);
        list.text = a.body;
        platform::XmlDocument doc;
        EXPECT_TRUE(doc.Parse(a.body)) << a.body;
        for (const platform::XmlElement& s : doc.Root().Children()) {
            const std::string title = s.AttributeOr("name", "");
            list.titles.push_back(title);
            for (const platform::XmlElement& level : s.Children()) {
                std::map<std::string, std::string> attributes;
                for (auto& [k, v] : level.Attributes()) {
                    attributes[k] = v;
                }
                // The map entry comes into being with its first level. A segment sent without
                // levels would therefore show up in titles but not in segments, and at() would
                // throw for it.
                list.segments[title].push_back(attributes);
            }
        }
        return list;
    }

    // Declared first and so destroyed last: the folder is removed after the members that use the
    // database in it.
    TempDir dir_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<LevelServer> server_;
    std::thread thread_;
    int port_ = 0;
};

// One soap at x=1, a target at x=3 and a wall at x=4, all in row 1, with a single recorded step
// East. The tests compare this text byte for byte with what the server hands back, so it goes in
// and out as plain text and is never rebuilt from a parsed level.
constexpr const char* kLevel =
    "<tiles><valid valid=\"true\" allDustCleared=\"true\"/><steps><steps color=\"0\" x=\"1\" y=\"1\" "
    "direction=\"East\"/></steps><tile x=\"1\" y=\"1\" color=\"0\" type=\"Soap\"/><tile x=\"3\" y=\"1\" "
    "color=\"0\" type=\"Target\"/><tile x=\"4\" y=\"1\" color=\"-1\" type=\"ColorWall\"/></tiles>";

TEST(Base64Test, EncodesAndRefusesAnythingButTheStandardForm) {
    // The lengths from 0 to 3 bytes cover both kinds of padding and none. The last pair reaches
    // the two symbols outside letters and digits: FB FF splits into the six-bit groups 62, 63 and
    // 60, which are '+', '/' and '8'.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="}};
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64Encode(bytes), text);
        EXPECT_EQ(Base64Decode(text), bytes);
    }
    // Missing or short padding, a line break, padding in the middle, the URL alphabet's '-' and a
    // space are all refused. "Zh==" is subtler: 'h' is 33, binary 100001, and its low four bits
    // belong to no byte, so they must be zero as in "Zg==". Otherwise two texts would decode to
    // the same bytes.
    for (const char* bad : {"Zg", "Zg=", "Zm9v\n", "Zh==", "Z===", "Zg==Zg==", "Zm-v", "Zm9v YQ=="}) {
        EXPECT_FALSE(Base64Decode(bad)) << bad;
    }
}

TEST(FormTest, DecodesFieldsAndRefusesAmbiguousBodies) {
    // Covers '+' as a space, an escaped plus sign, hex digits in either case, an empty value, an
    // empty piece between two '&' that is skipped, and a two-byte UTF-8 letter.
    const std::optional<Form> form = ParseForm("a=1+2&b=%2B%2f&c=&&d=%C3%A9");
    ASSERT_TRUE(form);
    EXPECT_EQ(*form, (Form{{"a", "1 2"}, {"b", "+/"}, {"c", ""}, {"d", "\xC3\xA9"}}));
    // In order: a repeated field, a field without '=', an escape cut short, an escape that isn't
    // hex, and a field without a name.
    for (const char* bad : {"a=1&a=2", "a", "a=%4", "a=%zz", "=1"}) {
        EXPECT_FALSE(ParseForm(bad)) << bad;
    }
}

// All 12 seeds fit into "Recent", while "Top 10" stops at 10. Without a user there is no "My
// levels" or "Inbox" segment.
TEST_F(LevelServerTest, ANewDatabaseListsTheSeedLevelsCreditedToUs) {
    const List list = GetList();
    EXPECT_EQ(list.titles, (std::vector<std::string>{"Top 10", "Recent"})) << "empty segments are left out";
    EXPECT_EQ(list.segments.at("Top 10").size(), 10u);
    ASSERT_EQ(list.segments.at("Recent").size(), 12u);
    for (const auto& level : list.segments.at("Recent")) {
        EXPECT_EQ(level.at("creatorName"), "Kelvarin");
        EXPECT_EQ(level.at("NumberOfPlays"), "0");
        EXPECT_EQ(level.at("NumberOfLikes"), "0");
        const std::optional<std::string> text = Base64Decode(level.at("base64"));
        ASSERT_TRUE(text);
        EXPECT_TRUE(puzzle::LevelDocument::Parse(*text)) << level.at("levelName");
    }
}

TEST_F(LevelServerTest, AnUploadIsReadBackByEveryRequestThatShowsLevels) {
    const std::string user = Register();
    ASSERT_EQ(user.size(), 32u);
    EXPECT_NE(user, Register()) << "every registration is a new player";
    const Answer renamed = Ask("Rename", {{"userID", user}, {"playerName", "Élodie"}});
    EXPECT_EQ(renamed.body, "<rename><user userID=\"" + user + "\" /><player name=\"Élodie\" /></rename>");
    const std::string id = Upload(user, kLevel, "Red & Ready");
    ASSERT_FALSE(id.empty());

    // The level comes back as the same Base64 that was sent, and the '&' in its name is escaped
    // for XML.
    const std::string expected =
        "<levels><level base64=\"" + Base64Encode(kLevel) + "\" name=\"Red &amp; Ready\" /></levels>";
    EXPECT_EQ(Ask("GetLevel", {{"LevelID", id}}).body, expected);
    // StartLevel answers just like GetLevel but also counts as a play. That is why the list below
    // shows one play after both requests, and why this level leads the top list.
    EXPECT_EQ(Ask("StartLevel", {{"LevelID", id}, {"userID", user}}).body, expected);
    // An id that is well formed but unknown gets the bare word null instead of XML.
    EXPECT_EQ(Ask("GetLevel", {{"LevelID", "zzzzzzzzzz"}}).body, "null");
    EXPECT_EQ(Ask("StartLevel", {{"LevelID", "zzzzzzzzzz"}}).body, "null");

    const List list = GetList(user);
    EXPECT_EQ(list.titles, (std::vector<std::string>{"My levels", "Top 10", "Recent"}));
    const auto& mine = list.segments.at("My levels");
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0], (std::map<std::string, std::string>{{"levelName", "Red & Ready"},
                                                           {"creatorName", "Élodie"},
                                                           {"id", id},
                                                           {"NumberOfPlays", "1"},
                                                           {"NumberOfLikes", "0"},
                                                           {"base64", Base64Encode(kLevel)}}));
    EXPECT_EQ(list.segments.at("Recent")[0].at("id"), id) << "newest first";
    EXPECT_EQ(list.segments.at("Top 10")[0].at("id"), id) << "one play puts it over the unplayed seeds";
    // The search runs over the list fetched with this very id, the reply most likely to repeat it.
    EXPECT_EQ(list.text.find(user), std::string::npos) << "a player's id is their secret";

    // The pick may be a seed or the upload, so the reply is checked against the store's entry for
    // the id it names, not against a fixed level.
    platform::XmlDocument random;
    ASSERT_TRUE(random.Parse(Ask("GetRandomLevel", {{"userID", user}}).body));
    const std::string name = random.Root().FirstChild("name").AttributeOr("value", "");
    const std::string randomId = random.Root().FirstChild("id").AttributeOr("value", "");
    const std::optional<std::string> text =
        Base64Decode(random.Root().FirstChild("base64").AttributeOr("value", ""));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, store_->Level(randomId)->document);
    EXPECT_EQ(name, store_->Level(randomId)->name);
}

TEST_F(LevelServerTest, BadRequestsAreRefusedAndChangeNothing) {
    const std::string user = Register();
    const std::string other = Register();
    const std::string id = Upload(user, kLevel);
    ASSERT_FALSE(id.empty());
    const std::string good = Base64Encode(kLevel);
    // One refused request: what is wrong with it, for the failure message, then the request, its
    // fields and the status expected.
    struct Case {
        const char* what;
        const char* request;
        httplib::Params fields;
        int status;
    };
    // The statuses follow a pattern: 400 for a field that is missing or malformed, 403 for a
    // player who may not do this, including a like sent without a player, and 404 for a level or
    // request that doesn't exist. A new row should break a single thing, or it won't show which
    // check refused it.
    const Case cases[] = {
        {"no level", "Upload", {{"userID", user}, {"levelName", "a"}}, 400},
        {"no name", "Upload", {{"userID", user}, {"base64", good}}, 400},
        {"blank name", "Upload", {{"userID", user}, {"base64", good}, {"levelName", "  "}}, 400},
        {"name with a line break",
         "Upload",
         {{"userID", user}, {"base64", good}, {"levelName", "a\nb"}},
         400},
        {"name too long",
         "Upload",
         {{"userID", user}, {"base64", good}, {"levelName", std::string(41, 'a')}},
         400},
        {"not base64", "Upload", {{"userID", user}, {"base64", "PHRpbGVz!"}, {"levelName", "a"}}, 400},
        {"base64 with line breaks",
         "Upload",
         {{"userID", user}, {"base64", good.substr(0, 8) + "\n" + good.substr(8)}, {"levelName", "a"}},
         400},
        {"not XML",
         "Upload",
         {{"userID", user}, {"base64", Base64Encode("<tiles>")}, {"levelName", "a"}},
         400},
        {"a tile without x",
         "Upload",
         {{"userID", user},
          {"base64", Base64Encode("<tiles><tile y=\"1\" type=\"Dust\"/></tiles>")},
          {"levelName", "a"}},
         400},
        {"not UTF-8",
         "Upload",
         {{"userID", user}, {"base64", Base64Encode("<tiles>\xff</tiles>")}, {"levelName", "a"}},
         400},
        {"a malformed level id",
         "Upload",
         {{"userID", user}, {"base64", good}, {"levelName", "a"}, {"levelID", "1 OR 1"}},
         400},
        {"another's level",
         "Upload",
         {{"userID", other}, {"base64", good}, {"levelName", "a"}, {"levelID", id}},
         403},
        {"another's level, no id", "Upload", {{"base64", good}, {"levelName", "a"}, {"levelID", id}}, 403},
        {"a malformed user id", "GetList", {{"userID", "' OR ''='"}}, 400},
        {"no level id", "GetLevel", {}, 400},
        {"an odd inbox flag", "GetLevel", {{"userID", user}, {"LevelID", id}, {"AddToInbox", "yes"}}, 400},
        {"a malformed level id", "StartLevel", {{"LevelID", "x'; DROP TABLE levels; --"}}, 400},
        {"a like without a player", "LikeLevel", {{"LevelID", id}}, 403},
        {"a like of no level", "LikeLevel", {{"userID", user}, {"LevelID", "zzzzzzzzzz"}}, 404},
        {"no name", "Rename", {{"userID", user}}, 400},
        {"an empty name", "Rename", {{"userID", user}, {"playerName", ""}}, 400},
        {"no such request", "DeleteLevel", {{"userID", user}, {"LevelID", id}}, 404},
    };
    // Taken after the one good upload. Comparing the whole reply text later covers names, order,
    // plays and likes in one go.
    const std::string before = GetList(user).text;
    for (const Case& c : cases) {
        EXPECT_EQ(Ask(c.request, c.fields).status, c.status) << c.request << ": " << c.what;
    }
    EXPECT_EQ(GetList(user).text, before);
    // A level made for the other player would add a "My levels" segment, which the list fetched
    // without a user never has.
    EXPECT_EQ(GetList(other).text, GetList().text) << "the refused upload made no level for the other player";

    // These requests bypass Post, which would add a ClientID, and the raw bodies make it possible
    // to send the field twice or not at all.
    httplib::Client client("127.0.0.1", port_);
    EXPECT_EQ(client.Post("/Kelvarin/GetList", "ClientID=a&ClientID=b", "application/x-www-form-urlencoded")
                  ->status,
              400);
    EXPECT_EQ(client.Post("/Kelvarin/GetList", "", "application/x-www-form-urlencoded")->status, 400)
        << "no ClientID";
    EXPECT_EQ(client.Get("/Kelvarin/GetList")->status, 404) << "requests are posted";
}

TEST(LevelStoreTest, AGivenRandomSourceRepeatsItsIdsAndItsRandomLevels) {
    // A counter in place of randomness: two stores fed alike must answer alike.
    auto counting = [] {
        // Each call to counting() returns a source with its own n, so both stores start from the
        // same point. The byte wraps at 256: 37, 74, 111, 148, 185, 222, then 259 - 256 = 3.
        return [n = uint8_t(0)](uint8_t* into, size_t count) mutable {
            for (size_t i = 0; i < count; ++i) {
                into[i] = n += 37;
            }
        };
    };
    std::string error;
    auto a = Store::Open(":memory:", error, counting());
    auto b = Store::Open(":memory:", error, counting());
    ASSERT_TRUE(a && b) << error;
    // The new user id is drawn from the source too, so equal ids show that both stores have used
    // it alike up to here.
    EXPECT_EQ(a->AddUser(), b->AddUser());
    std::set<std::string> picked;
    for (int i = 0; i < 20; ++i) {
        const auto fromA = a->RandomLevel();
        const auto fromB = b->RandomLevel();
        ASSERT_TRUE(fromA && fromB);
        EXPECT_EQ(fromA->id, fromB->id);
        picked.insert(fromA->id);
    }
    // Without this, a store that returned the same level each time would pass the loop above.
    EXPECT_GT(picked.size(), 1u) << "the pick follows the source";
}

TEST_F(LevelServerTest, OnlyTheUploaderReplacesALevel) {
    const std::string user = Register();
    const std::string id = Upload(user, kLevel, "first");
    const std::string second = "<tiles><tile x=\"2\" y=\"2\" type=\"Dust\"/></tiles>";
    // The refusal is checked twice: the reply carries no id, and the store still holds the first
    // document and name.
    EXPECT_TRUE(Upload(Register(), second, "stolen", id).empty());
    EXPECT_EQ(store_->Level(id)->document, kLevel);
    EXPECT_EQ(store_->Level(id)->name, "first");

    // Replacing keeps the level id, so an id that was passed on leads to the new content.
    EXPECT_EQ(Upload(user, second, "second", id), id);
    EXPECT_EQ(store_->Level(id)->document, second);
    EXPECT_EQ(store_->Level(id)->name, "second");
    // One entry, not two: the second upload took the place of the first.
    EXPECT_EQ(GetList(user).segments.at("My levels").size(), 1u);
}

TEST_F(LevelServerTest, APlayersLikeCountsOnce) {
    const std::string id = Upload(Register(), kLevel);
    const std::string fan = Register();
    for (int i = 0; i < 3; ++i) {
        // A repeated like is answered with 200 as well; it just isn't counted again, as the store
        // shows below.
        EXPECT_EQ(Ask("LikeLevel", {{"userID", fan}, {"LevelID", id}}).status, 200);
    }
    EXPECT_EQ(store_->Level(id)->likes, 1);
    EXPECT_EQ(Ask("LikeLevel", {{"userID", Register()}, {"LevelID", id}}).status, 200);
    EXPECT_EQ(store_->Level(id)->likes, 2);
    // Nobody has played this level or the seeds, so its two likes alone put it on top.
    EXPECT_EQ(GetList().segments.at("Top 10")[0].at("NumberOfLikes"), "2");
}

TEST_F(LevelServerTest, ListsAreBoundedAndTheInboxIsThePlayersOwn) {
    const std::string user = Register();
    std::vector<std::string> ids;
    // With the 12 seeds this makes 37 levels, more than any of the segments may show.
    for (int i = 0; i < 25; ++i) {
        ids.push_back(Upload(user, kLevel, "level " + std::to_string(i)));
        ASSERT_FALSE(ids.back().empty());
    }
    const std::string reader = Register();
    // The reader takes in level 3, then 7, then 3 again, which moves 3 back to the front without a
    // second entry. Level 9 is fetched with the flag set to false and must stay out.
    ASSERT_EQ(Ask("GetLevel", {{"userID", reader}, {"LevelID", ids[3]}, {"AddToInbox", "true"}}).status, 200);
    ASSERT_EQ(Ask("GetLevel", {{"userID", reader}, {"LevelID", ids[7]}, {"AddToInbox", "true"}}).status, 200);
    ASSERT_EQ(Ask("GetLevel", {{"userID", reader}, {"LevelID", ids[3]}, {"AddToInbox", "true"}}).status, 200);
    ASSERT_EQ(Ask("GetLevel", {{"userID", reader}, {"LevelID", ids[9]}, {"AddToInbox", "false"}}).status,
              200);

    const List mine = GetList(user);
    EXPECT_EQ(mine.titles, (std::vector<std::string>{"My levels", "Top 10", "Recent"}));
    // Of the 25 uploads the list keeps the newest 20, so it begins with the last one, ids[24].
    EXPECT_EQ(mine.segments.at("My levels").size(), 20u);
    EXPECT_EQ(mine.segments.at("My levels")[0].at("id"), ids[24]);
    EXPECT_EQ(mine.segments.at("Top 10").size(), 10u);
    EXPECT_EQ(mine.segments.at("Recent").size(), 20u);

    const List theirs = GetList(reader);
    EXPECT_EQ(theirs.titles, (std::vector<std::string>{"Inbox", "Top 10", "Recent"}));
    const auto& inbox = theirs.segments.at("Inbox");
    ASSERT_EQ(inbox.size(), 2u);
    EXPECT_EQ(inbox[0].at("id"), ids[3]) << "the latest shared level comes first, once";
    EXPECT_EQ(inbox[1].at("id"), ids[7]);
}

TEST_F(LevelServerTest, APlayerFromAnEarlierDatabaseBrowsesPlaysAndUploads) {
    // Has the right form, 32 hex digits, but was never handed out by this database. Such an id is
    // accepted, unlike a malformed one, which gets 400.
    const std::string stranger = "0123456789abcdef0123456789abcdef";
    const List list = GetList(stranger);
    EXPECT_EQ(list.titles, (std::vector<std::string>{"Top 10", "Recent"}));
    const std::string seed = list.segments.at("Recent")[0].at("id");
    EXPECT_EQ(Ask("StartLevel", {{"userID", stranger}, {"LevelID", seed}}).status, 200);
    // The level id they hold is unknown here too: the upload makes a new level.
    const std::string id = Upload(stranger, kLevel, "old level", "abcdefghjk");
    ASSERT_FALSE(id.empty());
    EXPECT_NE(id, "abcdefghjk");
    // Getting the same id back proves ownership: the upload before it stored the level under the
    // stranger's id, and nobody else may replace it.
    EXPECT_EQ(Upload(stranger, kLevel, "old level again", id), id) << "and from now on it is theirs";
    EXPECT_FALSE(Upload("", kLevel, "no registration").empty()) << "a failed registration still uploads";
}

// Sends a large document through the form post, the store, the XML reply and back, to show that
// nothing on the way cuts or alters it.
TEST_F(LevelServerTest, AFullBoardWithA200MoveSolutionMakesTheRoundTrip) {
    puzzle::LevelDocument level;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 7; ++x) {
            puzzle::LevelTile t;
            t.x = x;
            t.y = y;
            // A checkerboard over all 9 x 7 = 63 cells: (0,0) is a wall, (1,0) is dust, (0,1) is
            // dust again.
            t.type = (x + y) % 2 ? puzzle::TileType::Dust : puzzle::TileType::ColorWall;
            t.color = -1;
            level.tiles.push_back(t);
        }
    }
    puzzle::ValidationData record;
    record.finished = true;
    for (int i = 0; i < 200; ++i) {
        // The steps need not be playable, since uploading doesn't replay them. Different moduli
        // vary the fields from step to step: step 199 is x 3, y 1, color 4 and direction 3.
        record.AddStep(i % 7, i % 9, i % 5, static_cast<puzzle::Direction>(i % 4));
    }
    level.solution = record;
    const std::string text = level.ToText(false);
    // Guards the test's own purpose: if the text format became shorter, the upload might no longer
    // be large. Base64 turns 3 bytes into 4 characters, so the text itself is over 12288 bytes.
    ASSERT_GT(Base64Encode(text).size(), 8192u * 2);

    const std::string user = Register();
    const std::string id = Upload(user, text, "big bath");
    ASSERT_FALSE(id.empty());
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.Parse(Ask("GetLevel", {{"LevelID", id}}).body));
    const std::optional<std::string> back =
        Base64Decode(doc.Root().FirstChild("level").AttributeOr("base64", ""));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, text);
    const puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(*back, false);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed.document->solution->steps.size(), 200u);
    // The list carries whole documents as well, so the large level has to survive there too.
    EXPECT_EQ(Base64Decode(GetList(user).segments.at("My levels")[0].at("base64")), text);
}

#ifdef KEL_LEVEL_SERVER_PROGRAM

/// The program as a child process; its first line is the base URL.
struct Child {
    pid_t pid = -1;
    std::string firstLine;
    // The raw value from waitpid, to be read with WIFEXITED, WIFSIGNALED and their companions, not
    // as an exit code.
    int status = -1;

    // Starts the program with its standard output on a pipe and returns once the first line or the
    // end of the output has been read. Waiting for the line that names the port means that a test
    // can send requests straight away.
    static Child Start(const std::vector<std::string>& args) {
        Child child;
        int out[2];
        if (pipe(out) != 0) {
            return child;
        }
        child.pid = fork();
        if (child.pid == 0) {
            // Standard output becomes the pipe's write end; after that the two original
            // descriptors are no longer needed in the child.
            dup2(out[1], 1);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv{const_cast<char*>(KEL_LEVEL_SERVER_PROGRAM)};
            for (const std::string& a : args) {
                argv.push_back(const_cast<char*>(a.c_str()));
            }
            // execv finds the end of the arguments by this null pointer. The other pointers refer
            // to strings in args, which stay alive until the call.
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only if execv failed. _exit leaves without running the exit handlers or
            // flushing the buffers copied from the test process, and 127 differs from the 0 and 2
            // that the tests expect.
            _exit(127);
        }
        // The parent has to give up its copy of the write end. Otherwise the read below would
        // never see the end of the output when the program exits without a line, and the test
        // would hang.
        close(out[1]);
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n') {
            child.firstLine += c;
        }
        close(out[0]);
        return child;
    }
    int Port() const {
        const size_t colon = firstLine.rfind(':');
        return colon == std::string::npos ? -1 : std::atoi(firstLine.c_str() + colon + 1);
    }
    /// Sends a signal to this child, by its id, and reaps it.
    void End(int signal) {
        kill(pid, signal);
        waitpid(pid, &status, 0);
    }
};

TEST(LevelServerProgramTest, AnAcknowledgedUploadSurvivesAKill) {
    TempDir dir;
    Child first = Child::Start({"--port", "0", "--db", dir.Db()});
    ASSERT_TRUE(first.firstLine.starts_with("http://127.0.0.1:")) << first.firstLine;
    EXPECT_TRUE(first.firstLine.ends_with("/Kelvarin/"));
    const Answer upload =
        Post(first.Port(), "Upload", {{"base64", Base64Encode(kLevel)}, {"levelName", "kept"}});
    // The child is ended before the upload is checked, so a failed upload can't leave it running.
    // SIGKILL can't be caught, so whatever the second process finds was already in the database
    // when the reply was sent.
    first.End(SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(first.status) && WTERMSIG(first.status) == SIGKILL)
        << "killed while it ran, with no chance to close the database";
    ASSERT_EQ(upload.status, 200);
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.Parse(upload.body));
    const std::string id = doc.Root().FirstChild("result").AttributeOr("levelID", "");

    // A new process on the same database file; only the file links it to the first one.
    Child second = Child::Start({"--port", "0", "--db", dir.Db()});
    EXPECT_EQ(Post(second.Port(), "GetLevel", {{"LevelID", id}}).body,
              "<levels><level base64=\"" + Base64Encode(kLevel) + "\" name=\"kept\" /></levels>");
    second.End(SIGTERM);
    EXPECT_TRUE(WIFEXITED(second.status) && WEXITSTATUS(second.status) == 0) << "SIGTERM stops it in order";
}

TEST(LevelServerProgramTest, BadUsageExitsWithTwo) {
    // No arguments, no database, no port, a port above 65535, and an unknown option.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {}, {"--port", "0"}, {"--db", "x.db"}, {"--port", "70000", "--db", "x.db"}, {"--bogus"}}) {
        Child child = Child::Start(args);
        // No signal is sent here: the program has to exit by itself, or this call waits for ever.
        waitpid(child.pid, &child.status, 0);
        EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 2);
    }
    Child help = Child::Start({"--help"});
    waitpid(help.pid, &help.status, 0);
    // Help that was asked for goes to standard output and counts as success, unlike the bad usage
    // above.
    EXPECT_TRUE(help.firstLine.starts_with("usage: level-server"));
    EXPECT_EQ(WEXITSTATUS(help.status), 0);
}

#endif

}  // namespace
}  // namespace level_server
