/*
 * Builds a complete level editor in a test scene and plays the finger on it. The constructor makes
 * the controller with its store and profile, an editor board and a separate play board, then fills
 * the toolbar and opens a new level. The gesture helpers turn cells into world points and send
 * Tap, Touch and Release with frames run in between, so the editor sees them spread over time as
 * from a real finger. Autosave and NamesAfterRestart read back what was stored.
 */
#include "editor_fixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "animation/player/symbol_instance.h"
#include "shell/game/editor_tutorial.h"

namespace editor::test {

using puzzle::Position;

namespace {
/// A held piece floats half a cell above the finger; a finger this far below a cell's centre
/// holds its piece over that centre, well inside the cell.
const glm::vec3 kFingerBelow(0, Editor::kGrabLift - 4, 0);
}  // namespace

bool EditorGame::Called(const std::string& call) const {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The board offset is shared by the whole Position class, so it is set before the boards are
// built. The links between the components are all made before the first frame, in which the store
// loads and the components start.
EditorScene::EditorScene(bool debugBuild, std::chrono::milliseconds writerPeriod) {
    host.device.debugBuild = debugBuild;
    puzzle::Position::SetOffset(puzzle::kPhoneBoardOrigin);
    controller = platform::SceneObject::Create("controller");
    store = &controller->Add<shell::SaveData>();
    // Has to be set before the first frame starts the store.
    store->writerPeriod = writerPeriod;
    profile = &controller->Add<shell::PlayerProfile>();
    profile->saveData = store;
    editorSave = &controller->Add<EditorSave>();
    game = &controller->Add<EditorGame>();
    game->saveData = store;
    game->profile = profile;
    game->editorSave = editorSave;

    editorMade = puzzle::BuildPlayBoard(host.GetScene(), false);
    editorBoard = editorMade.playfield;
    editor = &editorMade.screen->Add<Editor>();
    editor->playfield = editorBoard;
    editorBoard->editor = editor;
    validSign = platform::SceneObject::Create("valid", editorMade.screen);
    validSign->SetActive(false);
    editorBoard->validSign = validSign;
    editorSave->editor = editor;
    auto* deleteAnim = platform::SceneObject::Create("deleteAnim", editorMade.screen);
    deleteAnim->Add<animation::Fla::SymbolInstance>();
    deleteAnim->SetActive(false);
    editor->deleteAnim = deleteAnim;

    playMade = puzzle::BuildPlayBoard(host.GetScene(), false);
    playBoard = playMade.playfield;

    // One bare item a type, the soap item last, as the strip expects; 100 stage units apart.
    auto* strip = platform::SceneObject::Create("items", editorMade.screen);
    static constexpr Types kOrder[] = {Types::Star, Types::Hole,       Types::Oneway, Types::Teleport,
                                       Types::Dust, Types::Brush,      Types::TPaper, Types::ColorWall,
                                       Types::Wall, Types::SoapLiquid, Types::Soap};
    // The items run from right to left: Star at 1000, Hole at 900, and the eleventh, Soap, at 0.
    float x = 1000;
    for (Types type : kOrder) {
        auto* item = platform::SceneObject::Create("item", strip);
        item->Add<animation::Fla::SymbolInstance>();
        item->Add<EditorItem>().itemType = type;
        item->SetLocalPosition({x, -120, 0});
        x -= 100;
    }
    auto* bar = platform::SceneObject::Create("toolbar", editorMade.screen);
    bar->Add<animation::Fla::SymbolInstance>();
    toolbar = &bar->Add<EditorToolbar>();
    toolbar->items = strip;
    toolbar->editor = editor;
    toolbar->parentInput = editorMade.input;
    editor->toolbar = toolbar;
    Run(1);  // the store loads, the components start
    // Needs the loaded store, so it comes after the first frame. The level then opens in a fixed
    // order that Open repeats: tell the game which level is loaded, load the board, activate it,
    // reset the editor.
    editorSave->RefreshLevels();
    game->loaded.EditorLoaded(editorSave->CreateNewLevel(), "New Level");
    editorBoard->LoadEditor(game->loaded.levelID, nullptr, "", EditorSave::kEditorBackground);
    editorBoard->ActivateEditor();
    editor->ResetEditor(false);
}

EditorScene::~EditorScene() {
    // Withdraws the published game, so that code running after this scene does not reach a
    // controller that is gone.
    shell::Game::Publish(nullptr);
}

glm::vec3 EditorScene::WorldOfBoardPoint(const glm::vec3& boardPoint) const {
    // The fourth component is 1, so the board's position counts as well as its rotation and scale.
    return glm::vec3(editorBoard->Object().LocalToWorld() * glm::vec4(boardPoint, 1.0f));
}

glm::vec3 EditorScene::World(const Position& cell) const {
    return WorldOfBoardPoint(Position::GetPostion(cell));
}

std::string EditorScene::Autosave() const {
    std::optional<platform::XmlDocument> doc = store->LoadXml(EditorSave::kAutosave);
    if (!doc) {
        // Empty text stands for two cases, no autosave and one that does not parse, so a test that
        // expects a level should compare its text. Going through Parse and ToText makes the result
        // independent of how the XML was laid out.
        return {};
    }
    auto parsed = puzzle::LevelDocument::Parse(doc->ToString());
    return parsed ? parsed.document->ToText() : std::string();
}

void EditorScene::Open(const puzzle::LevelDocument& level, const std::string& file) {
    game->loaded.EditorLoaded(file, editorSave->GetLevelName(file));
    editorBoard->LoadEditor(file, &level, "", EditorSave::kEditorBackground);
    editorBoard->ActivateEditor();
    editor->ResetEditor(false);
    Run(1);
}

void EditorScene::DragIn(Types type, const Position& cell) {
    DragIn(type, cell, cell);
}

void EditorScene::DragIn(Types type, const Position& from, const Position& to) {
    const glm::vec3 a = WorldOfBoardPoint(Position::GetPostion(from) + kFingerBelow);
    const glm::vec3 b = WorldOfBoardPoint(Position::GetPostion(to) + kFingerBelow);
    // The type is selected only for Create and set back to NumObjectTypes before the tap, so the
    // tap picks up the new piece with no type selected.
    editor->selectedObjectType = type;
    editor->Create(a);
    editor->selectedObjectType = Types::NumObjectTypes;
    editor->Tap(a);
    Run(1);
    // A small nudge before the real way. When from and to are the same cell, a equals b and this
    // is the only movement the finger makes.
    editor->Touch(a + glm::vec3(0.5f, 0, 0));
    Run(1);
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
        // Covers the way in quarters, 0.25, 0.5, 0.75 and 1, with a frame after each, so the
        // editor follows a moving finger and not one jump.
        editor->Touch(a + (b - a) * (static_cast<float>(i) / kSteps));
        Run(1);
    }
    editor->Release(b);
    Run(1);
}

void EditorScene::Drag(const Position& from, const Position& to) {
    // The finger goes down on the cell itself, where the piece lies, but ends below the target's
    // centre, because by then the piece floats above the finger.
    const glm::vec3 a = World(from);
    const glm::vec3 b = WorldOfBoardPoint(Position::GetPostion(to) + kFingerBelow);
    editor->Tap(a);
    Run(1);
    constexpr int kSteps = 6;
    for (int i = 1; i <= kSteps; ++i) {
        editor->Touch(a + (b - a) * (static_cast<float>(i) / kSteps));
        Run(1);
    }
    editor->Release(b);
    Run(1);
}

void EditorScene::TapCell(const Position& cell) {
    editor->Tap(World(cell));
    Run(1);
    editor->Release(World(cell));
    Run(1);
}

void EditorScene::Hold(const Position& cell, float seconds) {
    editor->Tap(World(cell));
    // Counts sixty frames to a second and rounds to the nearest, so 0.5 seconds gives 30 frames.
    // Touch is repeated at the same point to keep the finger down without moving it.
    const int frames = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) {
        Run(1);
        editor->Touch(World(cell));
    }
    editor->Release(World(cell));
    Run(1);
}

