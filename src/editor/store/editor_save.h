#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/xml/xml.h"
#include "shell/game/own_levels.h"

namespace shell {
class SaveData;
}

namespace puzzle {
class Playfield;
}

namespace editor {

class Editor;

/// The player's own levels: the index "editorLevels.xml" (names, upload state, server ids), one
/// level document per level and the editor's "Autosave", all in the save store's permanent
/// table. Lives on the main controller's object; main thread only. The index is kept parsed and
/// stored whole after each change.
class EditorSave final : public shell::OwnLevels {
    KEL_COMPONENT(EditorSave)
public:
    static constexpr const char* kIndexName = "editorLevels.xml";
    static constexpr const char* kAutosave = "Autosave";
    /// The board's background colour in the editor.
    static constexpr int kEditorBackground = 5;

    /// The editing tool, through which the store reaches the editor board; set in the scene.
    platform::Handle<Editor> editor;
    std::string editorLevelsXML = kIndexName;

    EditorSave() = default;
    EditorSave(const EditorSave& other);

    void RefreshLevels() override;
    void Save();
    std::vector<Pair> GetLevels() override;
    std::string GetLevelName(const std::string& filename) override;
    std::string GetNewMapName(bool increase) override;
    std::string CreateNewLevel() override;
    bool SaveEditorLevelLevel(const puzzle::ValidationData* validationData) override;
    void EditorLevelValidated(const puzzle::ValidationData& betterValidation) override;
    void RenameLevel(const std::string& filename, const std::string& newname);
    void DeleteLevel(const std::string& delteFileName);
    void SetLevelID(const std::string& fileName, const std::string& levelID) override;
    std::optional<std::string> GetLevelID(const std::string& fileName) override;
    void LevelUploaded(const std::string& fileName) override;
    void LevelModified(const std::string& fileName);
    bool IsLevelUploaded(const std::string& fileName) override;

    /// The file name a level document is stored under, for a counter.
    static std::string LevelFileName(int counter);
    /// The parsed index; none before `RefreshLevels`.
    const platform::XmlDocument* Index() const { return editorLevelsSave ? &*editorLevelsSave : nullptr; }

private:
    platform::XmlElement Entry(const std::string& fileName) const;
    platform::XmlElement Root();
    static shell::SaveData* Store();
    puzzle::Playfield* Board() const;

    std::optional<platform::XmlDocument> editorLevelsSave;
};

}  // namespace editor
