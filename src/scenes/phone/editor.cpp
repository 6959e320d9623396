// The level editor: the editor screen (the editor board with its shelf of pieces, its name and
// its buttons), the test play's bar and result cards on the play screen, and the controller's
// own-level store and editor tutorial.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "animation/tree/layer.h"
#include "editor/controls/editor_controls.h"
#include "editor/levels/rename_popup.h"
#include "editor/store/editor_save.h"
#include "editor/surface/editor.h"
#include "editor/testplay/editor_finish_screen.h"
#include "editor/toolbar/editor_toolbar.h"
#include "editor/tutorial/editor_tutorial_script.h"
#include "editor/upload/upload_to_cloud.h"
#include "menus/ingame/ingame_menu.h"
#include "puzzle/play/play_board.h"
#include "puzzle/play/play_screen_link.h"
#include "puzzle/play/playfield.h"
#include "scenes/kit/controller_kit.h"
#include "scenes/phone/phone_parts.h"
#include "shell/services/screenshot_utility.h"

namespace scenes::phone {

namespace {

using platform::SceneObject;
using Types = editor::Editor::ObjectTypes;

// The editor screen's top row and shelf, in stage units.
constexpr float kTopY = -1050;
constexpr float kBackX = 100, kNameX = 360, kPlayX = 620;
constexpr float kShelfY = -80;
constexpr float kItemStep = 112;
// The test play's bar, as the in-level menu's.
constexpr float kBarY = -78;
constexpr float kBarBackX = 150, kBarRetryX = 360, kBarUploadX = 570;
/// The level's picture frames the board, with a little water round it and none of the buttons:
/// its size in pixels and its half-height in world units (the board is 62 by 79).
constexpr shell::PictureSize kPictureSize{512, 640};
constexpr float kPictureHalfHeight = 43;

/// The shelf's items, from the right end to the soap on the left (the strip expects the soap
/// last); the secret is taken off in a release build.
constexpr std::pair<const char*, Types> kItems[] = {
    {"editor_item_star", Types::Star},     {"editor_item_hole", Types::Hole},
    {"editor_item_oneway", Types::Oneway}, {"editor_item_teleport", Types::Teleport},
    {"editor_item_dust", Types::Dust},     {"editor_item_brush", Types::Brush},
    {"editor_item_tpaper", Types::TPaper}, {"editor_item_colorwall", Types::ColorWall},
    {"editor_item_wall", Types::Wall},     {"editor_item_liquid", Types::SoapLiquid},
    {"editor_item_soap", Types::Soap},
};

/// Where the editor bubble stands for each of its places (see the tutorial's pages).
constexpr glm::vec2 kEditorBubblePlaces[] = {
    {360, -300},  // drag pieces up from the shelf
    {360, -860},  // the name at the top
    {400, -860},  // the play button
    {360, -560},  // hold to delete
    {360, -560},  // tap to change
    {360, -600},  // the end
    {400, -860},  // a proven level
};

/// A rename popup on a screen; with a result card, closing it ends that card's animation instead.
editor::RenamePopup* BuildRenamePopup(SceneKit& kit, SceneObject* parent,
                                      animation::Fla::SymbolInstance* resultCard) {
    auto& player = kit.Expanded(parent, "rename", "rename_popup", kScreenCentre);
    SceneObject* root = &player.Object();
    kit.OpenPart(root, "rename_card.xml");
    auto& popup = root->Add<editor::RenamePopup>();
    popup.renameSymbol = &player;
    popup.text = kit.Part(root, "renameText");
    if (SceneObject* layer = kit.Part(root, "Layer 2")) {
        popup.layer = layer->Get<animation::Layer>();
    }
    popup.levelEndScreen = resultCard;
    if (auto* ok = kit.PartButton<editor::RenameLevelOk>(root, "button_rename_save.xml")) {
        ok->popup = &popup;
    }
    if (auto* cancel = kit.PartButton<editor::RenameLevelCancel>(root, "button_close.xml")) {
        cancel->popup = &popup;
    }
    // Behind the card, a blocker takes every other touch.
    auto& blocker = kit.Add(root, "blocker", "hit_area_screen", -kScreenCentre);
    blocker.Object().Add<editor::RenameBackground>();
    root->SetActive(false);
    return &popup;
}

editor::EditorTutorialPopup& BuildBubble(SceneKit& kit, SceneObject* screen,
                                         std::span<const glm::vec2> places) {
    auto& player = kit.Add(screen, "tutorialBubble", "editor_tutorial_bubble", places[0]);
    auto& bubble = player.Object().Add<editor::EditorTutorialPopup>();
    for (size_t i = 0; i < places.size(); ++i) {
        auto* place = SceneObject::Create("place " + std::to_string(i), screen);
        place->SetLocalPosition({places[i], 0});
        bubble.positions.emplace_back(place);
    }
    player.Object().SetActive(false);
    return bubble;
}

/// One result card of a test play, with its rename popup and, when it offers the upload, the
/// upload button.
template <class Panel>
Panel& BuildResult(PhoneParts& parts, SceneObject* layer, SceneObject* screen, const char* symbol,
                   const char* card, animation::FadeScript* fade, editor::EditorFinishScreen* uploadFrom) {
    SceneKit& kit = parts.kit;
    auto& player = kit.Expanded(layer, symbol, symbol, kScreenCentre);
    SceneObject* root = &player.Object();
    kit.OpenPart(root, card);
    auto& panel = root->Add<Panel>();
    panel.levelNameText = kit.Part(root, "editorResultName");
    if (auto* back = kit.PartButton<menus::BackToEditorButton>(root, "button_back_editor.xml")) {
        back->fade = fade;
        panel.backButton = back->template Get<shell::ButtonScript>();
    }
    if (auto* rename = kit.PartButton<editor::RenameLevelButton>(root, "button_row_rename.xml")) {
        editor::RenamePopup* popup = BuildRenamePopup(kit, screen, &player);
        popup->levelNameText = panel.levelNameText;
        rename->endScreen = &player;
        rename->renamePopup = popup;
    }
    // Only a proven level's card offers the upload.
    if (uploadFrom != nullptr) {
        if (auto* upload = kit.PartButton<editor::UploadToCloud>(root, "button_upload.xml")) {
            upload->editor = parts.editor;
            upload->editorFinishScreen = uploadFrom;
            upload->onFinishScreen = true;
        }
    }
    root->SetActive(false);
    return panel;
}

/// On the play screen: the editor's bar in place of the in-level menu and the result cards.
void BuildTestPlay(PhoneParts& parts) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = parts.game->playfield.Get();
    auto* link = screen != nullptr ? screen->Get<puzzle::PlayScreenLink>() : nullptr;
    puzzle::Playfield* play = link != nullptr ? link->playfield.Get() : nullptr;
    if (play == nullptr) {
        kit.Fail("the editor's test play needs the play screen");
        return;
    }
    animation::FadeScript* fade = play->fade.Get();

