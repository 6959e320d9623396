/*
 * Runs the game's online client against a real level server that runs on a thread of its own, with
 * a new database file for each test. The test thread steps frames until a reply has reached its
 * callback, so a request is always followed by a bounded wait before its result is read. The tests
 * follow levels through upload, fetch, play, like and listing, and compare what comes back with
 * what was sent. Setup has to bind the server before the client's address can point at it, and
 * teardown has to stop the server before its thread can be joined.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "host/common/curl_http.h"
#include "online/requests/replies.h"
#include "online_fixture.h"
#include "server.h"
#include "store.h"

namespace online::test {
namespace {

/// The game's client against the real level server on loopback, on a port of its own.
class RealServerTest : public ::testing::Test, public OnlineScene {
protected:
    void SetUp() override {
        // The process id keeps parallel test processes on separate files, and the counter does the
        // same for successive tests in one process. A leftover database would upset the counts of
        // plays and likes.
        db_ = std::filesystem::temp_directory_path() /
              ("kelvarin-online-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_) + ".db");
        std::string error;
        store_ = level_server::Store::Open(db_.string(), error);
        ASSERT_TRUE(store_) << error;
        server_ = std::make_unique<level_server::LevelServer>(*store_);
        // Port 0 lets the system pick a free port. The address is known only after this, which is
        // why the client's URL is set last.
        ASSERT_GT(server_->Bind("127.0.0.1", 0), 0);
        thread_ = std::thread([this] { server_->Run(); });
        // Requests now go out through curl instead of being answered by the responder that other
        // tests install.
        host.http.network = &curl_;
        Start();
        OnlineSettings::URL = server_->BaseUrl();
    }
    // The order matters: Stop lets Run return, join waits for that, and only then may the server
    // go. The store outlives the server built on it, and the file is removed once nothing has it
    // open.
    void TearDown() override {
        server_->Stop();
        thread_.join();
        server_.reset();
        store_.reset();
        std::filesystem::remove(db_);
    }
    /// Frames, with the real clock running, until `done` holds (at most ten seconds).
    bool Until(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asking once more counts a result that came with the very last step, after which the loop
        // ended on the clock.
        return done();
    }
    /// The level of that id as a card of the list shows it; none when it is not listed.
    std::optional<ListedLevel> Listed(const std::string& id) {
        std::optional<platform::XmlDocument> list;
        // The list is written out and parsed again to get a copy of our own, since it is read
        // after the callback has returned.
        server->LoadList([&](const platform::XmlDocument& doc) { list.emplace().Parse(doc.ToString()); });
        // An ASSERT cannot be used in a function that returns a value, so a timeout is recorded
        // here and the empty list is handled below.
        EXPECT_TRUE(Until([&] { return list.has_value(); }));
        if (!list) {
            return std::nullopt;
        }
        for (const platform::XmlElement& segment : ListSegments(*list)) {
            for (const platform::XmlElement& level : segment.Children()) {
                if (auto card = ReadListedLevel(level); card && card->id == id) {
                    return card;
                }
            }
        }
        return std::nullopt;
    }

    static inline int counter_ = 0;
    std::filesystem::path db_;
    std::unique_ptr<level_server::Store> store_;
    std::unique_ptr<level_server::LevelServer> server_;
    std::thread thread_;
    host::CurlHttp curl_;
};

TEST_F(RealServerTest, APlayerUploadsAndAnotherFindsPlaysAndLikesTheLevel) {
    // The first player names themselves and uploads.
    bool renamed = false;
    // No id is stored yet, so this first request also registers the player; the id checked below
    // comes from that.
    server->Rename("Ann", [&] { renamed = true; });
    ASSERT_TRUE(Until([&] { return renamed; }));
    const std::optional<std::string> ann = profile->CloudPlayerID();
    ASSERT_TRUE(ann && !ann->empty());
    EXPECT_EQ(profile->CloudPlayerName(), "Ann");

    levels->entries["EditorLevels000001.xml"] = {"Bubble bath", "", false};
    platform::XmlDocument doc;
    doc.Parse(kLevel);
    // Empty means no answer yet, which keeps a refused upload (false) apart from one that is still
    // on its way.
    std::optional<bool> uploaded;
    server->UploadLevel(doc, "EditorLevels000001.xml", [&](bool ok) { uploaded = ok; });
    ASSERT_TRUE(Until([&] { return uploaded.has_value(); }));
    ASSERT_EQ(uploaded, true);
    const std::string id = levels->entries["EditorLevels000001.xml"].id;
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(game->GetShareString(), "kelvarin://play.test.example/?" + id);

    // The second player (a new registration) opens the link, plays and likes it.
    profile->SetCloudPlayerID(std::nullopt);
    // With the id cleared, the next request registers again and gets a different id, as checked
    // below.
    std::string name, payload;
    server->GetLevelAndAddToInbox(id, [&](const std::string& n, const std::string& p) {
        name = n;
        payload = p;
    });
    ASSERT_TRUE(Until([&] { return !payload.empty(); }));
    EXPECT_NE(profile->CloudPlayerID(), ann);
    EXPECT_EQ(name, "Bubble bath");
    // Parsed documents are compared, not text, because the upload writes the XML anew and its
    // layout may differ from kLevel.
    EXPECT_EQ(puzzle::LevelDocument::Parse(RequestManager::Base64Decode(payload).value_or("")).document,
              puzzle::LevelDocument::Parse(kLevel).document);
    bool started = false, liked = false;
    server->StartLevel(id, [&](const std::string&, const std::string&) { started = true; });
    server->LikeLevel(id, [&] { liked = true; });
    // Both replies must be in before the list is asked for, or the card could still show the old
    // counts.
    ASSERT_TRUE(Until([&] { return started && liked; }));

    const std::optional<ListedLevel> card = Listed(id);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->creatorName, "Ann");
    // The inbox fetch above must not count as a play, or this would read 2.
    EXPECT_EQ(card->plays, 1);
    EXPECT_EQ(card->likes, 1);

    // A random level always comes from a fresh database (it has levels of our own).
    std::string randomId;
    server->GetRandomLevel(
        [&](const platform::XmlDocument&, const std::string&, const std::string& i) { randomId = i; });
    EXPECT_TRUE(Until([&] { return !randomId.empty(); }));

    // An unknown level answers "null": nobody is called back.
    bool called = false;
    server->GetLevel("ZZZZZZZZZZ", [&](const std::string&, const std::string&) { called = true; });
    Step(30);
    // That nobody was called proves something only once no task is left that could still call.
    EXPECT_TRUE(Until([&] { return !server->HasTasks(); }));
    EXPECT_FALSE(called);
}

TEST_F(RealServerTest, AFullBoardWithALongSolutionMakesTheWholeTrip) {
    std::string text = "<tiles><valid valid=\"true\" allDustCleared=\"true\" /><steps>";
    // Even moves go East from x = 0 and odd ones West from x = 6, so neighbouring steps always
    // differ and a lost or swapped one shows in the comparison.
    for (int k = 0; k < 200; ++k) {
        text += "<steps color=\"0\" x=\"" + std::to_string(k % 2 == 0 ? 0 : 6) + "\" y=\"0\" direction=\"" +
                (k % 2 == 0 ? "East" : "West") + "\" />";
    }
    text += "</steps>";
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 7; ++x) {
            const bool soap = x == 0 && y == 0;
            const bool target = x == 6 && y == 8;
            text += "<tile x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" " +
                    (soap     ? "color=\"0\" type=\"Soap\""
                     : target ? "color=\"0\" type=\"Target\""
                              : "type=\"Dust\"") +
                    " />";
        }
    }
    text += "</tiles>";
    const puzzle::LevelDocument::Parsed level = puzzle::LevelDocument::Parse(text);
    ASSERT_TRUE(level) << level.error;
    // 7 columns by 9 rows give 63 tiles, with no cell left empty.
    ASSERT_EQ(level.document->tiles.size(), 63u);

    levels->entries["EditorLevels000002.xml"] = {"Full house", "", false};
    platform::XmlDocument doc;
    ASSERT_TRUE(doc.Parse(text));
    std::optional<bool> uploaded;
    server->UploadLevel(doc, "EditorLevels000002.xml", [&](bool ok) { uploaded = ok; });
    ASSERT_TRUE(Until([&] { return uploaded.has_value(); }));
    ASSERT_EQ(uploaded, true);
    const std::string id = levels->entries["EditorLevels000002.xml"].id;

    std::string payload;
    server->GetLevel(id, [&](const std::string&, const std::string& p) { payload = p; });
    ASSERT_TRUE(Until([&] { return !payload.empty(); }));
    const puzzle::LevelDocument::Parsed back =
        puzzle::LevelDocument::Parse(RequestManager::Base64Decode(payload).value_or(""));
    ASSERT_TRUE(back) << back.error;
    EXPECT_EQ(*back.document, *level.document) << "every tile and all 200 moves";
    const std::optional<ListedLevel> card = Listed(id);
    ASSERT_TRUE(card) << "a card shows it";
    // The list carries the whole level, moves included, and not just a name and counts.
    EXPECT_EQ(card->document, *level.document);
}

}  // namespace
}  // namespace online::test
