#pragma once

// A small game for the editor's tests: a stand-in main controller over a real save store,
// profile and own-level store, the editor board and the play board without art, and a toolbar
// of bare items, all on the headless host.

#include "../shell/quiet_game.h"

#include <chrono>
#include <string>
#include <vector>

#include "editor/store/editor_save.h"
#include "editor/surface/editor.h"
#include "editor/toolbar/editor_toolbar.h"
#include "host/headless/headless_host.h"
#include "puzzle/level/level_document.h"
#include "puzzle/play/play_board.h"
#include "puzzle/play/playfield.h"
#include "shell/profile/player_profile.h"
#include "shell/save/save_data.h"

namespace editor::test {

/// The main controller as the editor sees it: the stores, and the screen operations written down.
class EditorGame final : public shell::test::QuietGame {
    KEL_COMPONENT(EditorGame)
public:
    std::vector<std::string> calls;
    bool console = false;
    platform::Handle<shell::SaveData> saveData;
    platform::Handle<shell::PlayerProfile> profile;
    platform::Handle<EditorSave> editorSave;

    int StartPriority() const override { return -10; }
    void Awake() override { Publish(this); }
    shell::SaveData* GetSaveData() override { return saveData.Get(); }
    shell::PlayerProfile* GetProfile() override { return profile.Get(); }
    shell::OwnLevels* GetEditorSave() override { return editorSave.Get(); }
    bool IsSwitchVersion() const override { return console; }
    void ShowEditor(const std::string&, bool) override { calls.emplace_back("ShowEditor"); }
    void ShowEditorLevels() override { calls.emplace_back("ShowEditorLevels"); }
    void GoBackToEditor() override { calls.emplace_back("GoBackToEditor"); }
    void LoadLevelToEdit(const std::string& file) override { calls.push_back("LoadLevelToEdit " + file); }
    void CreateNewLevel() override { calls.emplace_back("CreateNewLevel"); }
    void ShowPlayfieldFromEditor() override { calls.emplace_back("ShowPlayfieldFromEditor"); }
    bool Called(const std::string& call) const;
};

/// The host with the controller's object, the two boards, the editing tool on the editor board
/// and a toolbar with one bare item a piece type.
struct EditorScene {
    using Types = Editor::ObjectTypes;

    /// The device is the kind of build the board was compiled as, unless told; the store's
    /// writer sleeps long unless told: tests write with `Flush`.
    explicit EditorScene(bool debugBuild = puzzle::SecretEnabled(),
                         std::chrono::milliseconds writerPeriod = std::chrono::hours(1));
    ~EditorScene();

    /// Runs frames of 1/60 s.
    void Run(int frames = 1) { host.Step(frames, 1.0f / 60); }
    /// The world point of a cell's centre on the editor board.
    glm::vec3 World(const puzzle::Position& cell) const;
    glm::vec3 WorldOfBoardPoint(const glm::vec3& boardPoint) const;

    /// A piece dragged in from the toolbar and let go on a cell, as the finger does it.
    void DragIn(Types type, const puzzle::Position& cell);
    /// The same, the finger moving on from one cell to another before it lets go.
    void DragIn(Types type, const puzzle::Position& from, const puzzle::Position& to);
    /// A drag of the piece on one cell to another, over a few frames.
    void Drag(const puzzle::Position& from, const puzzle::Position& to);
    /// A short tap on a cell.
    void TapCell(const puzzle::Position& cell);
    /// A finger held still on a cell for this long.
    void Hold(const puzzle::Position& cell, float seconds);

    /// The pieces on the board, as the board writes them without a record.
    std::string Board() const { return editorBoard->GetXML(true).ToText(); }
    /// The stored autosave's text; empty when there is none.
    std::string Autosave() const;
    /// Loads a document into the editor board as the level open in the editor.
    void Open(const puzzle::LevelDocument& level, const std::string& file = "EditorLevels000000.xml");
    /// Writes the save store to the memory files and waits for the writer.
    void Flush() { store->Flush(); }
    /// The display names as a restarted game reads them from the files: a second store and
    /// own-level store on the same data folder.
    std::vector<std::string> NamesAfterRestart(const std::vector<std::string>& files);

    host::HeadlessHost host;
    platform::SceneObject* controller = nullptr;
    shell::SaveData* store = nullptr;
    shell::PlayerProfile* profile = nullptr;
    EditorSave* editorSave = nullptr;
    EditorGame* game = nullptr;
    puzzle::PlayBoard editorMade;
    puzzle::PlayBoard playMade;
    puzzle::Playfield* editorBoard = nullptr;
    puzzle::Playfield* playBoard = nullptr;
    Editor* editor = nullptr;
    EditorToolbar* toolbar = nullptr;
    platform::SceneObject* validSign = nullptr;
};

/// A level of one soap, its target two cells East, and a dust between them, with the record of
/// its one-move solution.
puzzle::LevelDocument ProvenLevel();

}  // namespace editor::test
