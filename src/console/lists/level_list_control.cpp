/*
 * Walks a cursor over a grid of level tiles and presses the chosen one. `Tile` turns a cell into
 * an object or null, and moving, selecting and pressing all go through it, so missing and inactive
 * tiles are handled alike. Each time the tab gains the focus, the cursor starts again at the first
 * tile.
 */
#include "console/lists/level_list_control.h"

#include "shell/game/game.h"

namespace console {

platform::SceneObject* SwitchLevelListControlScript::Tile(const puzzle::Position& tile) const {
    // Tile (2, 1) is index 2 + 5 × 1 = 7; a list shorter than the grid gives null.
    const int i = tile.x + kColumns * tile.y;
    return i >= 0 && i < int(fields.size()) ? fields[i].Get() : nullptr;
}

void SwitchLevelListControlScript::PlaceSelector(const platform::SceneObject& tile) {
    platform::SceneObject* mark = selector.Get();
    if (mark == nullptr) {
        return;
    }
    glm::vec3 at = tile.Position();
    at.z = mark->Position().z;
    mark->SetPosition(at);
}

void SwitchLevelListControlScript::BecameFocus() {
    selectionPosition = puzzle::Position(0, 0);
    platform::SceneObject* mark = selector.Get();
    if (mark == nullptr) {
        return;
    }
    // The mark is hidden first, so a tab whose first tile is inactive shows no cursor.
    mark->SetActive(false);
    if (platform::SceneObject* first = Tile(selectionPosition);
        first != nullptr && first->ActiveInHierarchy()) {
        mark->SetActive(true);
        PlaceSelector(*first);
    }
}

void SwitchLevelListControlScript::MoveCursor(puzzle::Direction direction) {
    const puzzle::Position next = selectionPosition.Next(direction);
    // The column needs its own check: (5, 0) would give index 5, which is tile (0, 1).
    if (next.x >= 0 && next.x < kColumns && next.y >= 0 && next.y < kRows) {
        Select(next);
    }
}

void SwitchLevelListControlScript::Select(const puzzle::Position& tile) {
    platform::SceneObject* object = Tile(tile);
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return;
    }
    selectionPosition = puzzle::Position(tile.x, tile.y);
    PlaceSelector(*object);
}

void SwitchLevelListControlScript::OnKeyA() {
    platform::SceneObject* object = Tile(selectionPosition);
    // Checked again because the cursor rests on (0, 0) even when that tile is inactive.
    if (object == nullptr || !object->ActiveInHierarchy()) {
        return;
    }
    if (auto* tile = object->Get<shell::ButtonScript>()) {
        tile->Release(glm::vec3(0.0f));
    }
}

void SwitchLevelListControlScript::OnKeyB() {
    if (shell::Game* game = shell::Game::Shared()) {
        game->ShowMainMenu(true);
    }
}

}  // namespace console
