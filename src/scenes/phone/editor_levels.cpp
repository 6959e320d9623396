// The own-levels list: the rows between the two covers, the new-level button, the delete
// question, the rename popup and the tutorial's bubble.
#include "animation/tree/layer.h"
#include "editor/levels/levels_list.h"
#include "editor/levels/rename_popup.h"
#include "editor/tutorial/editor_tutorial_script.h"
#include "menus/lists/levels_list_scroll.h"
#include "menus/main_menu/main_menu_buttons.h"
#include "puzzle/play/play_screen_link.h"
#include "scenes/phone/phone_parts.h"

namespace scenes::phone {

namespace {

using platform::SceneObject;

/// The first row's place; the others follow 120 units apart down the screen.
constexpr glm::vec2 kFirstRow{360, -860};
constexpr glm::vec2 kNewLevel{360, -96};
constexpr glm::vec2 kBack{90, -96};

/// Where the list's bubble stands for each of its places (see the tutorial's pages).
constexpr glm::vec2 kListBubblePlaces[] = {
    {360, -640},  // welcome, and the upload hint
    {360, -330},  // the new-level button below
};

}  // namespace

void BuildEditorLevels(PhoneParts& parts) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = AddScreen(parts, "editorLevels");
    auto& list = screen->Add<editor::LevelsList>();
    list.fade = &kit.Cover(screen, kScreenCentre);

    // Topmost first: the tutorial's bubble, the popups, the buttons, the covers, then the rows
    // and the scroller that takes the drags they give up, and the water behind them.
    auto& bubblePlayer = kit.Add(screen, "tutorialBubble", "editor_tutorial_bubble", kListBubblePlaces[0]);
    auto& bubble = bubblePlayer.Object().Add<editor::EditorTutorialPopup>();
    for (size_t i = 0; i < std::size(kListBubblePlaces); ++i) {
        auto* place = SceneObject::Create("place " + std::to_string(i), screen);
        place->SetLocalPosition({kListBubblePlaces[i], 0});
        bubble.positions.emplace_back(place);
    }
    bubblePlayer.Object().SetActive(false);
    parts.listBubble = &bubble;

    auto& deletePlayer = kit.Expanded(screen, "delete", "editorlevels_delete_popup", kScreenCentre);
    SceneObject* deleteRoot = &deletePlayer.Object();
    kit.OpenPart(deleteRoot, "editorlevels_delete_card.xml");
    if (auto* yes = kit.PartButton<editor::DeleteLevelYes>(deleteRoot, "button_yes.xml")) {
        yes->levelList = &list;
    }
    if (auto* no = kit.PartButton<editor::DeleteLevelNo>(deleteRoot, "button_no.xml")) {
        no->levelList = &list;
    }
    kit.Add(deleteRoot, "blocker", "hit_area_screen", -kScreenCentre)
        .Object()
        .Add<editor::RenameBackground>();
    deleteRoot->SetActive(false);
    list.popupDelete = deleteRoot;

    auto& renamePlayer = kit.Expanded(screen, "rename", "rename_popup", kScreenCentre);
    SceneObject* renameRoot = &renamePlayer.Object();
    kit.OpenPart(renameRoot, "rename_card.xml");
    auto& rename = renameRoot->Add<editor::RenamePopup>();
    rename.renameSymbol = &renamePlayer;
    rename.text = kit.Part(renameRoot, "renameText");
    if (SceneObject* layer = kit.Part(renameRoot, "Layer 2")) {
        rename.layer = layer->Get<animation::Layer>();
    }
    if (auto* ok = kit.PartButton<editor::RenameLevelOk>(renameRoot, "button_rename_save.xml")) {
        ok->popup = &rename;
    }
    if (auto* cancel = kit.PartButton<editor::RenameLevelCancel>(renameRoot, "button_close.xml")) {
        cancel->popup = &rename;
    }
    kit.Add(renameRoot, "blocker", "hit_area_screen", -kScreenCentre)
        .Object()
        .Add<editor::RenameBackground>();
    list.popupRename = renameRoot;

    auto& create = kit.Button<editor::CreateNewLevelButton>(screen, "button_new_level", kNewLevel);
    create.levelList = &list;
    parts.newLevelButton = create.Get<shell::ButtonScript>();
    auto& back = kit.Button<menus::BackToMainMenu>(screen, "button_back", kBack);
    back.fade = list.fade;
    list.backButton = back.Get<shell::ButtonScript>();

    // The covers take the touches that land on them, so no row is tapped through them.
    auto& top = kit.Add(screen, "coverTop", "editorlevels_cover_top");
    top.Object().Add<shell::ButtonScript>();
    auto& bottom = kit.Add(screen, "coverBottom", "editorlevels_cover_bottom");
    bottom.Object().Add<shell::ButtonScript>();

    auto* rows = SceneObject::Create("rows", screen);
    rows->Add<animation::Layer>();
    auto& rowPlayer = kit.Expanded(rows, "row", "editorlevels_row", kFirstRow);
    SceneObject* row = &rowPlayer.Object();

    auto& scrollPlayer = kit.Add(screen, "scroll", "hit_area_screen");
    auto& scroll = scrollPlayer.Object().Add<menus::LevelsListScroll>();
    scroll.levels = rows;
    scroll.coverTop = &top.Object();
    scroll.coverBottom = &bottom.Object();
    list.scroller = &scroll;

    // The row's parts: the name and the area that opens the level, and its three buttons; every
    // one of them hands a drag to the scroller.
    editor::LevelsListElement* element = nullptr;
    if (SceneObject* hit = kit.Part(row, "editorlevels_row_hit.xml")) {
        element = &hit->Add<editor::LevelsListElement>();
        element->fade = list.fade;
        element->levelList = &list;
        element->renamePopup = &rename;
        element->parentInput = &scroll;
    }
    if (SceneObject* renameButton = kit.Part(row, "button_row_rename.xml")) {
        auto& tap = renameButton->Add<editor::LevelListRename>();
        tap.renameLayer = renameRoot;
        tap.renamePopup = renameRoot;
        tap.elem = element;
        tap.parentInput = &scroll;
    }
    if (auto* remove = kit.PartButton<editor::LevelListDelete>(row, "button_row_delete.xml")) {
        remove->levelsList = &list;
        remove->levelsListElement = element;
        remove->Get<shell::ButtonScript>()->parentInput = &scroll;
    }
    kit.OpenPart(row, "button_cloudup_small_anim.xml");
    if (auto* cloud =
            kit.PartButton<editor::UploadFromLevelListButton>(row, "button_cloudup_small_anim.xml")) {
        for (auto* icon : cloud->Object().GetInChildren<animation::Fla::SymbolInstance>(true)) {
            if (icon->symbol && icon->symbol->name == "cloud_icons.xml") {
                cloud->buttonIcons.emplace_back(icon);
            }
        }
        cloud->Get<shell::ButtonScript>()->parentInput = &scroll;
    }
    list.objReference = row;

    kit.Add(screen, "water", "editorlevels_background");

    if (parts.editorBoard != nullptr) {
        list.editor = parts.editorBoard;
    }
    if (auto* playLink =
            parts.game->playfield ? parts.game->playfield->Get<puzzle::PlayScreenLink>() : nullptr) {
        list.playfield = playLink->playfield;
    }
    parts.game->editorLevels = screen;
    parts.game->levelList = &list;
}

}  // namespace scenes::phone