std::vector<std::string> EditorScene::NamesAfterRestart(const std::vector<std::string>& files) {
    auto* restart = platform::SceneObject::Create("restart");
    auto& readStore = restart->Add<shell::SaveData>();
    // The long period keeps the second store from writing during this short read, so it does not
    // disturb what the first one saved.
    readStore.writerPeriod = std::chrono::hours(1);
    auto& readLevels = restart->Add<EditorSave>();
    Run(1);  // the second store reads the container
    // The game points to the second store and level list only while the names are read. Both
    // pointers go back before the object is destroyed, or the game would keep pointers to
    // destroyed components.
    game->saveData = &readStore;
    game->editorSave = &readLevels;
    std::vector<std::string> names;
    names.reserve(files.size());
    for (const std::string& file : files) {
        names.push_back(readLevels.GetLevelName(file));
    }
    game->saveData = store;
    game->editorSave = editorSave;
    restart->DestroyImmediate();
    return names;
}

puzzle::LevelDocument ProvenLevel() {
    puzzle::LevelDocument level;
    auto tile = [](puzzle::TileType type, int x, int y, int color = 0) {
        puzzle::LevelTile t;
        t.type = type;
        t.x = x;
        t.y = y;
        t.color = color;
        return t;
    };
    // The tiles lie in one row and share colour 0, so the soap matches the target. The steps below
    // repeat these positions: the first starts at 1 and ends on the dust at 2, the second starts
    // there and ends at 4. Moving a tile means changing the steps too.
    level.tiles = {tile(puzzle::TileType::Soap, 1, 4), tile(puzzle::TileType::Dust, 2, 4),
                   tile(puzzle::TileType::Target, 4, 4)};
    // The soap stops on the dust and cleans it, then slides on to its target.
    puzzle::ValidationData record;
    record.AddStep(1, 4, 0, puzzle::East);
    record.AddStep(2, 4, 0, puzzle::East);
    // Both flags are set by hand and not worked out from the steps, so they have to stay true to
    // what the recorded moves achieve.
    record.finished = true;
    record.allDustCleared = true;
    level.solution = record;
    return level;
}

}  // namespace editor::test
