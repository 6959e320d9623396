/*
 * Gives the editor its console look, the level's name and a toolbar walked by a cursor.
 * `ShownName` is the shared source of the name for the label, the keyboard and the share popup. On
 * the toolbar `position` and the selected piece change together, because both the reset and the
 * cursor steps go through `SelectItem`.
 */
#include "console/editor/switch_editor.h"

#include "animation/player/symbol_instance.h"
#include "animation/tree/layer.h"
#include "shell/game/game.h"

namespace console {

namespace {

/// Makes the expanded layers of an object ordinary (shown) or guides (never drawn), at time 0.
void ShowLayers(platform::SceneObject* object, bool shown) {
    if (object == nullptr) {
        return;
    }
    for (auto* layer : object->GetInChildren<animation::Layer>(true)) {
        layer->guide = !shown;
        layer->UpdateFla(0, 0, false, nullptr, false, nullptr);
    }
}

}  // namespace

// --- SwitchEditor ---

void SwitchEditor::Start() {
    ShowLayers(editorGUILayer.Get(), true);
    ShowLayers(gameGUILayer.Get(), false);
}

std::string SwitchEditor::ShownName() {
    shell::Game* game = shell::Game::Shared();
    shell::OwnLevels* levels = game != nullptr ? game->GetEditorSave() : nullptr;
    if (levels == nullptr) {
        // With no game or no store the name is empty, so callers need no null check.
        return std::string();
    }
    return levels->GetLevelName(game->GetLoadedLevelData().LevelID());
}

void SwitchEditor::LevelLoaded() {
    platform::SceneObject* label = levelNameText.Get();
    if (auto* text = label != nullptr ? label->Get<animation::Fla::SymbolInstance>() : nullptr) {
        text->SetText(kLevelName, ShownName());
    }
}

// --- SwitchEditorToolbar ---

void SwitchEditorToolbar::InvalidateSelection() {
    // The base call clears the selection, so it has to run before the soap is selected.
    EditorToolbar::InvalidateSelection();
    SelectItem(puzzle::Position(0, 0));
}

void SwitchEditorToolbar::MoveSelection(puzzle::Direction direction) {
    const puzzle::Position cell = position.Next(direction);
    if (cell.x < 0 || cell.x >= kColumns || cell.y < 0 || cell.y >= kRows) {
        return;
    }
    // While the star is not enabled, a step from (0, 4) to (0, 5) is refused and the hole stays
    // selected.
    if (kGrid[cell.y][cell.x] == Types::Star && !editor::Editor::IsStarEnabled()) {
        return;
    }
    SelectItem(cell);
}

// The cell must lie on the grid, as nothing is checked here. Cell (1, 3) selects `kGrid[3][1]`,
// the teleport.
void SwitchEditorToolbar::SelectItem(const puzzle::Position& cell) {
    position = puzzle::Position(cell.x, cell.y);
    EditorToolbar::SelectItem(kGrid[cell.y][cell.x]);
}

}  // namespace console
