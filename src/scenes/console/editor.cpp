// The editor on the wide screen: the turned editor board with its cursor, the level's name and
// the key hints on the left, the grid of pieces on the right and the leave question; on the play
// screen, the test play's bar, its result cards, the name popup before a first upload and the
// card that follows an upload.
#include <string>
#include <utility>

#include "console/editor/editor_control.h"
#include "console/editor/editor_popups.h"
#include "console/editor/switch_editor.h"
#include "editor/controls/editor_controls.h"
#include "editor/surface/editor.h"
#include "editor/testplay/editor_finish_screen.h"
#include "editor/toolbar/editor_toolbar.h"
#include "editor/upload/upload_to_cloud.h"
#include "menus/finish/game_finish_screen.h"
#include "menus/ingame/ingame_menu.h"
#include "puzzle/play/play_board.h"
#include "puzzle/play/play_screen_link.h"
#include "puzzle/play/playfield.h"
#include "scenes/console/console_parts.h"
#include "scenes/console/focus_mark.h"
#include "scenes/kit/controller_kit.h"

namespace scenes::console {

namespace {

using platform::SceneObject;
using Types = editor::Editor::ObjectTypes;

// Stage y runs from -720 at the top of the screen to 0 at the bottom, so this is near the top left
// corner.
constexpr glm::vec2 kNameAt{122, -662};
// The grid of pieces: cell (0, 0) and the step to the next column and row.
constexpr glm::vec2 kFirstItem{1108, -610};
// A positive y step goes down the screen: row 2, column 1 stands at (1108 + 100, -610 + 200) =
// (1208, -410), below and to the right of the first cell.
constexpr glm::vec2 kItemStep{100, 100};
constexpr float kItemScale = 0.85f;
constexpr glm::vec2 kPauseHintAt{1180, -676};

/// Each piece's item symbol; the grid's table says where it stands.
constexpr std::pair<Types, const char*> kItems[] = {
    {Types::Soap, "editor_item_soap"},         {Types::Dust, "editor_item_dust"},
    {Types::Wall, "editor_item_wall"},         {Types::ColorWall, "editor_item_colorwall"},
    {Types::TPaper, "editor_item_tpaper"},     {Types::Brush, "editor_item_brush"},
    {Types::Oneway, "editor_item_oneway"},     {Types::Teleport, "editor_item_teleport"},
    {Types::Hole, "editor_item_hole"},         {Types::SoapLiquid, "editor_item_liquid"},
    {Types::Star, "console_editor_item_star"},
};

// Looks the piece up in the toolbar's own grid table, so the place where an item is drawn and the
// cell that the table gives it cannot drift apart. The first match wins if a type is listed twice.
glm::vec2 GridCell(Types type) {
    using Grid = ::console::SwitchEditorToolbar;
    for (int row = 0; row < Grid::kRows; ++row) {
        for (int column = 0; column < Grid::kColumns; ++column) {
            if (Grid::kGrid[row][column] == type) {
                return kFirstItem + glm::vec2(float(column), float(row)) * kItemStep;
            }
        }
    }
    // A type that the table lacks lands on the first cell, over the piece already there, and no
    // fault is reported. A new entry in kItems therefore needs a cell in kGrid too.
    return kFirstItem;
}

/// Puts the focus on the name popup's OK while it shows; the popup itself knows no focus.
class NamePopupFocus final : public platform::Component {
    KEL_COMPONENT(NamePopupFocus)
public:
    platform::Handle<shell::ButtonScript> okButton;
    // Runs each time the popup is enabled, so the focus returns to OK on a later showing as well.
    // Without a shared game nothing happens.
    void OnEnable() override {
        if (shell::Game* game = shell::Game::Shared()) {
            game->FocusOnButton(okButton.Get());
        }
    }
};

::console::SwitchEditorAreYouSureBox& BuildLeaveQuestion(ConsoleParts& parts, SceneObject* screen) {
    SceneKit& kit = parts.kit;
    auto& card = Card(kit, screen, "sure", "are_you_sure_popup");
    SceneObject* root = &card.Object();
    kit.OpenPart(root, "are_you_sure_card.xml");
    auto& box = root->Add<::console::SwitchEditorAreYouSureBox>();
    auto* yes = RowButton<menus::AreYouSureYes>(kit, root, "button_yes.xml");
    auto* no = RowButton<menus::AreYouSureNo>(kit, root, "button_no.xml");
    // The listeners keep a handle rather than the reference, and test it when they fire, since
    // they belong to the buttons and not to the box.
    platform::Handle<::console::SwitchEditorAreYouSureBox> owner = &box;
    // The two answers have different types, so both are cast to their common base to share one
    // loop. Either may be null when its part is missing from the card; the loop skips it, and
    // Chain does the same.
    for (menus::AreYouSureAnswer* answer :
         {static_cast<menus::AreYouSureAnswer*>(yes), static_cast<menus::AreYouSureAnswer*>(no)}) {
        if (answer == nullptr) {
            continue;
        }
        answer->areYouSurePopup = root;
        answer->onConsoleHide.AddListener([owner] {
            if (auto* b = owner.Get()) {
                b->Hide();
            }
        });
        parts.focusMark->Mark(ScriptOf(answer));
    }
    box.yesButton = ScriptOf(yes);
    // In a ring of two, next and previous are the same button, so either direction moves between
    // Yes and No.
    Chain({ScriptOf(yes), ScriptOf(no)});
    root->SetActive(false);
    return box;
}

/// A result card of the test play, with the focus on its first button.
template <class Panel>
Panel& BuildResult(SceneKit& kit, SceneObject* cards, const char* symbol, const char* card,
                   animation::FadeScript* fade) {
    // The symbol's name also serves as the name of the card's object.
    auto& player = Card(kit, cards, symbol, symbol);
    SceneObject* root = &player.Object();
    kit.OpenPart(root, card);
    auto& panel = root->Add<Panel>();
    panel.levelNameText = kit.Part(root, "editorResultName");
    // If the part is missing, the panel's backButton stays unset. The callers hand that field to
    // Chain, which leaves out a null button.
    if (auto* back = RowButton<menus::BackToEditorButton>(kit, root, "console_button_back_editor.xml")) {
        back->fade = fade;
        panel.backButton = ScriptOf(back);
    }
    root->SetActive(false);
    return panel;
}

/// On the play screen: the test play's bar, result cards, name popup and share card.
void BuildTestPlay(ConsoleParts& parts, ::console::SwitchEditor& tool) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = parts.game->playfield.Get();
    auto* link = screen != nullptr ? screen->Get<puzzle::PlayScreenLink>() : nullptr;
    puzzle::Playfield* play = link != nullptr ? link->playfield.Get() : nullptr;
    auto* after = screen != nullptr ? screen->GetInChildrenFirst<menus::GameFinishScreen>(true) : nullptr;
    SceneObject* views = after != nullptr ? after->Object().Find("Layer 1") : nullptr;
    // Needs BuildPlay to have run: the playfield gets its references from here, and the share card
    // hangs under the after-level host's "Layer 1". On a fault only the test play is left out,
    // since the editor screen is already wired when this is called.
    if (play == nullptr || views == nullptr) {
        kit.Fail("the editor's test play needs the play screen");
        return;
    }
    animation::FadeScript* fade = play->fade.Get();

