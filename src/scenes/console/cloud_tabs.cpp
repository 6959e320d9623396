// The level lists screen's two online tabs, each ten tiles of the server's levels under its
// holder, with its list and control scripts and the download script they share on the root; and
// the online result on the play screen's after-level host, with Like on A and Next level on B.
#include <string>

#include "animation/text/text_instance.h"
#include "console/lists/cloud_tab_controls.h"
#include "console/lists/switch_cloud_download_script.h"
#include "console/lists/switch_cloud_finish_screen.h"
#include "console/lists/switch_cloud_level_button.h"
#include "console/lists/switch_cloud_script.h"
#include "menus/finish/game_finish_screen.h"
#include "online/requests/request_manager.h"
#include "scenes/console/console_parts.h"
#include "scenes/kit/online_kit.h"
#include "scenes/kit/settings.h"

namespace scenes::console {

namespace {

using platform::SceneObject;
using TextInstance = animation::Fla::TextInstance;

// A tile's parts, from its centre (see content/symbols/console/console_online.yaml): the level's
// picture in the card's tray, turned as the console's board is.
constexpr glm::vec2 kTrayAt{-20, -25};
constexpr float kThumbnailScale = 0.36f;
constexpr float kThumbnailTurn = 90;
constexpr float kLoadingScale = 0.5f;
constexpr glm::vec2 kEmptyAt{640, -350};
constexpr float kEmptyScale = 0.8f;

/// The settings that name the segment each online tab shows.
constexpr const char* kTop10Setting = "consoleTop10Segment";
constexpr const char* kRecentSetting = "consoleRecentSegment";

::console::SwitchCloudLevelButton& CloudTile(SceneKit& kit, SceneObject* holder, int index,
                                             animation::FadeScript* fade, shell::PlayScreen* playfield) {
    auto& player = kit.Add(holder, "tile " + std::to_string(index), "console_cloud_tile", TileAt(index));
    player.MakeLocal();
    SceneObject* tile = &player.Object();
    auto& button = tile->Add<::console::SwitchCloudLevelButton>();
    button.fade = fade;
    button.playfield = playfield;
    // Topmost first: the texts, the loading bubbles, the picture, the card.
    auto& info = kit.Expanded(tile, "info", "console_cloud_tile_info");
    button.nameText = kit.PartComponent<TextInstance>(&info.Object(), "LevelName");
    button.creatorText = kit.PartComponent<TextInstance>(&info.Object(), "PlayerName");
    button.playsText = kit.PartComponent<TextInstance>(&info.Object(), "LevelPlayed");
    button.likesText = kit.PartComponent<TextInstance>(&info.Object(), "LevelLiked");
    auto& loading = kit.Add(tile, "loading", "loading_anim", kTrayAt);
    loading.Object().SetLocalScale({kLoadingScale, kLoadingScale, 1});
    kit.LevelPicture(tile, "thumbnail.xml", kTrayAt, kThumbnailScale, kThumbnailTurn);
    kit.Add(tile, "card", "console_cloud_tile_card");
    tile->SetActive(false);
    return button;
}

/// One online tab: its control script with ten tiles, and its list script.
template <class List, class Control>
void BuildTab(ConsoleParts& parts, LevelListsScreen& screen, ::console::LevelTab tab, const char* setting,
              ::console::SwitchCloudDownloadScript& download, SceneObject* emptyText) {
    SceneKit& kit = parts.kit;
    SceneObject* root = screen.root;
    auto& list = root->Add<List>();
    auto& control = root->Add<Control>();
    list.control = &control;
    list.download = &download;
    list.contentLayer = screen.contentLayer;
    list.loadingLayer = screen.loadingLayer;
    list.deleteButton = screen.deleteButton;
    list.emptyText = emptyText;
    list.segmentName = online::OnlineSettings::Value(SettingsText(), setting);
    if (screen.loadingCircle != nullptr) {
        list.loadingCircle = screen.loadingCircle->Get<animation::Fla::SymbolInstance>();
    }
    for (SceneObject* dot : screen.dots) {
        list.dots.emplace_back(dot);
    }
    control.selector = screen.selector;
    animation::FadeScript* fade = parts.game->levelList ? parts.game->levelList->GetFade() : nullptr;
    SceneObject* play = parts.game->playfield.Get();
    shell::PlayScreen* playfield = play != nullptr ? play->Get<shell::PlayScreen>() : nullptr;
    for (int i = 0; i < ::console::SwitchLevelListControlScript::kTiles; ++i) {
        auto& tile = CloudTile(kit, screen.tiles[int(tab)], i, fade, playfield);
        control.fields.emplace_back(&tile.Object());
    }
    screen.tabs->tabs[int(tab)] = {&list, &control};
}

/// The online result: a view of the play screen's after-level host.
void BuildCloudResult(ConsoleParts& parts) {
    SceneKit& kit = parts.kit;
    std::optional<AfterLevelHost> host = FindAfterLevelHost(kit, parts.game->playfield.Get());
    if (!host) {
        return;
    }
    shell::PlayScreen* link = host->play;
    menus::GameFinishScreen* finish = host->finish;
    SceneObject* views = host->views;
    auto& player = kit.Expanded(views, "cloudResult", "console_cloud_result", kScreenCentre);
    SceneObject* root = &player.Object();
    kit.OpenPart(root, "cloud_result_card.xml");
    auto& result = root->Add<::console::SwitchCloudFinishScreen>();
    auto& control = root->Add<::console::SwitchCloudFinishScreenControlScript>();
    auto* name = kit.PartComponent<TextInstance>(root, "cloudLevelName");
    result.levelNameText = name;
    finish->cloudLevelName = name;
    if (auto* like = kit.PartButton<online::LikeLevelButton>(root, "button_like.xml")) {
        like->fade = link->GetFade();
        finish->levelLikeButton = &like->Object();
        control.likeButton = ScriptOf(like);
    }
    if (auto* meh = kit.PartButton<online::CloudFinishMehButton>(root, "button_meh.xml")) {
        meh->fade = link->GetFade();
        finish->levelMehButton = &meh->Object();
        result.backButton = ScriptOf(meh);
        control.mehButton = ScriptOf(meh);
    }
    finish->cloudFinishScreen = &result;
    root->SetActive(false);
}

}  // namespace

void BuildCloudTabs(ConsoleParts& parts, LevelListsScreen& screen) {
    SceneKit& kit = parts.kit;
    auto& download = screen.root->Add<::console::SwitchCloudDownloadScript>();
    screen.tabs->download = &download;
    // In place of the tiles when a tab has no level to show, over the floor.
    auto& empty = kit.Expanded(screen.root, "cloudEmpty", "cloud_empty", kEmptyAt);
    empty.Object().SetLocalScale({kEmptyScale, kEmptyScale, 1});
    empty.Object().SetAsFirstSibling();
    empty.Object().SetActive(false);
    BuildTab<::console::SwitchCloudTop10Script, ::console::SwitchCloudTop10ControlScript>(
        parts, screen, ::console::LevelTab::Top10, kTop10Setting, download, &empty.Object());
    BuildTab<::console::SwitchCloudRecentScript, ::console::SwitchCloudRecentControlScript>(
        parts, screen, ::console::LevelTab::Recent, kRecentSetting, download, &empty.Object());
    BuildCloudResult(parts);
}

}  // namespace scenes::console
