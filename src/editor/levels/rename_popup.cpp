/*
 * Runs the rename popup from opening to closing, for a row of the list or for a level known by its
 * ID. Each RenameLevel call sets the target and then calls Open; Update copies the typed text into
 * txt, and Save writes txt to that target and calls Hide. The hide flag ties the closing animation
 * to AnimationFinished, which switches the popup off.
 */
#include "editor/levels/rename_popup.h"

#include "editor/levels/levels_list.h"
#include "editor/store/editor_save.h"
#include "menus/common/popup.h"
#include "menus/common/sounds.h"
#include "shell/game/game.h"

namespace editor {

namespace {
EditorSave* Store() {
    shell::Game* game = shell::Game::Shared();
    return game != nullptr ? dynamic_cast<EditorSave*>(game->GetEditorSave()) : nullptr;
}
}  // namespace

RenamePopup::RenamePopup(const RenamePopup& other) = default;

void RenamePopup::Open(const std::string& name) {
    if (animation::Fla::SymbolInstance* picture = renameSymbol.Get()) {
        picture->Object().SetActive(true);
        menus::PlayOnce(*picture);
    }
    if (animation::Layer* shown = layer.Get()) {
        shown->guide = false;
        if (platform::SceneObject* parent = shown->Object().Parent()) {
            if (auto* player = parent->Get<animation::Fla::SymbolInstance>()) {
                player->update = true;
            }
        }
    }
    // Reopening during a closing cancels it: an AnimationFinished that still arrives finds the
    // flag false and leaves the popup open.
    hide = false;
    NameField::Show(text.Get(), name);
    input_.Open(name);
    txt = name;
}

void RenamePopup::RenameLevel(const std::string& levelID) {
    EditorSave* store = Store();
    const std::string name = store != nullptr ? store->GetLevelName(levelID) : std::string();
    Object().SetActive(false);
    levelRenamedCallback = nullptr;
    // Save prefers a row over an ID, so a row left from an earlier rename has to be dropped here.
    elemToRename = nullptr;
    levelToRename = levelID;
    Object().SetActive(true);
    Open(name);
}

void RenamePopup::RenameLevel(const std::string& levelID, LevelRenamedCallback callback) {
    RenameLevel(levelID);
    // Set after the call, because the overload above clears the callback.
    levelRenamedCallback = std::move(callback);
}

void RenamePopup::RenameLevel(LevelsListElement& elem) {
    levelRenamedCallback = nullptr;
    Object().SetActive(true);
    // levelToRename may keep an older ID; Save ignores it as long as this row exists.
    elemToRename = &elem;
    Open(elem.displayName);
}

void RenamePopup::Save() {
    // One copy serves all the steps below, even if one of them changes txt.
    const std::string name = txt;
    if (levelRenamedCallback) {
        // The callback runs before the store is written, so it must use the name it is given and
        // not read it back from the store.
        levelRenamedCallback(name);
    }
    if (LevelsListElement* row = elemToRename.Get()) {
        // The row passes the rename to its list, which writes the store and rebuilds its rows. The
        // other branch writes the store alone.
        row->Rename(name);
    } else if (EditorSave* store = Store()) {
        store->RenameLevel(levelToRename, name);
    }
    NameField::Show(levelNameText.Get(), name);
    NameField::Show(editorNameText.Get(), name);
    Hide();
}

void RenamePopup::Hide() {
    input_.Close();
    if (animation::Fla::SymbolInstance* screen = levelEndScreen.Get()) {
        screen->StopAnimation();
        if (screen->symbol) {
            // Frames count from 0, so a symbol of length 40 comes to rest on frame 39. On the
            // level-end screen the popup goes off at once, without a closing animation.
            screen->SetFirstFrame(screen->symbol->GetLength() - 1.0f);
        }
        Object().SetActive(false);
        return;
    }
    // Has to be set before either branch, since AnimationFinished returns at once while it is
    // false.
    hide = true;
    if (animation::Fla::SymbolInstance* picture = renameSymbol.Get(); picture != nullptr && picture->symbol) {
        menus::PlayBackOnce(*picture);
    } else {
        AnimationFinished();
    }
}

void RenamePopup::AnimationFinished() {
    // An animation that ends while the popup is not closing must not switch it off.
    if (!hide) {
        return;
    }
    hide = false;
    Object().SetActive(false);
}

void RenamePopup::Update() {
    input_.Update(editorText, text.Get());
    // Save reads txt, so it stores the text as of the last update.
    txt = input_.text;
}

void RenameLevelOk::OnRelease() {
    menus::ButtonInSound();
    if (RenamePopup* p = popup.Get()) {
        p->Save();
    }
}

void RenameLevelCancel::OnRelease() {
    menus::ButtonOutSound();
    if (RenamePopup* p = popup.Get()) {
        p->Hide();
    }
}

void RenameLevelButton::OnRelease() {
    menus::ButtonInSound();
    if (animation::Fla::SymbolInstance* screen = endScreen.Get()) {
        screen->PlayAnimation("rename");
    }
    shell::Game* game = shell::Game::Shared();
    if (RenamePopup* p = renamePopup.Get(); p != nullptr && game != nullptr) {
        p->RenameLevel(game->GetLoadedLevelData().LevelID());
    }
}

}  // namespace editor
