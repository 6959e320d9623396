// The level lists screen: one symbol with a frame a tab (own levels, online top ten, newest),
// the page dots, the tile cursor and the hints; the own-levels tab with its tiles and its delete
// question. The online tabs are built on the same screen by `BuildCloudTabs`.
#include <string>

#include "console/lists/level_tabs.h"
#include "console/lists/own_levels.h"
#include "puzzle/play/play_screen_link.h"
#include "scenes/console/console_parts.h"
#include "scenes/console/focus_mark.h"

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

// A tile's parts, from its centre: the level's picture turned as the console's board is, and
// its name under it.
constexpr glm::vec2 kThumbnailAt{0, -24};
constexpr float kThumbnailScale = 0.42f;
constexpr float kThumbnailTurn = 90;
constexpr glm::vec2 kNameAt{0, 60};

constexpr const char* kTileHolders[::console::kLevelTabs] = {"ownTiles.xml", "top10Tiles.xml",
                                                             "recentTiles.xml"};

::console::SwitchEditorLevelListElem& OwnTile(SceneKit& kit, SceneObject* holder, int index) {
    auto& tile = kit.Add(holder, "tile " + std::to_string(index), "console_own_tile", TileAt(index));
    tile.MakeLocal();
    SceneObject* root = &tile.Object();
    auto& elem = root->Add<::console::SwitchEditorLevelListElem>();
    kit.LevelPicture(root, "thumbnail.xml", kThumbnailAt, kThumbnailScale, kThumbnailTurn);
    auto& name = kit.Add(root, "info", "console_tile_info", kNameAt);
    name.MakeLocal();
    auto& loading = kit.Add(root, "loading", "loading_anim", kThumbnailAt);
    loading.Object().SetActive(false);
    elem.loadingDots = &loading;
    // The name over the picture, both over the card.
    name.Object().SetAsFirstSibling();
    root->SetActive(false);
    return elem;
}

void BuildOwnTab(ConsoleParts& parts, LevelListsScreen& screen) {
    SceneKit& kit = parts.kit;
    SceneObject* root = screen.root;
    auto& list = root->Add<::console::SwitchEditorLevelList>();
    auto& control = root->Add<::console::SwitchEditorLevelListControlScript>();
    list.fade = &kit.Cover(root, kScreenCentre);
    list.contentLayer = screen.contentLayer;
    list.loadingLayer = screen.loadingLayer;
    list.deleteButton = screen.deleteButton;
    list.selector = screen.selector;
    control.selector = screen.selector;
    for (SceneObject* dot : screen.dots) {
        list.dots.emplace_back(dot);
    }
    for (int i = 0; i < ::console::SwitchLevelListControlScript::kTiles; ++i) {
        auto& tile = OwnTile(kit, screen.tiles[int(::console::LevelTab::Own)], i);
        tile.levelList = &list;
        tile.fade = list.fade;
        list.fields.emplace_back(&tile.Object());
        control.fields.emplace_back(&tile.Object());
    }

    // Delete this level? The phone's question, over everything on the screen.
    auto& card = Card(kit, root, "delete", "editorlevels_delete_popup");
    SceneObject* deleteRoot = &card.Object();
    kit.OpenPart(deleteRoot, "editorlevels_delete_card.xml");
    auto& popup = deleteRoot->Add<::console::SwitchLevelListDeleteConfirmPopup>();
    popup.switchEditorLevelListControlScript = &control;
    auto* yes = RowButton<::console::SwitchLevelListDeleteConfirmPopupYes>(kit, deleteRoot, "button_yes.xml");
    auto* no = RowButton<::console::SwitchLevelListDeleteConfirmPopopNo>(kit, deleteRoot, "button_no.xml");
    for (auto* answer : {static_cast<shell::ButtonDelegate*>(yes), static_cast<shell::ButtonDelegate*>(no)}) {
        parts.focusMark->Mark(ScriptOf(answer));
    }
    if (yes != nullptr) {
        yes->switchLevelListDeleteConfirmPopup = &popup;
    }
    if (no != nullptr) {
        no->switchLevelListDeleteConfirmPopup = &popup;
    }
    popup.noButton = ScriptOf(no);
    Chain({ScriptOf(yes), ScriptOf(no)});
    deleteRoot->SetAsFirstSibling();
    deleteRoot->SetActive(false);
    control.switchLevelListDeleteConfirmPopup = &popup;

    screen.tabs->tabs[int(::console::LevelTab::Own)] = {&list, &control};
    if (auto* playLink =
            parts.game->playfield ? parts.game->playfield->Get<puzzle::PlayScreenLink>() : nullptr) {
        list.playfield = playLink->playfield;
    }
    if (auto* editorLink = parts.game->editor ? parts.game->editor->Get<puzzle::PlayScreenLink>() : nullptr) {
        list.editor = editorLink->playfield;
    }
    parts.game->levelList = &list;
}

}  // namespace

glm::vec2 TileAt(int index) {
    const int columns = 5;
    const int row = index / columns;
    return kFirstTile + glm::vec2(float(index % columns), float(row)) * kTileStep;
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
    screen.loadingCircle =
        &kit.Add(screen.loadingLayer, "loadingCircle", "loading_anim", kLoadingAt).Object();
    screen.loadingLayer->SetActive(false);
    for (SceneObject* mine : {screen.loadingLayer, screen.deleteButton, screen.dots[2], screen.dots[1],
                              screen.dots[0], screen.selector}) {
        mine->SetAsFirstSibling();
    }

    BuildOwnTab(parts, screen);
    BuildCloudTabs(parts, screen);
    parts.game->editorLevels = root;
}

}  // namespace scenes::console