    auto& finishPlayer = kit.Add(screen, "editorFinish", "finish_host");
    SceneObject* host = &finishPlayer.Object();
    auto& finish = host->Add<editor::EditorFinishScreen>();
    // The cards stand one level down, as the result screen hides its children's children.
    auto* cards = SceneObject::Create("Layer 1", host);
    finish.validLevelEndScreen = &BuildResult<editor::ValidEditorFinishScreen>(
        parts, cards, screen, "editor_result_valid", "editor_result_valid_card.xml", fade, &finish);
    finish.invalidLevelEndScreen = &BuildResult<editor::InvalidEditorFinishScreen>(
        parts, cards, screen, "editor_result_invalid", "editor_result_invalid_card.xml", fade, nullptr);

    // Before a first upload, the public name; after an upload, the link to share.
    auto& namePlayer = kit.Expanded(cards, "name", "name_yourself_popup", kScreenCentre);
    SceneObject* nameRoot = &namePlayer.Object();
    kit.OpenPart(nameRoot, "name_yourself_card.xml");
    auto& name = nameRoot->Add<editor::NameYourselfPopup>();
    name.inputField = kit.Part(nameRoot, "nameText");
    if (auto* ok = kit.PartButton<editor::NameYourselfOkButton>(nameRoot, "button_name_ok.xml")) {
        ok->nameYourselfPopup = &name;
    }
    if (auto* close = kit.PartButton<editor::NameYourselfBackButton>(nameRoot, "button_close.xml")) {
        close->editorFinishScreen = &finish;
        name.backButton = close->Get<shell::ButtonScript>();
    }
    kit.Add(nameRoot, "blocker", "hit_area_screen", -kScreenCentre).Object().Add<editor::RenameBackground>();
    nameRoot->SetActive(false);
    finish.nameYourselfPopup = &name;

