/*
 * Plays the editor tutorial against two stand-alone screens, each with a bubble whose picture
 * tells which page is showing. Tests report events to the tutorial script, such as a loaded list
 * or an opened editor, and close bubbles to move on. They then check the page, the blocked buttons
 * and the flags in the profile. Those flags decide whether a routine starts again on a later
 * visit.
 */
#include <gtest/gtest.h>

#include "editor/tutorial/editor_tutorial_script.h"
#include "editor_fixture.h"

namespace editor {
namespace {

using platform::SceneObject;

/// The tutorial with a bubble on a list screen and one on the editor screen, the list's
/// new-level button, and a picture in each bubble that shows its page.
struct TutorialScene : test::EditorScene {
    TutorialScene() {
        listScreen = SceneObject::Create("editorLevels");
        editorScreen = SceneObject::Create("editor");
        // Builds one bubble under the given screen and hands back two things: the popup as the
        // return value and its picture through the reference. The bubble object gets its own
        // SymbolInstance before the popup component is added, and the picture is a second one on a
        // child object.
        auto bubble = [&](SceneObject* screen, animation::Fla::SymbolInstance*& picture) {
            auto* o = SceneObject::Create("bubble", screen);
            o->Add<animation::Fla::SymbolInstance>();
            auto& popup = o->Add<EditorTutorialPopup>();
            picture = &SceneObject::Create("picture", o)->Add<animation::Fla::SymbolInstance>();
            popup.tuts.emplace_back(picture);
            return &popup;
        };
        newLevel = &SceneObject::Create("new", listScreen)->Add<shell::ButtonScript>();
        other = &SceneObject::Create("other", listScreen)->Add<shell::ButtonScript>();
        auto* tutorialObject = SceneObject::Create("tutorial");
        tutorial = &tutorialObject->Add<EditorTutorialScript>();
        tutorial->levelListPopup = bubble(listScreen, listPicture);
        tutorial->editorPopup = bubble(editorScreen, editorPicture);
        tutorial->createNewLevelButton = newLevel;
        // The popups and the new-level button are assigned before this first Run, so the script
        // has them when it starts.
        Run(1);
    }
    // The shared tutorial pointer would otherwise outlive the script it points to. This body runs
    // before the base class destructor, so the pointer is cleared before the base scene is taken
    // down.
    ~TutorialScene() { shell::EditorTutorial::Publish(nullptr); }

    // Closing needs both a tap and a release at the bubble's own position, and then two frames for
    // the routine to react.
    void Close(EditorTutorialPopup& bubble) {
        bubble.Tap(bubble.Object().Position());
        bubble.Release(bubble.Object().Position());
        Run(2);
    }
    // The page constants are compared with the picture's first frame, which is why pages are
    // floats here.
    float Page(const animation::Fla::SymbolInstance* picture) const { return picture->FirstFrame(); }

