/*
 * Checks the store of the player's own levels through its index, which has one file entry a level,
 * and through the level documents saved beside it. A save writes the level that the game's loaded
 * state names, so tests call EditorLoaded before they save another one. File numbers and display
 * numbers run apart: a deleted file number is given out again, while the display number goes on.
 * The restart tests read the names back with a second store on the same memory files, so they see
 * only what was really written.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "editor/store/editor_save.h"
#include "editor_fixture.h"
#include "puzzle/level/level_document.h"

namespace editor {
namespace {

using test::EditorScene;
using Op = host::MemoryFiles::Op;

// Without declaration and indentation the whole index compares as one line of text.
std::string Index(const EditorScene& s) {
    return s.editorSave->Index()->ToString({.declaration = false, .indent = false});
}

TEST(EditorSaveTest, TheFirstSaveMakesTheEntryAndADeletedNameIsUsedAgain) {
    EditorScene s;
    EXPECT_EQ(Index(s), "<files />");
    EXPECT_EQ(s.game->loaded.levelID, "EditorLevels000000.xml");
    // The result tells whether the entry was there already: false for the save that makes it, true
    // for the next.
    EXPECT_FALSE(s.editorSave->SaveEditorLevelLevel(nullptr));
    // The index attribute holds the next display number: 001 is used, so it stands at 2.
    EXPECT_EQ(Index(s),
              "<files index=\"2\"><file fileName=\"EditorLevels000000.xml\" displayName=\"my level 001\" "
              "uploaded=\"false\" /></files>");
    EXPECT_TRUE(s.editorSave->SaveEditorLevelLevel(nullptr));
    EXPECT_FALSE(s.store->FileExists(EditorSave::kAutosave));

    s.editorSave->DeleteLevel("EditorLevels000000.xml");
    const std::string again = s.editorSave->CreateNewLevel();
    EXPECT_EQ(again, "EditorLevels000000.xml");
    s.game->loaded.EditorLoaded(again, "New Level");
    s.editorSave->SaveEditorLevelLevel(nullptr);
    // The file number came back as 000000, but the counter was not turned back by the deletion, so
    // the name is 002. The "New Level" given to EditorLoaded is not what gets stored.
    EXPECT_EQ(s.editorSave->GetLevelName(again), "my level 002");
}

TEST(EditorSaveTest, ALookupWithoutAnEntryUsesNoNumberButARenameBeforeTheFirstSaveDoes) {
    EditorScene s;
    EXPECT_EQ(s.editorSave->GetLevelName("nothing"), "my level 001");
    EXPECT_EQ(s.editorSave->GetLevelName("nothing"), "my level 001");
    // An unknown file has no id at all; a saved level that was never uploaded has an empty one, as
    // a later test shows.
    EXPECT_EQ(s.editorSave->GetLevelID("nothing"), std::nullopt);
    EXPECT_FALSE(s.editorSave->IsLevelUploaded("nothing"));
    s.editorSave->RenameLevel(s.game->loaded.levelID, "Bubbles");
    EXPECT_EQ(s.editorSave->GetLevelName(s.game->loaded.levelID), "Bubbles");
    EXPECT_EQ(s.editorSave->GetNewMapName(false), "my level 002");
    s.editorSave->RenameLevel(s.game->loaded.levelID, "Foam");
    // The counter moved once, from 1 to 2, when the first rename made the entry. The second rename
    // and the question for a new name left it there. The uploaded attribute is absent because the
    // level has not been saved yet.
    EXPECT_EQ(Index(s),
              "<files index=\"2\"><file fileName=\"EditorLevels000000.xml\" displayName=\"Foam\" /></files>");
    EXPECT_EQ(s.editorSave->CreateNewLevel(), "EditorLevels000001.xml");
}

TEST(EditorSaveTest, AnUnchangedProvenLevelKeepsItsRecordAndAnEditDropsIt) {
    EditorScene s;
    s.Open(test::ProvenLevel());
    s.editorSave->SaveEditorLevelLevel(nullptr);
    // Parses the stored text afresh on each call, so it follows the latest save.
    auto stored = [&] {
        return puzzle::LevelDocument::Parse(s.store->LoadXml(s.game->loaded.levelID)->ToString());
    };
    ASSERT_TRUE(stored());
    ASSERT_TRUE(stored().document->solution);
    EXPECT_TRUE(stored().document->solutionFirst);
    // The record stands before the tiles in the file, and the parsed solutionFirst reports the
    // same.
    EXPECT_TRUE(s.store->LoadXml(s.game->loaded.levelID)->Root().FirstChild().Name() == "valid");

    // One more wall may block the recorded moves, so the record no longer proves this board and
    // the save leaves it out.
    s.DragIn(EditorScene::Types::Wall, {5, 0});
    s.editorSave->SaveEditorLevelLevel(nullptr);
    EXPECT_FALSE(stored().document->solution);

    // A record handed in follows the tiles.
    const puzzle::ValidationData record = *test::ProvenLevel().solution;
    s.editorSave->SaveEditorLevelLevel(&record);
    EXPECT_TRUE(stored().document->solution);
    EXPECT_FALSE(stored().document->solutionFirst);
}

TEST(EditorSaveTest, EverySaveMarksTheLevelNotUploadedAndKeepsItsServerId) {
    EditorScene s;
    const std::string file = s.game->loaded.levelID;
    s.editorSave->SaveEditorLevelLevel(nullptr);
    EXPECT_EQ(s.editorSave->GetLevelID(file), "");
    s.editorSave->LevelUploaded(file);
    s.editorSave->SetLevelID(file, "42");
    EXPECT_TRUE(s.editorSave->IsLevelUploaded(file));
    s.editorSave->SaveEditorLevelLevel(nullptr);
    EXPECT_FALSE(s.editorSave->IsLevelUploaded(file));
    EXPECT_EQ(s.editorSave->GetLevelID(file), "42");
}

TEST(EditorSaveTest, LevelsSortByDisplayNameIgnoringCaseAndOnTheConsoleByFileName) {
    EditorScene s;
    // The files are numbered b, A, C. Sorting by plain character codes would give A, C, b, so the
    // expected A, b, C shows that case is ignored.
    for (const char* name : {"b", "A", "C"}) {
        s.game->loaded.EditorLoaded(s.editorSave->CreateNewLevel(), "");
        s.editorSave->RenameLevel(s.game->loaded.levelID, name);
    }
    std::vector<std::string> names;
    for (const auto& pair : s.editorSave->GetLevels()) {
        names.push_back(pair.first);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"A", "b", "C"}));
    // The flag is asked for at each call, so the order changes without loading anything again.
    s.game->console = true;
    names.clear();
    for (const auto& pair : s.editorSave->GetLevels()) {
        names.push_back(pair.first);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"b", "A", "C"}));
}

TEST(EditorSaveTest, ALevelTakingOverADeletedNameStartsWithoutItsDocumentAndPictures) {
    EditorScene s;
    s.Open(test::ProvenLevel());
    s.editorSave->SaveEditorLevelLevel(nullptr);
    const std::string file = s.game->loaded.levelID;
    s.host.files.Put(file + ".png", "picture");
    s.host.files.Put(file + "_invalid.png", "picture");
    s.editorSave->DeleteLevel(file);
    // Deleting takes away the index entry only; the document stays stored until its name is given
    // out again.
    ASSERT_TRUE(s.store->FileExists(file));

    // The new level is renamed before its first save: it must not open as the deleted one.
    EXPECT_EQ(s.editorSave->CreateNewLevel(), file);
    s.editorSave->RenameLevel(file, "Fresh");
    // By now nothing of the old level is left, neither in the store nor among the picture files.
    EXPECT_FALSE(s.store->FileExists(file));
    EXPECT_FALSE(s.host.files.Exists(file + ".png"));
    EXPECT_FALSE(s.host.files.Exists(file + "_invalid.png"));
}

TEST(EditorSaveTest, NamesInEveryScriptComeBackUnchangedAfterARestart) {
    // Quotes, ampersands and angle brackets need escaping in the index, and the spaced and the
    // empty name would not survive trimming.
    const std::vector<std::string> names = {
        "Bubbles \"&\" <Soap>",
        "Espuma & 'jabón'",
        "Schaumbad äöüß",
        "Bain <moussant>",
        "Bolle d'acqua",
        "Мыльные пузыри",
        "泡泡浴室 \"一\"",
        "泡沫浴室 <二>",
        "あわあわ & バス",
        "  spaced  ",
        "",
    };
    EditorScene s;
    std::vector<std::string> files;
    for (const std::string& name : names) {
        files.push_back(s.editorSave->CreateNewLevel());
        s.game->loaded.EditorLoaded(files.back(), "");
        s.editorSave->RenameLevel(files.back(), name);
    }
    // The writer sleeps for an hour in this scene, so without the flush the second store would not
    // find the names on disk.
    s.Flush();
    EXPECT_EQ(s.NamesAfterRestart(files), names);
}

std::string OpName(Op op) {
    // Indexed by the value of the operation, so the names must stay in the order in which Op
    // declares them.
    static const char* kNames[] = {"Exists", "Read",   "Open",   "Write", "Sync",
                                   "Close",  "Rename", "Remove", "Copy"};
    return kNames[static_cast<int>(op)];
}

/// A failed write of the container leaves the old index on disk, and the next pass the new one.
class EditorSaveFaultTest : public ::testing::TestWithParam<Op> {};

TEST_P(EditorSaveFaultTest, AFailedWriteKeepsTheOldIndexAndTheNextWriteTheNew) {
    // One millisecond instead of an hour lets the background writer do the passes this test is
    // about.
    EditorScene s(puzzle::SecretEnabled(), std::chrono::milliseconds(1));
    s.editorSave->SaveEditorLevelLevel(nullptr);
    s.Flush();

    // The writer's own pace from here: a failed pass is handed over again by the next frames.
    auto written = [&] {
        // Gives up after 2000 sleeps of a millisecond, so a writer that never finishes fails the
        // test and does not hang it.
        for (int i = 0; i < 2000 && s.store->IsSaving(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !s.store->IsSaving();
    };
    s.editorSave->RenameLevel(s.game->loaded.levelID, "Renamed & <kept>");
    // Set only after the first flush, so the failure hits the write of the new name and not that
    // of the first save.
    s.host.files.FailNth(GetParam(), 1);
    s.Run(shell::SaveData::kFramesToSave);
    ASSERT_TRUE(written());
    const std::vector<std::string> file = {"EditorLevels000000.xml"};
    EXPECT_EQ(s.NamesAfterRestart(file), std::vector<std::string>{"my level 001"});

    // Nothing is renamed again: the change is still pending after the failed pass, and running
    // frames is enough to get it written.
    s.Run(shell::SaveData::kFramesToSave);
    ASSERT_TRUE(written());
    EXPECT_EQ(s.NamesAfterRestart(file), std::vector<std::string>{"Renamed & <kept>"});
}

// The operation's name becomes the end of the test's name, where GoogleTest takes only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachFileOperation, EditorSaveFaultTest,
                         ::testing::Values(Op::Open, Op::Write, Op::Sync, Op::Close, Op::Rename),
                         [](const auto& info) { return OpName(info.param); });

}  // namespace
}  // namespace editor