    auto& sharePlayer = kit.Expanded(cards, "share", "editor_share_screen", kScreenCentre);
    SceneObject* shareRoot = &sharePlayer.Object();
    kit.OpenPart(shareRoot, "editor_share_card.xml");
    auto& share = shareRoot->Add<shell::ShareScreen>();
    share.levelNameText = kit.Part(shareRoot, "shareLevelName");
    kit.PartButton<editor::ShareScreenShareButton>(shareRoot, "button_share_level.xml");
    if (auto* shareBack =
            kit.PartButton<editor::ShareScreenBackButton>(shareRoot, "button_back_editor.xml")) {
        shareBack->editorFinishScreen = &finish;
        share.backButton = shareBack->Get<shell::ButtonScript>();
    }
    shareRoot->SetActive(false);
    finish.shareScreen = &share;
    host->SetActive(false);
    play->editorFinishScreen = &finish;

    auto& barPlayer = kit.Add(screen, "editorBar", "ingame_bar");
    SceneObject* bar = &barPlayer.Object();
    auto& gui = bar->Add<editor::EditorGUI>();
    auto& back = kit.Button<menus::BackToEditorButton>(bar, "button_back_editor", {kBarBackX, kBarY});
    back.fade = fade;
    kit.Button<menus::RetryButtonScript>(bar, "button_retry", {kBarRetryX, kBarY});
    auto& upload = kit.Button<editor::UploadToCloud>(bar, "button_upload", {kBarUploadX, kBarY});
    upload.editor = parts.editor;
    upload.editorFinishScreen = &finish;
    gui.uploadToCloudButton = &upload.Object();
    bar->SetActive(false);
    play->editorGUI = &gui;
    play->editorBackButton = back.Get<shell::ButtonScript>();

    // Over the play screen's own parts, in the order made: the bar, the cards, their rename
    // popups on top.
    std::vector<SceneObject*> mine = {bar, host};
    for (SceneObject* child : screen->Children()) {
        if (child->Get<editor::RenamePopup>() != nullptr) {
            mine.push_back(child);
        }
    }
    for (SceneObject* object : mine) {
        object->SetAsFirstSibling();
    }
}

}  // namespace

