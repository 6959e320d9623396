#pragma once

#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "puzzle/board/position.h"
#include "shell/buttons/button_script.h"

namespace console {

/// A level tab's controller: holds the focus while its tab shows and walks a cursor over the
/// tab's ten tiles (five columns, two rows); A presses the selected tile, B and minus go back to
/// the main menu. The tab's own subclass adds the triggers that step between the tabs. The
/// cursor is its own mark (`selector`), so the focus hooks show no ring.
class SwitchLevelListControlScript : public shell::ButtonScript {
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 2;
    static constexpr int kTiles = kColumns * kRows;

    /// The tab's tiles, index = x + 5 × y.
    std::vector<platform::Handle<platform::SceneObject>> fields;
    /// The cursor's mark, moved onto the selected tile.
    platform::Handle<platform::SceneObject> selector;
    puzzle::Position selectionPosition{0, 0};

    int Idx() const { return selectionPosition.x + kColumns * selectionPosition.y; }
    /// Moves the cursor one tile; nothing past the grid's edge or onto an inactive tile.
    void MoveCursor(puzzle::Direction direction);
    /// The tile becomes the selection when it is active, and the selector moves onto it.
    void Select(const puzzle::Position& tile);

    void BecameFocus() override;
    void ResignFocus() override {}
    void Tap(const glm::vec3& /*position*/) override {}
    void Touch(const glm::vec3& /*position*/) override {}
    void Cancel(const glm::vec3& /*position*/) override {}
    void Release(const glm::vec3& /*position*/) override {}

    void OnKeyA() override;
    void OnKeyB() override;
    void OnKeyMinus() override { OnKeyB(); }
    void OnCursorLeft() override { MoveCursor(puzzle::West); }
    void OnCursorRight() override { MoveCursor(puzzle::East); }
    void OnCursorUp() override { MoveCursor(puzzle::North); }
    void OnCursorDown() override { MoveCursor(puzzle::South); }
    void OnLeftJoysticLeft() override { MoveCursor(puzzle::West); }
    void OnLeftJoysticRight() override { MoveCursor(puzzle::East); }
    void OnLeftJoysticUp() override { MoveCursor(puzzle::North); }
    void OnLeftJoysticDown() override { MoveCursor(puzzle::South); }

private:
    platform::SceneObject* Tile(const puzzle::Position& tile) const;
    void PlaceSelector(const platform::SceneObject& tile);
};

}  // namespace console
