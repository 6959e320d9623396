#pragma once

#include "editor/surface/editor.h"
#include "editor/toolbar/editor_toolbar.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "puzzle/board/position.h"

namespace console {

class SwitchEditorToolbar;

/// The editor board on the console: on the editor screen the editor's own controls show and the
/// play screen's stay hidden, and every level load writes the level's name into the name label.
class SwitchEditor final : public editor::Editor {
    KEL_COMPONENT(SwitchEditor)
public:
    /// The name label's text.
    static constexpr const char* kLevelName = "LevelName";

    /// Objects carrying expanded layers: the editor's controls, and the play screen's.
    platform::Handle<platform::SceneObject> editorGUILayer;
    platform::Handle<platform::SceneObject> gameGUILayer;
    platform::Handle<platform::SceneObject> levelNameText;
    platform::Handle<SwitchEditorToolbar> switchToolbar;

    void Start() override;
    void LevelLoaded() override;

    /// The name the loaded level shows: its name in the store, or the one it will get.
    static std::string ShownName();
};

/// The editor's pieces on a fixed grid of two columns and six rows, walked by the right stick;
/// the strip takes no touches and never scrolls.
class SwitchEditorToolbar final : public editor::EditorToolbar {
    KEL_COMPONENT(SwitchEditorToolbar)
public:
    static constexpr int kColumns = 2;
    static constexpr int kRows = 6;
    using Types = editor::Editor::ObjectTypes;
    /// The piece of each grid cell, by row and column; the target comes with its soap.
    static constexpr Types kGrid[kRows][kColumns] = {
        {Types::Soap, Types::Dust},       {Types::Wall, Types::ColorWall},
        {Types::TPaper, Types::Brush},    {Types::Oneway, Types::Teleport},
        {Types::Hole, Types::SoapLiquid}, {Types::Star, Types::NumObjectTypes},
    };

    /// The toolbar cursor.
    puzzle::Position position{0, 0};

    bool IsScrollEnabled() const override { return false; }
    /// Every item unselected, then the cursor back on the soap, selected.
    void InvalidateSelection() override;
    /// The neighbouring cell, when it is on the grid (and, for the secret's cell, the secret is
    /// offered).
    void MoveSelection(puzzle::Direction direction);
    void SelectItem(const puzzle::Position& cell);
    using EditorToolbar::SelectItem;
};

}  // namespace console
