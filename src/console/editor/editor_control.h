#pragma once

#include "console/editor/editor_popups.h"
#include "console/editor/switch_editor.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/task.h"
#include "puzzle/board/position.h"
#include "puzzle/play/playfield.h"
#include "shell/buttons/button_script.h"

namespace platform {
class TextKeyboard;
}

namespace console {

/// The editor screen's controller: holds the focus while the editor shows. A cursor walks the
/// board (it is its own mark, so the focus hooks show nothing); A places, picks up and puts
/// down pieces, B changes one, X deletes one, the right stick picks the piece on the toolbar's
/// grid, the triggers change the background, plus names the level, Y test-plays it and minus
/// leaves, asking first when the level changed.
class SwitchEditorControlScript final : public shell::ButtonScript {
    KEL_COMPONENT(SwitchEditorControlScript)
public:
    /// The editor board's background colours.
    static constexpr int kBackgrounds = 6;

    /// The play screen's board, which runs the test play.
    platform::Handle<puzzle::Playfield> playfield;
    platform::Handle<SwitchEditorAreYouSureBox> areYouSureMessageBox;
    /// The name label (text "LevelName").
    platform::Handle<animation::Fla::SymbolInstance> levelName;
    /// The editor board and its tool (on the original screen, the components beside this one).
    platform::Handle<puzzle::Playfield> editorBoard;
    platform::Handle<SwitchEditor> editorTool;
    /// A name being typed, applied at the next test play; the host's, open while set.
    platform::TextKeyboard* input = nullptr;
    /// The board cursor; it keeps its cell between visits.
    puzzle::Position selectionPosition{0, 0};

    void MoveCursor(puzzle::Direction direction);
    void SetSelection(const puzzle::Position& cell);
    void Play();
    /// Waits for the end of the frame, then opens the leave question.
    platform::Task ShowAreYouSure();

    void Start() override;
    void BecameFocus() override {}
    void ResignFocus() override {}
    void Tap(const glm::vec3& /*position*/) override {}
    void Touch(const glm::vec3& /*position*/) override {}
    void Cancel(const glm::vec3& /*position*/) override {}
    void Release(const glm::vec3& /*position*/) override {}

    void OnKeyA() override;
    void OnKeyB() override;
    void OnKeyX() override;
    void OnKeyY() override { Play(); }
    void OnKeyPlus() override;
    void OnKeyMinus() override;
    // The board is turned: the screen's left, right, up and down are North, South, West, East.
    void OnCursorLeft() override { MoveCursor(puzzle::North); }
    void OnCursorRight() override { MoveCursor(puzzle::South); }
    void OnCursorUp() override { MoveCursor(puzzle::West); }
    void OnCursorDown() override { MoveCursor(puzzle::East); }
    void OnLeftJoysticLeft() override { MoveCursor(puzzle::North); }
    void OnLeftJoysticRight() override { MoveCursor(puzzle::South); }
    void OnLeftJoysticUp() override { MoveCursor(puzzle::West); }
    void OnLeftJoysticDown() override { MoveCursor(puzzle::East); }
    void OnRightJoysticUp() override { MoveTool(puzzle::North); }
    void OnRightJoysticDown() override { MoveTool(puzzle::South); }
    void OnRightJoysticLeft() override { MoveTool(puzzle::West); }
    void OnRightJoysticRight() override { MoveTool(puzzle::East); }
    void OnTriggerLeft() override { ShiftBackground(1); }
    void OnTriggerRight() override { ShiftBackground(kBackgrounds - 1); }

private:
    void MoveTool(puzzle::Direction direction);
    void ShiftBackground(int by);
    /// Drops a name entry: applies it unless it was cancelled or left empty.
    void ApplyName();
};

}  // namespace console
