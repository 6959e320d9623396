/*
 * Keeps the index of the player's levels as one parsed XML tree and stores it, the level documents
 * and the autosave through the game's save data. Lookups load the index once with RefreshLevels
 * and then search it by file name with Entry, which does not load anything itself. Changes are
 * made in the tree in memory and reach the store when Save writes the whole index. Saving the open
 * level runs from the board to a document, from there to the index entry, and back to the board as
 * its new reference state.
 */
#include "editor/store/editor_save.h"

#include <algorithm>

#include "editor/surface/editor.h"
#include "platform/device/files.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "platform/text/unicode.h"
#include "puzzle/level/level_document.h"
#include "puzzle/level/validation_data.h"
#include "puzzle/play/playfield.h"
#include "shell/game/game.h"
#include "shell/save/save_data.h"

namespace editor {

namespace {
using Storage = shell::SaveData::Storage;

constexpr const char* kRoot = "files";
constexpr const char* kEntry = "file";
constexpr const char* kIndexAttribute = "index";
/// The pictures a test play leaves under a level's file name.
constexpr const char* kPictureSuffixes[] = {".png", "_invalid.png"};

// Pads on the left and never cuts: (7, 3) gives "007", while (1234, 3) stays "1234".
std::string Zeros(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

void StoreDocument(shell::SaveData& store, const std::string& name, const puzzle::LevelDocument& doc) {
    store.SaveXML(name, doc.ToXml(), Storage::Permanent);
}
}  // namespace

// The parsed index is not copied, so a copy loads it from the store at its own first
// RefreshLevels.
EditorSave::EditorSave(const EditorSave& other)
    : shell::OwnLevels(other), editor(other.editor), editorLevelsXML(other.editorLevelsXML) {}

shell::SaveData* EditorSave::Store() {
    shell::Game* game = shell::Game::Shared();
    return game != nullptr ? game->GetSaveData() : nullptr;
}

puzzle::Playfield* EditorSave::Board() const {
    return editor ? editor->playfield.Get() : nullptr;
}

std::string EditorSave::LevelFileName(int counter) {
    return "EditorLevels" + Zeros(counter, 6) + ".xml";
}

void EditorSave::RefreshLevels() {
    // Once parsed, the tree in memory is the authority. Loading again would drop changes that have
    // not been through Save yet.
    if (editorLevelsSave) {
        return;
    }
    shell::SaveData* store = Store();
    if (store != nullptr) {
        editorLevelsSave = store->LoadXml(editorLevelsXML);
    }
    // A missing or rootless index is replaced by an empty one. This also happens without a store,
    // so editorLevelsSave holds a document from here on, which Root() relies on when it
    // dereferences it.
    if (!editorLevelsSave || !editorLevelsSave->Root()) {
        editorLevelsSave.emplace();
        editorLevelsSave->CreateRoot(kRoot);
        Save();
    }
}

platform::XmlElement EditorSave::Root() {
    RefreshLevels();
    return editorLevelsSave->Root();
}

void EditorSave::Save() {
    // An index that was never loaded is not written, so the stored one cannot be overwritten with
    // nothing.
    if (shell::SaveData* store = Store(); store != nullptr && editorLevelsSave) {
        store->SaveXML(editorLevelsXML, *editorLevelsSave, Storage::Permanent);
    }
}

// Call RefreshLevels first: an index not yet loaded gives the same empty element as an unknown
// file name. Attributes set on the returned element change the index itself, and the first match
// wins if a name occurs twice.
platform::XmlElement EditorSave::Entry(const std::string& fileName) const {
    if (!editorLevelsSave) {
        return {};
    }
    for (const platform::XmlElement& file : editorLevelsSave->Root().Children(kEntry)) {
        if (file.Attribute("fileName") == fileName) {
            return file;
        }
    }
    return {};
}

std::vector<EditorSave::Pair> EditorSave::GetLevels() {
    std::vector<Pair> levels;
    for (const platform::XmlElement& file : Root().Children(kEntry)) {
        levels.push_back({file.AttributeOr("displayName", ""), file.AttributeOr("fileName", "")});
    }
    // The console lists by file name, the phone by display name; both ignore case.
    const bool byFile = shell::Game::Switch();
    // The upper-case key is made once per level instead of in each comparison. The stable sort
    // keeps index order for names that differ only in case.
    std::vector<std::pair<std::string, Pair>> keyed;
    keyed.reserve(levels.size());
    for (Pair& pair : levels) {
        keyed.emplace_back(platform::ToUpper(byFile ? pair.second : pair.first), std::move(pair));
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return platform::Compare(a.first, b.first) < 0; });
    levels.clear();
    for (auto& [key, pair] : keyed) {
        levels.push_back(std::move(pair));
    }
    return levels;
}

std::string EditorSave::GetLevelName(const std::string& filename) {
    // The comma operator makes the index load before Entry searches it.
    if (platform::XmlElement file = (RefreshLevels(), Entry(filename))) {
        return file.AttributeOr("displayName", "");
    }
    // A file without an entry gets the name the next new level would take. The counter stays as it
    // is, so asking again gives the same name until a level is registered.
    std::string name = GetNewMapName(false);
    Save();
    return name;
}

// The root's index attribute holds the next free number, and a missing one means 1. The name uses
// the number before the increase: with "4" stored, the result is "my level 004" and 5 is kept.
// Only the tree changes here, so the caller must Save. Deleting a level does not lower the number.
std::string EditorSave::GetNewMapName(bool increase) {
    platform::XmlElement root = Root();
    int number = 1;
    if (std::optional<std::string> index = root.Attribute(kIndexAttribute)) {
        // A value that is not a number (the store never writes one) counts as absent.
        try {
            number = std::stoi(*index);
        } catch (const std::exception&) {
            number = 1;
        }
    }
    if (increase) {
        root.SetAttribute(kIndexAttribute, number + 1);
    }
    return "my level " + Zeros(number, 3);
}

std::string EditorSave::CreateNewLevel() {
    RefreshLevels();
    int counter = 0;
    // Takes the lowest unused counter: with 0 and 2 listed, the result is 1. No entry is added
    // here, so a second call before the level is saved or renamed returns the same name.
    while (Entry(LevelFileName(counter))) {
        ++counter;
    }
    std::string name = LevelFileName(counter);
    // A deleted level leaves its document and pictures behind; the level that takes its name
    // over must not open as the old one, nor show its badge or picture.
    if (shell::SaveData* store = Store(); store != nullptr && store->FileExists(name)) {
        store->DeleteFile(name);
    }
    if (platform::Files* files = platform::Device().files) {
        for (const char* suffix : kPictureSuffixes) {
            if (files->Exists(name + suffix)) {
                files->Remove(name + suffix);
            }
        }
    }
    return name;
}

// Returns whether the level already had an index entry. False therefore means either a first save
// or that the game, board or store was missing and nothing was written.
bool EditorSave::SaveEditorLevelLevel(const puzzle::ValidationData* validationData) {
    shell::Game* game = shell::Game::Shared();
    puzzle::Playfield* board = Board();
    shell::SaveData* store = Store();
    if (game == nullptr || board == nullptr || store == nullptr) {
        return false;
    }
    const std::string file = game->GetLoadedLevelData().LevelID();
    puzzle::LevelDocument document;
    if (validationData != nullptr) {
        // The new validation goes to the board before the document is built from it, so the board
        // and the document carry the same result.
        board->LoadedValidation() = *validationData;
        document = board->GetXML(true);
        document.solution = *validationData;
        document.solutionFirst = false;
    } else if (board->IsChanged()) {
        document = board->GetXML(true);
    } else {
        document = board->GetXML();
    }
    // The document goes to the store before the index names it, so a stop in between leaves an
    // unlisted document instead of a listed level without one.
    StoreDocument(*store, file, document);

    platform::XmlElement entry = (RefreshLevels(), Entry(file));
    const bool existed = static_cast<bool>(entry);
    if (!existed) {
        const std::string name = GetNewMapName(true);
        entry = Root().AppendChild(kEntry);
        entry.SetAttribute("fileName", file);
        entry.SetAttribute("displayName", name);
    }
    // Saved content may differ from what was uploaded, so the mark is taken back. LevelModified
    // changes only the tree, and the Save below writes it together with a new entry and the raised
    // name counter.
    LevelModified(file);
    Save();

    // The saved board becomes the reference of what counts as changed.
    board->LoadEditor(file, &document, file, kEditorBackground);
    store->DeleteFile(kAutosave);
    return existed;
}

void EditorSave::EditorLevelValidated(const puzzle::ValidationData& betterValidation) {
    SaveEditorLevelLevel(&betterValidation);
}

void EditorSave::RenameLevel(const std::string& filename, const std::string& newname) {
    platform::XmlElement root = Root();
    if (platform::XmlElement entry = Entry(filename)) {
        entry.RemoveAttribute("displayName");
        entry.SetAttribute("displayName", newname);
    } else {
        // Only the level open in the editor is renamed before its first save.
        shell::Game* game = shell::Game::Shared();
        platform::XmlElement made = root.AppendChild(kEntry);
        made.SetAttribute("fileName", game != nullptr ? game->GetLoadedLevelData().LevelID() : filename);
        made.SetAttribute("displayName", newname);
        // Called only to use up a number. The unsaved level was shown under that default name, and
        // the next new level must not be offered it again.
        GetNewMapName(true);
    }
    Save();
}

void EditorSave::DeleteLevel(const std::string& delteFileName) {
    platform::XmlElement root = Root();
    if (platform::XmlElement entry = Entry(delteFileName)) {
        root.RemoveChild(entry);
    }
    Save();
}

void EditorSave::SetLevelID(const std::string& fileName, const std::string& levelID) {
    RefreshLevels();
    if (platform::XmlElement entry = Entry(fileName)) {
        entry.SetAttribute("levelID", levelID);
    }
    Save();
}

// No value means the file is not in the index, while an empty string means a listed level that has
// no ID yet.
std::optional<std::string> EditorSave::GetLevelID(const std::string& fileName) {
    RefreshLevels();
    platform::XmlElement entry = Entry(fileName);
    if (!entry) {
        return std::nullopt;
    }
    return entry.AttributeOr("levelID", "");
}

void EditorSave::LevelUploaded(const std::string& fileName) {
    RefreshLevels();
    if (platform::XmlElement entry = Entry(fileName)) {
        entry.SetAttribute("uploaded", "true");
    }
}

void EditorSave::LevelModified(const std::string& fileName) {
    RefreshLevels();
    if (platform::XmlElement entry = Entry(fileName)) {
        entry.SetAttribute("uploaded", "false");
    }
}

bool EditorSave::IsLevelUploaded(const std::string& fileName) {
    RefreshLevels();
    platform::XmlElement entry = Entry(fileName);
    // A missing entry, a missing attribute and any value other than "true" all count as not
    // uploaded.
    return entry && entry.Attribute("uploaded") == "true";
}

}  // namespace editor
