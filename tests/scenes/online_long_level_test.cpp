#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "host/common/curl_http.h"
#include "online/browser/cloud_play.h"
#include "online/requests/request_manager.h"
#include "phone_fixture.h"
#include "puzzle/board/direction.h"
#include "puzzle/board/position.h"
#include "puzzle/level/validation_data.h"
#include "server.h"
#include "store.h"

namespace scenes::test {
namespace {

/// A full board: walls everywhere but a corridor along the top row, with a soap at its West end,
/// a dust bunny beside it and the soap's dish below. The recorded solution takes the soap to
/// the East end and back 99 times (the first move stops on the dust) before it drops onto the
/// dish with the 200th move.
struct LongLevel {
    std::string text;
    std::vector<puzzle::ValidationData::Step> moves;

    LongLevel() {
        const auto step = [this](int x, puzzle::Direction d) { moves.emplace_back(x, 0, 0, d); };
        step(1, puzzle::East);
        step(2, puzzle::East);
        while (moves.size() < 198) {
            step(5, puzzle::West);
            step(1, puzzle::East);
        }
        step(5, puzzle::West);
        moves.emplace_back(1, 0, 0, puzzle::South);
        text = R"(<tiles><valid valid="true" allDustCleared="true"/><steps>)";
        for (const auto& m : moves) {
            text += "<steps color=\"0\" x=\"" + std::to_string(m.position.x) + "\" y=\"0\" direction=\"" +
                    std::string(puzzle::DirectionName(m.direction)) + "\"/>";
        }
        text += "</steps>";
        for (int y = 0; y < puzzle::kRows; ++y) {
            for (int x = 0; x < puzzle::kColumns; ++x) {
                const std::string at =
                    "<tile x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" ";
                if (x == 1 && y == 0) {
                    text += at + R"(type="Soap" color="0"/>)";
                } else if (x == 2 && y == 0) {
                    text += at + R"(type="Dust"/>)";
                } else if (x == 1 && y == 1) {
                    text += at + R"(type="Target" color="0"/>)";
                } else if (y != 0 || x == 0 || x == puzzle::kColumns - 1) {
                    text += at + R"(type="ColorWall" color="-1"/>)";
                }
            }
        }
        text += "</tiles>";
    }
};

/// The real level server on loopback, on a port and a database of its own.
class LoopbackServer {
public:
    LoopbackServer()
        : db_(std::filesystem::temp_directory_path() /
              ("kelvarin-long-" + std::to_string(::getpid()) + ".db")) {
        std::filesystem::remove(db_);
        std::string error;
        store_ = level_server::Store::Open(db_.string(), error);
        server_ = std::make_unique<level_server::LevelServer>(*store_);
        port_ = server_->Bind("127.0.0.1", 0);
        thread_ = std::thread([this] { server_->Run(); });
    }
    ~LoopbackServer() {
        server_->Stop();
        thread_.join();
        server_.reset();
        store_.reset();
        std::error_code ec;
        for (const char* end : {"", "-wal", "-shm"}) {
            std::filesystem::remove(db_.string() + end, ec);
        }
    }
    bool Up() const { return port_ > 0; }
    std::string Url() const { return server_->BaseUrl(); }

private:
    std::filesystem::path db_;
    std::unique_ptr<level_server::Store> store_;
    std::unique_ptr<level_server::LevelServer> server_;
    int port_ = -1;
    std::thread thread_;
};

std::string Property(const online::CloudLevelElement& card, const std::string& name) {
    for (const auto& [key, value] : card.properties) {
        if (key == name) {
            return value;
        }
    }
    return "";
}

/// A phone whose requests go over loopback to the server.
struct OnlinePhone : Phone {
    explicit OnlinePhone(const LoopbackServer& server) {
        Host().http.network = &curl;
        online::OnlineSettings::URL = server.Url();
    }
    /// Frames, with the real clock running for the replies, until `done` holds (at most 20 s).
    bool Until(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            Run(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    host::CurlHttp curl;
};

TEST(PhoneOnline, AFullBoardWithA200MoveSolutionMakesTheWholeTripOverLoopback) {
    const LongLevel level;
    ASSERT_EQ(level.moves.size(), 200u);
    LoopbackServer server;
    ASSERT_TRUE(server.Up());
    std::string id;
    {
        // The first player uploads it with the cloud button of its row in the own levels.
        OnlinePhone phone(server);
        ASSERT_EQ(phone.Error(), "");
        phone.Run(2);
        phone.SkipEditorTutorial();
        const std::string file = phone.AddOwnLevel(level.text);
        ASSERT_NE(file, "");
        ASSERT_TRUE(phone.Tap("button_editor"));
        phone.Run(3);
        ASSERT_TRUE(phone.Tap("button_cloudup_small_anim.xml"));
        shell::OwnLevels* own = phone.Game().GetEditorSave();
        ASSERT_TRUE(phone.Until([&] { return own->IsLevelUploaded(file); }));
        id = own->GetLevelID(file).value_or("");
        ASSERT_FALSE(id.empty());
    }

    // The second opens its link, finds it in the inbox, plays it from the card and likes it.
    OnlinePhone phone(server);
    ASSERT_EQ(phone.Error(), "");
    app::Kelvarin& game = phone.Game();
    phone.Run(2);
    phone.Host().phone.startUrl = "kelvarin://level.kelvarin.example/?" + id;
    ASSERT_TRUE(phone.Until([&] { return phone.Shows(game.playfield); }));
    phone.Run(3);
    ASSERT_TRUE(phone.Tap("button_back"));
    auto* browser = game.cloud->Get<online::CloudPlay>();
    const auto card = [&]() -> online::CloudLevelElement* {
        if (!phone.Shows(game.cloud) || browser->NSegments() == 0) {
            return nullptr;
        }
        return browser->scroll->segments[0]
            ->Get<online::CloudSegment>()
            ->levels[0]
            ->Get<online::CloudLevelElement>();
    };
    ASSERT_TRUE(phone.Until([&] { return card() != nullptr && card()->levelID == id; }));
    phone.Run(1);
    phone.TapWorld(card()->Object().Position());
    ASSERT_TRUE(phone.Until([&] { return phone.Shows(game.playfield) && game.IsInputEnabled(); }));
    phone.Run(3);
    phone.Picture("phone-online-long-level");
    for (const auto& move : level.moves) {
        ASSERT_TRUE(phone.Swipe(move.position.x, move.position.y, move.direction))
            << "no soap on " << move.position.x << "," << move.position.y;
    }
    ASSERT_TRUE(phone.Until([&] { return phone.Find("button_like.xml") != nullptr; })) << "solved";
    phone.Run(1);
    EXPECT_EQ(game.GetLoadedLevelData().LevelID(), id);
    phone.Picture("phone-online-long-level-solved");
    ASSERT_TRUE(phone.Tap("button_like.xml"));
    ASSERT_TRUE(phone.Until(
        [&] { return card() != nullptr && card()->levelID == id && Property(*card(), "Likes") == "1"; }));
    EXPECT_EQ(Property(*card(), "Plays"), "1");
    EXPECT_TRUE(game.IsInputEnabled());
    phone.Picture("phone-online-long-level-liked");
}

}  // namespace
}  // namespace scenes::test
