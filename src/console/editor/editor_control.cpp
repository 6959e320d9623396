/*
 * Turns controller events into edits on the editor's board, and leads from the editor to the test
 * play and the level lists. The board actions share one cell, `selectionPosition`, while the
 * toolbar keeps a cursor of its own that decides which piece A creates. `MoveCursor` checks a cell
 * before handing it to `SetSelection`, which checks nothing itself. A typed name stays pending in
 * `input` from `OnKeyPlus` until `Play` collects it. Leaving depends on `IsChanged`: an unchanged
 * level goes straight to the lists, a changed one opens the question box.
 */
#include "console/editor/editor_control.h"

#include "editor/controls/editor_controls.h"
#include "editor/store/editor_save.h"
#include "platform/device/keyboard.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/level/level_document.h"
#include "shell/game/game.h"
#include "shell/save/save_data.h"

namespace console {

using puzzle::Position;

void SwitchEditorControlScript::Start() {
    SetSelection(selectionPosition);
}

void SwitchEditorControlScript::SetSelection(const Position& cell) {
    // The cell is stored even when there is no board or marker to show it, so the keys still act
    // on the right cell.
    selectionPosition = Position(cell.x, cell.y);
    puzzle::Playfield* board = editorBoard.Get();
    platform::SceneObject* marker = board != nullptr ? board->selection.Get() : nullptr;
    if (marker == nullptr) {
        return;
    }
    // The marker stands over the board, at the cell's place in the board's own units.
    glm::vec3 at = board->Object().LocalToWorld() * glm::vec4(Position::GetPostion(selectionPosition), 1.0f);
    // The marker keeps its own depth; only x and y follow the cell.
    at.z = marker->Position().z;
    marker->SetPosition(at);
}

void SwitchEditorControlScript::MoveCursor(puzzle::Direction direction) {
    puzzle::Playfield* board = editorBoard.Get();
    SwitchEditor* tool = editorTool.Get();
    Position cell = selectionPosition.Next(direction);
    if (board == nullptr || tool == nullptr || !cell.IsValid()) {
        return;
    }
    // With nothing held the cursor may stop on an occupied cell, since A, B and X must be able to
    // reach the pieces.
    if (!tool->selectedObject) {
        SetSelection(cell);
        return;
    }
    // A held piece jumps over occupied cells to the first free one.
    while (cell.IsValid() && !board->Select(cell).empty()) {
        cell = cell.Next(direction);
    }
    // When the cells are occupied right up to the edge, the cursor and the held piece both stay
    // where they are.
    if (!cell.IsValid()) {
        return;
    }
    SetSelection(cell);
    tool->MoveSelection(selectionPosition);
}

void SwitchEditorControlScript::OnKeyA() {
    SwitchEditor* tool = editorTool.Get();
    if (tool == nullptr) {
        return;
    }
    const Position cell = selectionPosition;
    if (tool->selectedObject) {
        tool->PutDown(cell);
    } else if (tool->Empty(cell)) {
        // The grid is indexed row first: toolbar cursor (1, 2) reads `kGrid[2][1]`, the brush. The
        // type has to be set before `CreateAndPut`, which is given only the cell.
        if (SwitchEditorToolbar* grid = tool->switchToolbar.Get()) {
            tool->SetSelectedObjectType(SwitchEditorToolbar::kGrid[grid->position.y][grid->position.x]);
        }
        tool->CreateAndPut(cell);
    } else {
        tool->Select(cell);
    }
}

void SwitchEditorControlScript::OnKeyB() {
    SwitchEditor* tool = editorTool.Get();
    if (tool == nullptr || tool->Empty(selectionPosition)) {
        return;
    }
    // The piece is selected just for the colour change and let go again, so B does not leave it
    // held for the next cursor step.
    tool->Select(selectionPosition);
    tool->TryToSwitchColor();
    tool->InvalidateSelection();
}

void SwitchEditorControlScript::OnKeyX() {
    if (SwitchEditor* tool = editorTool.Get()) {
        tool->Delete(selectionPosition);
        // A piece held there is gone with it.
        tool->InvalidateSelection();
    }
}

void SwitchEditorControlScript::MoveTool(puzzle::Direction direction) {
    SwitchEditor* tool = editorTool.Get();
    if (SwitchEditorToolbar* grid = tool != nullptr ? tool->switchToolbar.Get() : nullptr) {
        grid->MoveSelection(direction);
    }
}

// Steps round the six colours. The right trigger passes 5 rather than -1, so the sum does not go
// below zero before `%`: colour 0 becomes 5, and colour 5 becomes 10 % 6 = 4.
void SwitchEditorControlScript::ShiftBackground(int by) {
    if (puzzle::Playfield* board = editorBoard.Get()) {
        board->SetBGColor((board->GetBGColor() + by) % kBackgrounds);
    }
}

void SwitchEditorControlScript::OnKeyPlus() {
    platform::TextKeyboard* keyboard = GetScene().GetServices().keyboard;
    if (keyboard == nullptr) {
        return;
    }
    input = keyboard;
    keyboard->Open(SwitchEditor::ShownName());
}

// Needs `input` to be set. It is cleared first, so one entry is applied once, and the status and
// text are read before the keyboard closes. A name of spaces alone counts as empty.
void SwitchEditorControlScript::ApplyName() {
    platform::TextKeyboard* keyboard = input;
    input = nullptr;
    const bool cancelled = keyboard->GetStatus() == platform::TextKeyboard::Status::Canceled;
    const std::string name = keyboard->Text();
    keyboard->Close();
    shell::Game* game = shell::Game::Shared();
    auto* levels = game != nullptr ? dynamic_cast<editor::EditorSave*>(game->GetEditorSave()) : nullptr;
    if (cancelled || name.find_first_not_of(' ') == std::string::npos || levels == nullptr) {
        return;
    }
    levels->RenameLevel(game->GetLoadedLevelData().LevelID(), name);
    if (auto* label = levelName.Get()) {
        label->SetText(SwitchEditor::kLevelName, name);
    }
}

void SwitchEditorControlScript::Play() {
    // This comes before the board check, so a typed name is kept even when the board cannot be
    // test-played.
    if (input != nullptr) {
        ApplyName();
    }
    puzzle::Playfield* from = editorBoard.Get();
    puzzle::Playfield* play = playfield.Get();
    if (from == nullptr || play == nullptr || !from->IsValid()) {
        return;
    }
    // A changed board has lost its proof; an unchanged one hands its record on. No cover and no
    // click: the board is posed at once.
    const puzzle::LevelDocument document = from->IsChanged() ? from->GetXML(true) : from->GetXML();
    play->LoadEditor(from->FileName(), &document, "", editor::PlayEditorButton::BackgroundColor(*from));
    play->Play(false);
    if (shell::Game* game = shell::Game::Shared()) {
        game->ShowPlayfieldFromEditor();
    }
}

void SwitchEditorControlScript::OnKeyMinus() {
    SwitchEditor* tool = editorTool.Get();
    shell::Game* game = shell::Game::Shared();
    if (tool == nullptr || game == nullptr) {
        return;
    }
    if (!tool->IsChanged()) {
        // Nothing to keep: the running copy goes too, or the next start would reopen it.
        if (shell::SaveData* store = game->GetSaveData()) {
            store->DeleteFile(editor::EditorSave::kAutosave);
        }
        game->ShowEditorLevels();
        return;
    }
    StartTask(ShowAreYouSure());
}

// `Show` moves the focus to the Yes button, so the wait keeps that change out of the frame in
// which minus was pressed.
platform::Task SwitchEditorControlScript::ShowAreYouSure() {
    co_await platform::EndOfFrame{};
    if (SwitchEditorAreYouSureBox* box = areYouSureMessageBox.Get()) {
        box->Show();
    }
}

}  // namespace console
