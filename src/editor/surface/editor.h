#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "puzzle/board/position.h"
#include "puzzle/play/doors.h"
#include "shell/buttons/button_script.h"
#include "shell/game/screens.h"

namespace puzzle {
class Brush;
class Playfield;
}  // namespace puzzle

namespace editor {

class EditorToolbar;
class RenamePopup;

/// The editor's board tool: turns touches on the editor board into edits of the level being built.
/// It creates the pieces dragged in from the toolbar, moves pieces by dragging, cycles a piece's
/// colour, direction or state by a short tap, deletes a piece held still, keeps the per-type
/// limits, refreshes the toolbar and stores the board as the autosave after every edit. The board
/// (a `Playfield` in editor mode) owns the pieces; the tool only calls its operations. Points are
/// world points on the way in and board-layer units (88 a cell) inside.
class Editor : public puzzle::Editor {
    KEL_COMPONENT(Editor)
public:
    enum class ObjectTypes {
        Soap = 0,
        Target = 1,
        Star = 2,
        Wall = 3,
        ColorWall = 4,
        TPaper = 5,
        Brush = 6,
        Dust = 7,
        Teleport = 8,
        Oneway = 9,
        Hole = 10,
        SoapLiquid = 11,
        NumObjectTypes = 12,
    };

    // Distances in board units.
    static constexpr float kDragThreshold = 44.0f;  ///< moving this far starts a drag
    static constexpr float kTapPath = 10.0f;        ///< a shorter path is a tap
    static constexpr float kGrabLift = 44.0f;       ///< a held piece floats this far toward row 0
    static constexpr float kPartnerGap = 2 * puzzle::kCellSize;
    static constexpr float kLastColumnX = 6 * puzzle::kCellSize;
    static constexpr float kPartnerFlipX = 5 * puzzle::kCellSize;
    /// A new piece's partner goes West of it from the column after this one.
    static constexpr int kPartnerFlipColumn = 5;
    /// The delete animation runs this many frames over this many seconds.
    static constexpr float kDeleteFrames = 27.0f;
    static constexpr float kDeleteSeconds = 1.0f;
    static constexpr int kSoapColors = 5;
    static constexpr int kMaxDusts = 8;

    float delteDelay = 0.4f;  ///< seconds a piece is held still before its delete animation
    bool deleteDisabled = false;
    std::optional<puzzle::Position> lastValidPosition;
    ObjectTypes selectedObjectType = ObjectTypes::NumObjectTypes;
    platform::Handle<EditorToolbar> toolbar;
    platform::Handle<puzzle::Playfield> playfield;
    platform::Handle<shell::ButtonScript> backButton;
    platform::Handle<platform::SceneObject> selectedObject;
    float editorTotalmove = 0.0f;
    double tapTime = 0.0;
    glm::vec3 tapPosition{0.0f};
    glm::vec3 prevPosition{0.0f};
    platform::Handle<platform::SceneObject> newlyCreatedObject;
    platform::Handle<platform::SceneObject> newlyCreatedTarget;
    platform::Handle<platform::SceneObject> deleteAnim;
    platform::Handle<RenamePopup> renamePopup;
    glm::vec3 tapOffset{0.0f};
    bool deleteInProgress = false;

    Editor() = default;
    /// Out of line: the toolbar and the rename popup are only declared here.
    Editor(const Editor& other);

    /// True only in a development build: the secret is offered and must be found.
    static bool IsStarEnabled();

    void ResetEditor(bool goBack);
    void Activate() override;
    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Release(const glm::vec3& position) override;
    std::vector<platform::SceneObject*> TopObjects() const override;

    void Create(const glm::vec3& worldPoint);
    void Create(puzzle::Position p);
    void CreateAndPut(puzzle::Position p);
    void FinishCreation();
    void CreateItem(puzzle::Position p, ObjectTypes type, puzzle::Direction prefferedDir);
    void Select(const puzzle::Position& p);
    void MoveSelection(const puzzle::Position& newPos);
    void MoveSelection(const glm::vec3& center);
    void PutDown(puzzle::Position p);
    void TryToSwitchColor();
    void InvalidateSelection() { selectedObject = nullptr; }
    void Delete(const puzzle::Position& position);
    void DeleteObject(platform::SceneObject& go);
    bool Empty(const puzzle::Position& position) const;
    bool ObjectPlaceable(const platform::SceneObject* go, const std::optional<puzzle::Position>& p) const;
    bool IsChanged() const;
    void CreateAutosave();
    void SetSelectedObjectType(ObjectTypes objectType) { selectedObjectType = objectType; }
    void UpdateToolbarColors();
    /// Nothing here; the console edition hears of every level load.
    virtual void LevelLoaded() {}

    /// The board point (board-layer units) under a world point.
    glm::vec3 ToBoard(const glm::vec3& world) const;

private:
    void HideDeleteAnim();
    /// The piece's cell as the board and the piece itself keep it.
    void SetCell(platform::SceneObject& piece, const puzzle::Position& cell);
    /// The partner that moves with a piece created in this gesture: a teleport's other end, a
    /// soap's target or a brush's far end.
    platform::SceneObject* NewPartner() const;
    platform::SceneObject* BrushOther(platform::SceneObject& piece) const;
    glm::vec3 PartnerPoint(const glm::vec3& center) const;
    int FreeSoapColor() const;
    /// The cell is on the board and holds nothing but the two pieces given.
    bool FitsBeside(const puzzle::Position& cell, const platform::SceneObject* a,
                    const platform::SceneObject* b) const;
    /// Points the brush's next sweep at its far end.
    static void AlignBrush(puzzle::Brush& brush);
};

/// The editor screen as the main controller sees it: its one operation goes to the tool.
class EditorScreen final : public shell::EditorTool {
    KEL_COMPONENT(EditorScreen)
public:
    platform::Handle<Editor> editor;
    void ResetEditor(bool goBack) override {
        if (editor) {
            editor->ResetEditor(goBack);
        }
    }
};

}  // namespace editor