    auto& hostPlayer = kit.Add(screen, "editorFinish", "finish_host");
    SceneObject* host = &hostPlayer.Object();
    auto& finish = host->Add<editor::EditorFinishScreen>();
    // The cards stand one level down, as the result screen hides its children's children.
    auto* cards = SceneObject::Create("Layer 1", host);

    // After an upload, in the after-level host, which shows it.
    auto* shareRoot = SceneObject::Create("editorShare", views);
    // The share card comes before the result cards because the upload button on the valid card
    // takes a pointer to it.
    auto& share = shareRoot->Add<::console::SwitchEditorSharePopup>();
    share.gameFinishScreen = after;
    auto& sharePlayer = Card(kit, shareRoot, "card", "console_editor_share_popup");
    kit.OpenPart(&sharePlayer.Object(), "console_editor_share_card.xml");
    share.popup = &sharePlayer;
    share.levelNameText = kit.Part(&sharePlayer.Object(), "shareLevelName");
    auto* toCloud = RowButton<::console::SwitchEditorSharePopupGoToCloud>(kit, &sharePlayer.Object(),
                                                                          "console_button_cloud.xml");
    auto* shareBack =
        RowButton<editor::EditorSharePopupBack>(kit, &sharePlayer.Object(), "console_button_back_editor.xml");
    // RowButton has already reported a missing part, so here it is enough to skip the wiring and
    // let the build go on.
    if (toCloud != nullptr) {
        toCloud->editorSharePopup = &share;
    }
    if (shareBack != nullptr) {
        shareBack->editorSharePopup = &share;
    }
    share.goToCloud = ScriptOf(toCloud);
    Chain({ScriptOf(toCloud), ScriptOf(shareBack)});
    shareRoot->SetActive(false);

