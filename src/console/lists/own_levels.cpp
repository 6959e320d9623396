/*
 * Runs the tab that lists the player's stored levels, from filling its tiles to deleting one.
 * Bringing the tab up leads to a refresh, which rereads the store, hands one level to each tile in
 * turn and turns the next free tile into the create-new one. A tile carries its kind in its symbol
 * frame, and both pressing it and asking to delete it depend on that frame. Deletion goes through
 * a popup that remembers the level's file until the answer; Yes deletes it and activates the list
 * again, and either answer focuses the tab's control script.
 */
#include "console/lists/own_levels.h"

#include <algorithm>

#include "animation/fade/fade_script.h"
#include "console/controller/switch_kelvarin.h"
#include "editor/store/editor_save.h"
#include "menus/common/sounds.h"
#include "puzzle/level/level_document.h"
#include "puzzle/thumbnails/tiny_playfield_loader.h"
#include "shell/game/game.h"
#include "shell/save/save_data.h"

namespace console {

using platform::SceneObject;

namespace {

// Null both without a running game and when the game's editor save is of another type, so callers
// test the result before they use it.
editor::EditorSave* Store() {
    shell::Game* game = shell::Game::Shared();
    return game != nullptr ? dynamic_cast<editor::EditorSave*>(game->GetEditorSave()) : nullptr;
}

void Focus(shell::ButtonScript* button) {
    if (shell::Game* game = shell::Game::Shared()) {
        game->FocusOnButton(button);
    }
}

void SetActive(const platform::Handle<SceneObject>& object, bool active) {
    if (SceneObject* o = object.Get()) {
        o->SetActive(active);
    }
}

}  // namespace

// --- The tab ---

void SwitchEditorLevelList::ShowDots(const std::vector<platform::Handle<SceneObject>>& dots, int shown) {
    // The position in the vector is the tab's number, as in `LevelTab`. An empty handle or an
    // object without a symbol is skipped and the remaining dots keep their numbers.
    for (int d = 0; d < int(dots.size()); ++d) {
        auto* dot = dots[d] ? dots[d]->Get<animation::Fla::SymbolInstance>() : nullptr;
        if (dot == nullptr) {
            continue;
        }
        // A dot resting lit at 5.99 plays from there to 11.99 and so goes out; one already at
        // 11.99 has the same start and end and stays out.
        if (d == shown) {
            dot->Play(0, kDotOn, false);
        } else {
            // From where it stands; a dot never drawn counts as out already.
            dot->Play(dot->lastFrame < 0 ? kDotOut : dot->lastFrame, kDotOut, false);
        }
    }
}

void SwitchEditorLevelList::Activate() {
    LevelsList::Activate();
    // The root's redraw shows every tile of its frame again: the tiles are set once more after it.
    if (auto* symbol = Get<animation::Fla::SymbolInstance>()) {
        symbol->update = true;
        symbol->Refresh();
    }
    // Also needed because this fills the tiles from the store; the focus goes to the control
    // script on this same object.
    Refresh();
    Focus(Get<SwitchEditorLevelListControlScript>());
    // The online tabs switch this button off when they come up, so it has to be switched on at
    // each activation.
    SetActive(deleteButton, true);
}

// Rebuilds the whole tab from the store, so it can be called again after any change to the levels.
// Without a store no level is placed and the create-new tile takes the first field.
void SwitchEditorLevelList::Refresh() {
    ShowDots(dots, int(LevelTab::Own));
    SetActive(contentLayer, true);
    SetActive(loadingLayer, false);
    editor::EditorSave* store = Store();
    if (store != nullptr) {
        // Must come before `GetLevels` below, so that the tiles are filled from the refreshed
        // levels.
        store->RefreshLevels();
    }
    // Every tile goes off first; `SetFilename` and `NewLevel` switch on just the ones they fill,
    // so no tile is left over from a longer list.
    for (const auto& tile : fields) {
        SetActive(tile, false);
    }
    elements.clear();
    // Null past the last field, for an empty handle and for a field without a tile script; the
    // code below takes each of these as the end of the room.
    auto elem = [this](size_t i) {
        SceneObject* tile = i < fields.size() ? fields[i].Get() : nullptr;
        return tile != nullptr ? tile->GetInChildrenFirst<SwitchEditorLevelListElem>(true) : nullptr;
    };
    // Counts the levels placed and is also the index of the next free tile. With 8 fields and 3
    // levels, the levels take 0 to 2 and create-new takes 3; with 10 levels, 0 to 7 are filled,
    // `elem(8)` is null and no create-new tile shows.
    size_t placed = 0;
    if (store != nullptr) {
        for (const shell::OwnLevels::Pair& level : store->GetLevels()) {
            SwitchEditorLevelListElem* tile = elem(placed);
            if (tile == nullptr) {
                break;  // the first levels that fit show
            }
            tile->SetFilename(level.first, level.second);
            tile->levelList = this;
            // Only level tiles are entered here; the create-new tile is not part of `elements`.
            elements.emplace_back(&tile->Object());
            ++placed;
        }
    }
    if (SwitchEditorLevelListElem* tile = elem(placed)) {
        tile->levelList = this;
        tile->NewLevel();
    }
}

// --- A tile ---

void SwitchEditorLevelListElem::SetFilename(const std::string& display, const std::string& file) {
    Object().SetActive(true);
    if (auto* symbol = Symbol()) {
        symbol->SetFirstFrame(kLevelFrame);
    }
    SetFilenameBase(display, file);
    // `NewLevel` switches this part and the thumbnail off, so a tile that turns back into a level
    // tile must switch them on again.
    if (SceneObject* info = Object().Find(kName)) {
        info->SetActive(true);
        if (auto* text = info->Get<animation::Fla::SymbolInstance>()) {
            text->SetText(kNameText, display);
        }
    }
    if (SceneObject* thumbnail = Object().Find(kThumbnail)) {
        thumbnail->SetActive(true);
        shell::Game* game = shell::Game::Shared();
        shell::SaveData* store = game != nullptr ? game->GetSaveData() : nullptr;
        auto* board = thumbnail->Get<puzzle::TinyPlayfieldLoader>();
        if (board != nullptr && store != nullptr) {
            std::optional<platform::XmlDocument> doc = store->LoadXml(file);
            // A file that cannot be loaded is parsed as empty text. When parsing yields no
            // document the loader gets null. The document is local to this block, so the pointer
            // is good only during the call.
            const puzzle::LevelDocument::Parsed parsed =
                puzzle::LevelDocument::Parse(doc ? doc->ToString() : "");
            board->LoadLevel(parsed ? &*parsed.document : nullptr);
        }
    }
    if (auto* dots = loadingDots.Get()) {
        dots->Object().SetActive(false);
    }
}

void SwitchEditorLevelListElem::NewLevel() {
    SetFilenameBase(std::string(), std::string());
    if (auto* symbol = Symbol()) {
        symbol->SetFirstFrame(kNewLevelFrame);
    }
    // The tile names no level: nothing of a level it showed before stays.
    for (const char* part : {kName, kThumbnail}) {
        if (SceneObject* o = Object().Find(part)) {
            o->SetActive(false);
        }
    }
    if (auto* dots = loadingDots.Get()) {
        dots->Object().SetActive(false);
    }
    Object().SetActive(true);
}

// The frame is the sole mark of the create-new tile, so changing the frame elsewhere changes what
// a press and X do. A tile without a symbol counts as a level tile.
bool SwitchEditorLevelListElem::IsNewLevelTile() const {
    const auto* symbol = Symbol();
    return symbol != nullptr && symbol->FirstFrame() == kNewLevelFrame;
}

void SwitchEditorLevelListElem::Release(const glm::vec3& position) {
    if (!IsNewLevelTile()) {
        // The controller's A needs no tap first.
        validTap = true;
        LevelsListElement::Release(position);
        return;
    }
    menus::ButtonInSound();
    editor::CreateNewLevelUnderCover(levelList.Get());
}

// --- The tab's controller ---

void SwitchEditorLevelListControlScript::OnTriggerRight() {
    if (auto* game = SwitchKelvarin::SharedInstance()) {
        game->ShowCloudTop10();
    }
}

void SwitchEditorLevelListControlScript::OnKeyX() {
    // `Refresh` leaves unused tiles inactive, so the check on activity below keeps X from acting
    // on a level that such a tile held earlier.
    SceneObject* tile = Idx() < int(fields.size()) ? fields[Idx()].Get() : nullptr;
    auto* elem = tile != nullptr && tile->ActiveInHierarchy()
                     ? tile->GetInChildrenFirst<SwitchEditorLevelListElem>(true)
                     : nullptr;
    SwitchLevelListDeleteConfirmPopup* popup = switchLevelListDeleteConfirmPopup.Get();
    if (elem == nullptr || elem->IsNewLevelTile() || popup == nullptr) {
        return;  // the create-new tile names no level
    }
    popup->Show(elem->filename);
}

// --- Delete this level? ---

void SwitchLevelListDeleteConfirmPopup::Show(const std::string& level) {
    // Kept because the answer comes in a later call; `Yes` reads it from here.
    levelToDelete = level;
    OpenPopup();
    Focus(noButton.Get());
}

// The level is deleted before the list is activated, because that activation rereads the store and
// would otherwise show the deleted level again.
void SwitchLevelListDeleteConfirmPopup::Yes() {
    Hide();
    if (editor::EditorSave* store = Store()) {
        store->DeleteLevel(levelToDelete);
    }
    SwitchEditorLevelListControlScript* tab = switchEditorLevelListControlScript.Get();
    Focus(tab);
    if (auto* list = tab != nullptr ? tab->Get<SwitchEditorLevelList>() : nullptr) {
        list->Activate();
    }
}

void SwitchLevelListDeleteConfirmPopup::No() {
    Hide();
    Focus(switchEditorLevelListControlScript.Get());
}

void SwitchLevelListDeleteConfirmPopupYes::OnRelease() {
    menus::ButtonInSound();
    if (auto* popup = switchLevelListDeleteConfirmPopup.Get()) {
        popup->Yes();
    }
}

// Backing out while Yes is focused still answers No, with the sound of leaving.
void SwitchLevelListDeleteConfirmPopupYes::OnBack() {
    menus::ButtonOutSound();
    if (auto* popup = switchLevelListDeleteConfirmPopup.Get()) {
        popup->No();
    }
}

void SwitchLevelListDeleteConfirmPopopNo::OnRelease() {
    menus::ButtonOutSound();
    if (auto* popup = switchLevelListDeleteConfirmPopup.Get()) {
        popup->No();
    }
}

}  // namespace console
