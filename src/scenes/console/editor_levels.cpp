// The level lists screen: one symbol with a frame a tab (own levels, online top ten, newest),
// the page dots, the tile cursor and the hints; the own-levels tab with its tiles and its delete
// question. The online tabs are built on the same screen by `BuildCloudTabs`.
#include <string>

#include "console/lists/level_tabs.h"
#include "scenes/console/console_parts.h"

namespace scenes::console {

namespace {

using platform::SceneObject;

/// The tiles' grid on the floor, in stage units.
constexpr glm::vec2 kFirstTile{240, -448};
constexpr glm::vec2 kTileStep{200, 196};
constexpr glm::vec2 kDotsAt{600, -104};
constexpr float kDotStep = 40;
constexpr glm::vec2 kDeleteHintAt{740, -34};
constexpr glm::vec2 kLoadingAt{640, -350};

constexpr const char* kTileHolders[::console::kLevelTabs] = {"ownTiles.xml", "top10Tiles.xml", "recentTiles.xml"};

}  // namespace

glm::vec2 TileAt(int index) {
    const int columns = 5;
    return kFirstTile + glm::vec2(float(index % columns), -float(index / columns)) * kTileStep;
}

void BuildEditorLevels(ConsoleParts& parts) {
    SceneKit& kit = parts.kit;
    auto& player = kit.Expanded(parts.stage, "editorLevels", "console_levels");
    SceneObject* root = &player.Object();
    root->SetActive(false);
    LevelListsScreen screen;
    screen.root = root;
    screen.tabs = &root->Add<::console::SwitchLevelTabs>();
    for (int t = 0; t < ::console::kLevelTabs; ++t) {
        screen.tiles[t] = kit.Part(root, kTileHolders[t]);
    }
    screen.contentLayer = kit.Part(root, "tiles");

    // Over the symbol's layers, topmost first: the cursor, the dots, the delete hint and the
    // loading bubbles.
    auto& selector = kit.Add(root, "selector", "console_tile_selector_anim");
    selector.Play(true);
    screen.selector = &selector.Object();
    for (int t = 0; t < ::console::kLevelTabs; ++t) {
        auto& dot = kit.Add(root, "dot " + std::to_string(t), "console_page_dot",
                            kDotsAt + glm::vec2(kDotStep * float(t), 0));
        screen.dots.push_back(&dot.Object());
    }
    screen.deleteButton = &kit.Add(root, "deleteHint", "console_hint_delete", kDeleteHintAt).Object();
    screen.loadingLayer = SceneObject::Create("loading", root);
    screen.loadingCircle = &kit.Add(screen.loadingLayer, "loadingCircle", "loading_anim", kLoadingAt).Object();
    screen.loadingLayer->SetActive(false);
    for (SceneObject* mine : {screen.loadingLayer, screen.deleteButton, screen.dots[2], screen.dots[1],
                              screen.dots[0], screen.selector}) {
        mine->SetAsFirstSibling();
    }

    BuildCloudTabs(parts, screen);
    parts.game->editorLevels = root;
}

}  // namespace scenes::console