    auto& valid = BuildResult<::console::SwitchValidEditorFinishScreen>(
        kit, cards, "console_editor_result_valid", "console_editor_result_valid_card.xml", fade);
    // The valid card has a second field for its way back; both hold the one button that
    // BuildResult found.
    valid.backToEditorButton = valid.backButton;
    auto* upload = RowButton<editor::UploadToCloud>(kit, &valid.Object(), "console_button_upload.xml");
    if (upload != nullptr) {
        upload->editor = &tool;
        upload->editorFinishScreen = &finish;
        upload->onFinishScreen = true;
        upload->editorSharePopup = &share;
    }
    Chain({valid.backButton.Get(), ScriptOf(upload)});
    // The failed result offers a retry where the valid one offers the upload; the way back to the
    // editor is common to both.
    auto& invalid = BuildResult<::console::SwitchInvalidEditorFinishScreen>(
        kit, cards, "console_editor_result_invalid", "console_editor_result_invalid_card.xml", fade);
    auto* retry = RowButton<menus::RetryButtonScript>(kit, &invalid.Object(), "console_button_retry.xml");
    invalid.retryButton = ScriptOf(retry);
    Chain({ScriptOf(retry), invalid.backButton.Get()});
    finish.validLevelEndScreen = &valid;
    finish.invalidLevelEndScreen = &invalid;

    // Before a first upload, the public name.
    auto& namePlayer = Card(kit, cards, "name", "name_yourself_popup");
    SceneObject* nameRoot = &namePlayer.Object();
    kit.OpenPart(nameRoot, "name_yourself_card.xml");
    auto& name = nameRoot->Add<editor::NameYourselfPopup>();
    name.inputField = kit.Part(nameRoot, "nameText");
    auto* ok = RowButton<editor::NameYourselfOkButton>(kit, nameRoot, "button_name_ok.xml");
    auto* close = RowButton<editor::NameYourselfBackButton>(kit, nameRoot, "button_close.xml");
    if (ok != nullptr) {
        ok->nameYourselfPopup = &name;
    }
    if (close != nullptr) {
        close->editorFinishScreen = &finish;
        name.backButton = ScriptOf(close);
    }
    // B closes the popup from either of its buttons.
    if (shell::ButtonScript* okButton = ScriptOf(ok)) {
        // B on OK runs the close button's own release, so both ways out share one behaviour. If
        // the close button is missing the handle is empty and the listener does nothing.
        platform::Handle<editor::NameYourselfBackButton> closer = close;
        okButton->onBack.AddListener([closer] {
            if (auto* c = closer.Get()) {
                c->OnRelease();
            }
        });
    }
    // The Yes, No, OK and close buttons are given to the focus mark in this file; the buttons from
    // "console_button" parts are not.
    for (shell::ButtonScript* b : {ScriptOf(ok), ScriptOf(close)}) {
        parts.focusMark->Mark(b);
    }
    Chain({ScriptOf(ok), ScriptOf(close)});
    nameRoot->Add<NamePopupFocus>().okButton = ScriptOf(ok);
    nameRoot->SetActive(false);
    finish.nameYourselfPopup = &name;
    // The host is hidden after its cards are filled in. The playfield receives the finish screen
    // through the pointer set next.
    host->SetActive(false);
    play->editorFinishScreen = &finish;

    // The bar: the play screen's hints, and the pause key that leads back to the editor.
    auto* bar = SceneObject::Create("editorBar", screen);
    auto& gui = bar->Add<::console::SwitchEditorGUI>();
    // Despite its name, this field holds the pause hint's object.
    gui.retryuButton = &kit.Add(bar, "pauseHint", "console_hint_pause", kPauseHintAt).Object();
    kit.Add(bar, "hints", "console_hints_testplay");
    bar->SetActive(false);
    play->editorGUI = &gui;

