#include "online_walk.h"

#include "local_server.h"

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

/// A proven level from the editor's shelf: a soap on (1, 4) with its dish beside it, a wall
/// behind the dish, and a dust bunny on the way. Two moves East prove it.
void BuildProvenLevel(driver::GameDriver& game, Walker& walk) {
    walk.Tap("button_new_level", "on the own levels", 3);
    walk.Check(game.Shows(game.Game().editor), "the new-level button did not open the editor");
    game.Drag(At(game, walk, "editor_item_soap"), Cell(1, 4));
    game.Drag(At(game, walk, "editor_item_wall"), Cell(4, 4));
    // The dust waits further along the shelf.
    game.Drag(Stage(560, -80), Stage(200, -80));
    walk.Run(1);
    game.Drag(At(game, walk, "editor_item_dust"), Cell(2, 4));
    walk.Run(1);
    walk.Shot("online-editor-level");
    walk.Tap("button_test_play", "in the editor", 3);
    // The soap stops to clean the dust, then slides on onto its dish.
    walk.Check(game.Swipe(1, 4, puzzle::East) && game.Swipe(2, 4, puzzle::East),
               "the test play has no soap on (1, 4)");
    walk.WaitFor("button_upload.xml", 10);
    walk.Run(1);
    walk.Shot("online-editor-proven");
}

void UploadAndShare(driver::GameDriver& game, Walker& walk) {
    walk.Tap("button_upload.xml", "on the proven result");
    game.Host().keyboard.SetText("Tub Captain");
    walk.Run(0.6f);
    walk.Shot("online-name-yourself");
    walk.Tap("button_name_ok.xml", "on the name popup", 2);
    walk.Shot("online-share");
    walk.Tap("button_share_level.xml", "on the share screen");
    walk.Check(
        !game.Host().phone.shares.empty() && game.Host().phone.shares.back().text.starts_with("kelvarin://"),
        "the share button did not share the level's link");
    walk.Tap("button_back_editor.xml", "on the share screen", 3);
    walk.Check(game.Shows(game.Game().editor), "the share screen's back button did not return to the editor");
    walk.Shot("online-editor-tip-proven");
    walk.Tap("tutorialBubble", "in the editor", 1.2f);
    walk.Tap("button_back", "in the editor", 3);
    walk.Check(game.Shows(game.Game().editorLevels),
               "the editor's back button did not lead to the own levels");
    walk.Shot("online-editor-levels-uploaded");
    walk.Tap("button_back", "on the own levels", 3);
}

/// The browser, the uploaded level played from its card, liked, and the browser again.
void BrowseAndLike(driver::GameDriver& game, Walker& walk) {
    walk.Tap("button_cloud", "on the main menu", 3);
    walk.Check(game.Shows(game.Game().cloud), "the cloud button did not open the browser");
    walk.Shot("online-browser");
    walk.Tap("cloud_card_name", "on the browser", 3);
    walk.Check(game.Shows(game.Game().playfield), "the card did not play its level");
    walk.Shot("online-level");
    walk.Check(game.Swipe(1, 4, puzzle::East) && game.Swipe(2, 4, puzzle::East),
               "the online level has no soap on (1, 4)");
    walk.WaitFor("button_like.xml", 10);
    walk.Run(1);
    walk.Shot("online-result");
    walk.Tap("button_like.xml", "on the online result", 3);
    walk.Check(game.Shows(game.Game().cloud), "the like button did not return to the browser");
    walk.Shot("online-browser-liked");
    walk.Tap("button_back", "on the browser", 3);
    walk.Check(game.Shows(game.Game().mainMenu), "the browser's back button did not lead to the main menu");
}

}  // namespace

void OnlineWalk(driver::GameDriver& game, Walker& walk) {
    driver::LocalServer server(game.Host().http);
    walk.Check(server.Error().empty(), "no level server: " + server.Error());
    walk.Tap("button_editor", "on the main menu", 3);
    BuildProvenLevel(game, walk);
    UploadAndShare(game, walk);
    BrowseAndLike(game, walk);
}

}  // namespace tour
