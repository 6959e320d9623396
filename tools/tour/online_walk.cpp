#include "online_walk.h"

#include <unistd.h>
#include <filesystem>
#include <memory>

#include "protocol.h"
#include "store.h"

namespace tour {

namespace {

/// The middle of a board cell on the phone's stage, in the editor and in play alike.
glm::vec3 Cell(int x, int y) {
    constexpr float kCellStage = 88, kFirstCellX = 95.85f, kFirstCellY = -919;
    return Stage(kFirstCellX + kCellStage * x, kFirstCellY + kCellStage * y);
}

/// Where an object draws, in world units; the screen's middle when it draws nothing.
glm::vec3 At(driver::GameDriver& game, Walker& walk, const std::string& name) {
    glm::vec3 middle = walk.Middle();
    if (platform::SceneObject* object = game.Find(name)) {
        driver::GameDriver::Middle(*object, middle);
    }
    return middle * glm::vec3(1, 1, 0);
}

/// The level server's protocol on a database of its own, answering the game's requests in the
/// frame after they were made.
class LocalServer {
public:
    explicit LocalServer(host::RecordingHttp& http)
        : http_(http),
          db_(std::filesystem::temp_directory_path() /
              ("kelvarin-tour-" + std::to_string(::getpid()) + ".db")) {
        std::filesystem::remove(db_);
        store_ = level_server::Store::Open(db_.string(), error_);
        if (!store_) {
            return;
        }
        protocol_ = std::make_unique<level_server::Protocol>(*store_);
        http_.responder = [this](const std::string& url, const platform::Http::Fields& fields) {
            level_server::Form form;
            for (const auto& [name, value] : fields) {
                form[name] = value;
            }
            const level_server::Reply reply = protocol_->Handle(url.substr(url.rfind('/') + 1), form);
            return host::RecordingHttp::Reply{reply.status, reply.body};
        };
    }
    ~LocalServer() {
        http_.responder = nullptr;
        protocol_.reset();
        store_.reset();
        std::error_code ec;
        for (const char* end : {"", "-wal", "-shm"}) {
            std::filesystem::remove(db_.string() + end, ec);
        }
    }
    const std::string& Error() const { return error_; }

private:
    host::RecordingHttp& http_;
    std::filesystem::path db_;
    std::string error_;
    std::unique_ptr<level_server::Store> store_;
    std::unique_ptr<level_server::Protocol> protocol_;
};

/// A proven level from the editor's shelf: a soap on (1, 4) with its dish beside it, a wall
/// behind the dish, and a dust bunny on the way. Two moves East prove it.
void BuildProvenLevel(driver::GameDriver& game, Walker& walk) {
    walk.Tap("button_new_level", "on the own levels");
    walk.Run(3);
    walk.Check(game.Shows(game.Game().editor), "the new-level button did not open the editor");
    game.Drag(At(game, walk, "editor_item_soap"), Cell(1, 4));
    game.Drag(At(game, walk, "editor_item_wall"), Cell(4, 4));
    // The dust waits further along the shelf.
    game.Drag(Stage(560, -80), Stage(200, -80));
    walk.Run(1);
    game.Drag(At(game, walk, "editor_item_dust"), Cell(2, 4));
    walk.Run(1);
    walk.Shot("online-editor-level");
    walk.Tap("button_test_play", "in the editor");
    walk.Run(3);
    // The soap stops to clean the dust, then slides on onto its dish.
    walk.Check(game.Swipe(1, 4, puzzle::East) && game.Swipe(2, 4, puzzle::East),
               "the test play has no soap on (1, 4)");
    walk.WaitFor("button_upload.xml", 10);
    walk.Run(1);
    walk.Shot("online-editor-proven");
}

void UploadAndShare(driver::GameDriver& game, Walker& walk) {
    walk.Tap("button_upload.xml", "on the proven result");
    walk.Run(1);
    game.Host().keyboard.SetText("Tub Captain");
    walk.Run(0.6f);
    walk.Shot("online-name-yourself");
    walk.Tap("button_name_ok.xml", "on the name popup");
    walk.Run(2);
    walk.Shot("online-share");
    walk.Tap("button_share_level.xml", "on the share screen");
    walk.Run(1);
    walk.Check(
        !game.Host().phone.shares.empty() && game.Host().phone.shares.back().text.starts_with("kelvarin://"),
        "the share button did not share the level's link");
    walk.Tap("button_back_editor.xml", "on the share screen");
    walk.Run(3);
    walk.Check(game.Shows(game.Game().editor), "the share screen's back button did not return to the editor");
    walk.Shot("online-editor-tip-proven");
    walk.Tap("tutorialBubble", "in the editor");
    walk.Run(1.2f);
    walk.Tap("button_back", "in the editor");
    walk.Run(3);
    walk.Check(game.Shows(game.Game().editorLevels),
               "the editor's back button did not lead to the own levels");
    walk.Shot("online-editor-levels-uploaded");
    walk.Tap("button_back", "on the own levels");
    walk.Run(3);
}

/// The browser, the uploaded level played from its card, liked, and the browser again.
void BrowseAndLike(driver::GameDriver& game, Walker& walk) {
    walk.Tap("button_cloud", "on the main menu");
    walk.Run(3);
    walk.Check(game.Shows(game.Game().cloud), "the cloud button did not open the browser");
    walk.Shot("online-browser");
    walk.Tap("cloud_card_name", "on the browser");
    walk.Run(3);
    walk.Check(game.Shows(game.Game().playfield), "the card did not play its level");
    walk.Shot("online-level");
    walk.Check(game.Swipe(1, 4, puzzle::East) && game.Swipe(2, 4, puzzle::East),
               "the online level has no soap on (1, 4)");
    walk.WaitFor("button_like.xml", 10);
    walk.Run(1);
    walk.Shot("online-result");
    walk.Tap("button_like.xml", "on the online result");
    walk.Run(3);
    walk.Check(game.Shows(game.Game().cloud), "the like button did not return to the browser");
    walk.Shot("online-browser-liked");
    walk.Tap("button_back", "on the browser");
    walk.Run(3);
    walk.Check(game.Shows(game.Game().mainMenu), "the browser's back button did not lead to the main menu");
}

}  // namespace

void OnlineWalk(driver::GameDriver& game, Walker& walk) {
    LocalServer server(game.Host().http);
    walk.Check(server.Error().empty(), "no level server: " + server.Error());
    walk.Tap("button_editor", "on the main menu");
    walk.Run(3);
    BuildProvenLevel(game, walk);
    UploadAndShare(game, walk);
    BrowseAndLike(game, walk);
}

}  // namespace tour