    // Each call moves its object to the front, so the last one wins: bar goes first, then host
    // goes ahead of it, giving host, bar, then the rest. As the first in the hierarchy draws on
    // top, the result cards cover the bar and both cover the play screen.
    for (SceneObject* object : {bar, host}) {
        object->SetAsFirstSibling();
    }
}

}  // namespace

// Makes the editor's objects from the topmost down, then the board, and only then joins them, as
// most references need both sides to exist. The tool is the hub: toolbar, board, name and control
// script all meet there. The test play comes last because its upload button points back at the
// tool.
void BuildEditor(ConsoleParts& parts) {
    SceneKit& kit = parts.kit;
    SceneObject* screen = AddScreen(parts, "editor");
    auto& link = screen->Add<puzzle::PlayScreenLink>();
    auto& tool = screen->Add<::console::SwitchEditor>();
    screen->Add<editor::EditorScreen>().editor = &tool;
    auto& control = screen->Add<::console::SwitchEditorControlScript>();

    // Topmost first: the leave question, the cursor, the name, the pieces and the controls under
    // them; the board last.
    auto& box = BuildLeaveQuestion(parts, screen);
    box.switchEditorControlScript = &control;
    auto& cursor = kit.Add(screen, "cursor", "console_board_cursor");
    cursor.Play(true);
    auto& name = kit.Add(screen, "levelName", "console_editor_name", kNameAt);
    name.MakeLocal();

    auto* items = SceneObject::Create("items", screen);
    for (const auto& [type, symbol] : kItems) {
        auto& item = kit.Add(items, symbol, symbol, GridCell(type));
        item.Object().SetLocalScale({kItemScale, kItemScale, 1});
        // The type is stored on the item itself, so the item can be told apart without its symbol
        // name or position.
        item.Object().Add<editor::EditorItem>().itemType = type;
    }
    auto* toolbarObject = SceneObject::Create("toolbar", screen);
    auto& toolbar = toolbarObject->Add<::console::SwitchEditorToolbar>();
    toolbar.items = items;
    toolbar.editor = &tool;
    toolbar.gameCamera = parts.game->gameCamera;
    // Both fields take the same toolbar; code that replaces it must set both.
    tool.toolbar = &toolbar;
    tool.switchToolbar = &toolbar;
    auto& controls = kit.Expanded(screen, "controls", "console_editor_controls");
    tool.editorGUILayer = &controls.Object();
    tool.levelNameText = &name.Object();

    puzzle::PlayBoard board = puzzle::BuildBoardOn(*screen, &kit.Loader(), *parts.cameraObject);
    puzzle::Playfield* field = board.playfield;
    // The board is reached from three sides: the screen's link, the tool and the control script
    // further down. The field in turn points back to the tool and holds the cursor as its
    // selection mark.
    link.playfield = field;
    tool.playfield = field;
    field->editor = &tool;
    field->selection = &cursor.Object();
    // A missing cover is a fault but does not end the build, so the remaining references are still
    // set.
    if (field->fade == nullptr) {
        kit.Fail("the editor screen has no cover");
    }
    // The leave question had to be made before the board to lie above it, and the cover comes with
    // the board. Its answers can therefore get their fade only now.
    for (auto* answer : box.Object().GetInChildren<menus::AreYouSureAnswer>(true)) {
        answer->fade = field->fade;
    }

    control.editorBoard = field;
    control.editorTool = &tool;
    control.areYouSureMessageBox = &box;
    control.levelName = &name;
    // This is the play screen's field, where the level is tested, and not the editor's own board
    // set above. It stays unset when the play screen or its link is absent.
    if (auto* playLink =
            parts.game->playfield ? parts.game->playfield->Get<puzzle::PlayScreenLink>() : nullptr) {
        control.playfield = playLink->playfield;
    }
    parts.game->editor = screen;

    AddEditorStore(*parts.controllerObject, tool, *parts.cameraObject);
    BuildTestPlay(parts, tool);
}

}  // namespace scenes::console