    SceneObject* listScreen = nullptr;
    SceneObject* editorScreen = nullptr;
    shell::ButtonScript* newLevel = nullptr;
    shell::ButtonScript* other = nullptr;
    EditorTutorialScript* tutorial = nullptr;
    animation::Fla::SymbolInstance* listPicture = nullptr;
    animation::Fla::SymbolInstance* editorPicture = nullptr;
};

TEST(EditorTutorialTest, TheFirstVisitWalksThroughTheListAndTheSixEditorPages) {
    TutorialScene s;
    // The script is already the shared one after the scene's first Run, without a call from the
    // test.
    EXPECT_EQ(shell::EditorTutorial::Shared(), s.tutorial);
    EXPECT_FALSE(s.tutorial->IsButtonDisabled(s.other)) << "no routine, every tap reaches its button";
    s.tutorial->LevelListLoaded();
    EditorTutorialPopup& list = *s.tutorial->levelListPopup;
    EditorTutorialPopup& bubble = *s.tutorial->editorPopup;
    EXPECT_TRUE(list.Object().ActiveSelf());
    EXPECT_EQ(s.Page(s.listPicture), EditorTutorialPopup::kWelcome);
    EXPECT_TRUE(s.tutorial->IsButtonDisabled(s.other));
    // On the welcome page even the new-level button is blocked, and the bubble itself is what
    // still takes a tap. The next page frees that button while the other one stays blocked.
    EXPECT_TRUE(s.tutorial->IsButtonDisabled(s.newLevel));
    EXPECT_FALSE(s.tutorial->IsButtonDisabled(&list));

    s.Close(list);
    EXPECT_EQ(s.Page(s.listPicture), EditorTutorialPopup::kCreateNew);
    EXPECT_FALSE(s.tutorial->IsButtonDisabled(s.newLevel));
    EXPECT_TRUE(s.tutorial->IsButtonDisabled(s.other));

    // The order follows a real visit: the level is created, the list disappears, and the editor
    // reports itself open. Hiding the list after NewLevelCreated must not end the routine, unlike
    // hiding it on the welcome page.
    s.tutorial->NewLevelCreated();
    s.listScreen->SetActive(false);
    s.Run(2);
    s.tutorial->EditorOpened();
    s.Run(2);
    // The loop steps through the editor pages by adding one, so it depends on kDrag to kEnd being
    // consecutive whole numbers. Each Close has to bring up the next page, and the toolbar stays
    // blocked until the last one is closed.
    for (float page = EditorTutorialPopup::kDrag; page <= EditorTutorialPopup::kEnd; ++page) {
        // Stops at the first missing bubble, as the remaining pages could not be reached without
        // it.
        ASSERT_TRUE(bubble.Object().ActiveSelf());
        EXPECT_EQ(s.Page(s.editorPicture), page);
        EXPECT_TRUE(s.tutorial->IsButtonDisabled(s.toolbar));
        s.Close(bubble);
    }
    EXPECT_FALSE(s.tutorial->IsButtonDisabled(s.toolbar));
    EXPECT_TRUE(s.profile->GetEditorTutorialPlayed());
    s.listScreen->SetActive(true);
    s.tutorial->LevelListLoaded();
    EXPECT_EQ(s.tutorial->Running(), EditorTutorialScript::Routine::None) << "it plays once";
}

TEST(EditorTutorialTest, LeavingWithTheBackKeyEndsTheRoutineAndTheNextVisitStartsItAgain) {
    TutorialScene s;
    s.tutorial->LevelListLoaded();
    s.listScreen->SetActive(false);  // the back key left the list
    s.Run(2);
    EXPECT_EQ(s.tutorial->Running(), EditorTutorialScript::Routine::None);
    EXPECT_FALSE(s.tutorial->IsButtonDisabled(s.other));
    // The played flag is still unset after an early exit, and that is what lets the Main routine
    // start again from the welcome page below.
    EXPECT_FALSE(s.profile->GetEditorTutorialPlayed());
    s.listScreen->SetActive(true);
    s.tutorial->LevelListLoaded();
    EXPECT_EQ(s.tutorial->Running(), EditorTutorialScript::Routine::Main);
    EXPECT_EQ(s.Page(s.listPicture), EditorTutorialPopup::kWelcome);
}

// The upload hint and the proven-level hint have separate flags in the profile, so having seen one
// does not use up the other. Each is set by closing its bubble, and the same event then starts no
// routine.
TEST(EditorTutorialTest, TheUploadAndProvenLevelHintsShowOnce) {
    TutorialScene s;
    s.tutorial->LevelListLoadedWithSavedMap();
    EXPECT_EQ(s.Page(s.listPicture), EditorTutorialPopup::kUpload);
    s.Close(*s.tutorial->levelListPopup);
    EXPECT_TRUE(s.profile->GetEditorListTutorialPlayed());
    s.tutorial->LevelListLoadedWithSavedMap();
    EXPECT_EQ(s.tutorial->Running(), EditorTutorialScript::Routine::None);

    s.tutorial->ValidLevelOpened();
    EXPECT_EQ(s.Page(s.editorPicture), EditorTutorialPopup::kValid);
    s.Close(*s.tutorial->editorPopup);
    EXPECT_TRUE(s.profile->GetEditorValidListTutorialPlayed());
    s.tutorial->ValidLevelOpened();
    EXPECT_EQ(s.tutorial->Running(), EditorTutorialScript::Routine::None);
}

}  // namespace
}  // namespace editor