void BuildEditor(PhoneParts& parts) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = AddScreen(parts, "editor");
    auto& link = screen->Add<puzzle::PlayScreenLink>();
    auto& tool = screen->Add<editor::Editor>();
    screen->Add<editor::EditorScreen>().editor = &tool;
    parts.editor = &tool;

    // Topmost first: the tutorial's bubble, the keep-your-changes box, the rename popup, the
    // washing ring, the top row, the shelf; the board and its input last.
    parts.editorBubble = &BuildBubble(kit, screen, kEditorBubblePlaces);

    auto& surePlayer = kit.Expanded(screen, "sure", "are_you_sure_popup", kScreenCentre);
    SceneObject* sure = &surePlayer.Object();
    kit.OpenPart(sure, "are_you_sure_card.xml");
    auto* yes = kit.PartButton<menus::AreYouSureYes>(sure, "button_yes.xml");
    auto* no = kit.PartButton<menus::AreYouSureNo>(sure, "button_no.xml");
    kit.Add(sure, "blocker", "hit_area_screen", -kScreenCentre).Object().Add<editor::RenameBackground>();
    sure->SetActive(false);

    editor::RenamePopup* rename = BuildRenamePopup(kit, screen, nullptr);
    tool.renamePopup = rename;

    auto& wash = kit.Add(screen, "wash", "editor_wash");
    wash.Object().SetActive(false);
    tool.deleteAnim = &wash.Object();

    auto& back = kit.Button<editor::EditorBackButton>(screen, "button_back", {kBackX, kTopY});
    back.editor = &tool;
    back.areYouSureMessageBox = sure;
    tool.backButton = back.Get<shell::ButtonScript>();
    auto& namePlayer = kit.Expanded(screen, "levelName", "editor_name_label", {kNameX, kTopY});
    namePlayer.Object().Add<editor::EditorRename>().renamePopup = rename;
    rename->editorNameText = kit.Part(&namePlayer.Object(), "editorLevelName");
    auto& playButton = kit.Button<editor::PlayEditorButton>(screen, "button_test_play", {kPlayX, kTopY});

    auto* items = SceneObject::Create("items", screen);
    float x = kNameX;
    for (const auto& [symbol, type] : kItems) {
        auto& item = kit.Add(items, symbol, symbol, {x, kShelfY});
        item.Object().Add<editor::EditorItem>().itemType = type;
        x += kItemStep;
    }
    auto& shelf = kit.Add(screen, "toolbar", "editor_hud");
    auto& toolbar = shelf.Object().Add<editor::EditorToolbar>();
    toolbar.items = items;
    toolbar.editor = &tool;
    toolbar.gameCamera = parts.game->gameCamera;
    tool.toolbar = &toolbar;

    puzzle::PlayBoard board = puzzle::BuildBoardOn(*screen, &kit.Loader(), *parts.cameraObject);
    puzzle::Playfield* field = board.playfield;
    link.playfield = field;
    tool.playfield = field;
    field->editor = &tool;
    // The badge of a level that carries its solution would stand between the name and the play
    // button, and tells a builder nothing: the editor board has none (the board left it hidden).
    field->hint = nullptr;
    field->editorLevelName =
        kit.PartComponent<animation::Fla::TextInstance>(&namePlayer.Object(), "editorLevelName");
    toolbar.parentInput = board.input;
    playButton.editor = field;
    if (auto* playLink =
            parts.game->playfield ? parts.game->playfield->Get<puzzle::PlayScreenLink>() : nullptr) {
        playButton.playfield = playLink->playfield;
    }
    animation::FadeScript* fade = field->fade.Get();
    if (fade == nullptr) {
        kit.Fail("the editor screen has no cover");
    }
    for (menus::AreYouSureAnswer* answer :
         {static_cast<menus::AreYouSureAnswer*>(yes), static_cast<menus::AreYouSureAnswer*>(no)}) {
        if (answer != nullptr) {
            answer->areYouSurePopup = sure;
            answer->fade = fade;
        }
    }
    back.backButton = no != nullptr ? no->Get<shell::ButtonScript>() : nullptr;
    parts.editorBoard = field;
    parts.game->editor = screen;

    BuildTestPlay(parts);

    AddEditorStore(*parts.controllerObject, tool, *parts.cameraObject);
    if (auto* pictures = parts.controllerObject->Get<shell::ScreenshotUtility>()) {
        pictures->screenshotTexture = kPictureSize;
        if (platform::Camera* capture = pictures->screenshotCamerea.Get()) {
            capture->orthographicSize = kPictureHalfHeight;
        }
    }
}

void BuildEditorTutorial(PhoneParts& parts) {
    auto& tutorial = parts.controllerObject->Add<editor::EditorTutorialScript>();
    tutorial.levelListPopup = parts.listBubble;
    tutorial.editorPopup = parts.editorBubble;
    tutorial.createNewLevelButton = parts.newLevelButton;
}

}  // namespace scenes::phone
