/*
 * Builds the own-levels screen from bare objects and checks what its rows show after levels are
 * stored, sorted, deleted, renamed and scrolled. Each test adds levels through the same own-level
 * store the list reads, calls Activate, and then looks at the list's elements. The template row
 * carries the object names by which the badge and the cloud button are looked up, and plain boxes
 * give it and the covers their bounds. Levels are added before Activate, since that call is what
 * brings the rows up to date with the store.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "animation/text/text_instance.h"
#include "animation/tree/layer.h"
#include "editor/levels/levels_list.h"
#include "editor/levels/rename_popup.h"
#include "editor_fixture.h"
#include "platform/render/renderer.h"

namespace editor {
namespace {

using platform::SceneObject;
using test::EditorScene;

/// A drawn box of a fixed size around its object, standing for a row's art.
class Box final : public platform::Renderer {
    KEL_COMPONENT(Box)
public:
    // Half extents around the object: the default makes a row 60 wide and 10 high.
    glm::vec3 half{30, 5, 0};
    platform::Bounds WorldBounds() const override {
        const glm::vec3 at = Object().Position();
        return {at - half, at + half};
    }
    bool HasGeometry() const override { return true; }
};

/// The list screen with a template row (name, badge, cloud button, row button), the covers
/// and the scroller, on the editor fixture's game.
struct ListScene : EditorScene {
    ListScene() {
        auto* screen = SceneObject::Create("editorLevels", editorMade.screen->Parent());
        auto* layerObject = SceneObject::Create("rows", screen);
        layerObject->Add<animation::Layer>();
        layerObject->SetLocalPosition({360, -1000, 0});
        auto* row = SceneObject::Create("row", layerObject);
        row->Add<Box>();
        auto* inner = SceneObject::Create("Layer 1", row);
        inner->Add<animation::Fla::TextInstance>();
        element = &SceneObject::Create("element", inner)->Add<LevelsListElement>();
        SceneObject::Create("validated_badge_C.xml", SceneObject::Create("Layer 3", row));
        auto* cloud =
            SceneObject::Create("button_cloudup_small_anim.xml", SceneObject::Create("Layer 2", row));
        cloud->Add<UploadFromLevelListButton>();

        // The covers frame the rows between stage y -1040 and -100.
        auto cover = [&](const char* name, float y) {
            auto* o = SceneObject::Create(name, screen);
            o->SetLocalPosition({360, y, 0});
            auto& box = o->Add<Box>();
            box.half = {40, 4, 0};
            // The player has no symbol here, so the box is set as its renderer to give the cover
            // bounds.
            o->Add<animation::Fla::SymbolInstance>().renderer = &box;
            return o;
        };
        scrollCovers[0] = cover("coverTop", -1044);
        // With a half height of 4, the inner edges lie at -1044 + 4 = -1040 and -96 - 4 = -100.
        scrollCovers[1] = cover("coverBottom", -96);
        scroll = &SceneObject::Create("scroller", screen)->Add<menus::LevelsListScroll>();
        scroll->levels = layerObject;
        scroll->coverTop = scrollCovers[0];
        scroll->coverBottom = scrollCovers[1];
        // Set on the template, because the list makes its rows from the object it gets as
        // objReference.
        element->parentInput = scroll;

        list = &screen->Add<LevelsList>();
        list->objReference = row;
        list->scroller = scroll;
        list->editor = editorBoard;
        list->playfield = playBoard;
        Run(1);
    }

    /// The names the rows show, top to bottom.
    std::vector<std::string> Rows() const {
        // Reads the name each row was given, not the drawn text, in the order of the list's
        // elements.
        std::vector<std::string> names;
        for (const auto& row : list->elements) {
            names.push_back(row->GetInChildrenFirst<LevelsListElement>()->displayName);
        }
        return names;
    }

    // The file becomes the loaded level before the save, because the save writes under the loaded
    // level's name. Without a document only the rename runs, and that alone is enough to make the
    // index entry. The rename comes last so that it replaces the default name a first save gives.
    void AddLevel(const std::string& name, const puzzle::LevelDocument* level = nullptr) {
        const std::string file = editorSave->CreateNewLevel();
        game->loaded.EditorLoaded(file, "");
        if (level != nullptr) {
            editorBoard->LoadEditor(file, level, "", EditorSave::kEditorBackground);
            editorSave->SaveEditorLevelLevel(nullptr);
        }
        editorSave->RenameLevel(file, name);
    }

    LevelsListElement* element = nullptr;
    SceneObject* scrollCovers[2] = {};
    menus::LevelsListScroll* scroll = nullptr;
    LevelsList* list = nullptr;
};

TEST(LevelsListTest, RowsComeSortedByNameAStepApartWithTheBadgeOfAProvenLevel) {
    ListScene s;
    const puzzle::LevelDocument proven = test::ProvenLevel();
    s.AddLevel("b");
    s.AddLevel("A", &proven);
    s.AddLevel("C");
    s.list->Activate();
    // The files were made in the order b, A, C, so row 0 is the second file; a row's place says
    // nothing about its file number.
    EXPECT_EQ(s.Rows(), (std::vector<std::string>{"A", "b", "C"}));
    ASSERT_EQ(s.list->LevelCount(), 3);
    const float y0 = s.list->elements[0]->LocalPosition().y;
    // Compared as a difference, so the height at which the list puts its first row does not
    // matter.
    EXPECT_FLOAT_EQ(s.list->elements[2]->LocalPosition().y - y0, 2 * LevelsList::kRowStep);
    auto badge = [&](int i) { return s.list->elements[i]->Find(LevelsList::kBadge)->ActiveSelf(); };
    auto cloud = [&](int i) {
        return s.list->elements[i]
            ->Find(LevelsList::kCloudButton)
            ->Get<UploadFromLevelListButton>()
            ->uploadEnabled;
    };
    EXPECT_TRUE(badge(0));
    EXPECT_TRUE(cloud(0));
    // Row 1 is "b", which was only renamed and has no stored document, so it has no proof to show
    // or upload.
    EXPECT_FALSE(badge(1));
    EXPECT_FALSE(cloud(1));
}

TEST(LevelsListTest, DeletingAsksFirstAndYesTakesTheRowAway) {
    ListScene s;
    s.AddLevel("Keep");
    s.AddLevel("Drop");
    s.list->Activate();
    // "Drop" was created second, hence number 000001. The Activate after DeleteNo makes the count
    // come from the store and not from rows left standing.
    s.list->DeleteLevel("EditorLevels000001.xml");
    s.list->DeleteNo();
    s.list->Activate();
    EXPECT_EQ(s.list->LevelCount(), 2);
    s.list->DeleteLevel("EditorLevels000001.xml");
    // Confirming takes no file name: it acts on the one given to the last DeleteLevel. The rows
    // are right afterwards without another Activate.
    s.list->DeleteConfirm();
    EXPECT_EQ(s.Rows(), std::vector<std::string>{"Keep"});
}

TEST(LevelsListTest, ARowRenamedToNothingStoresAnEmptyName) {
    ListScene s;
    s.AddLevel("Named");
    s.list->Activate();
    auto* popupObject = SceneObject::Create("rename", s.editorMade.screen);
    auto& popup = popupObject->Add<RenamePopup>();
    popup.RenameLevel(*s.list->elements[0]->GetInChildrenFirst<LevelsListElement>());
    EXPECT_EQ(s.host.keyboard.opened, 1);
    // An empty text is a name like another one, not a cancelled rename. A frame runs between the
    // typing and Save.
    s.host.keyboard.SetText("");
    s.Run(1);
    popup.Save();
    EXPECT_EQ(s.Rows(), std::vector<std::string>{""});
    EXPECT_EQ(s.host.keyboard.GetStatus(), platform::TextKeyboard::Status::Closed);
}

TEST(LevelsListTest, TwoHundredLevelsOpenAtOnceAndScrollToBothEnds) {
    ListScene s;
    for (int i = 0; i < 200; ++i) {
        // Starting at 1000 keeps the names equally long, "level 1000" to "level 1199", so text
        // order is also number order.
        s.AddLevel("level " + std::to_string(1000 + i));
    }
    // Only the refresh and one frame are timed; creating the 200 levels is left out.
    const auto started = std::chrono::steady_clock::now();
    s.list->Activate();
    s.Run(1);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(s.list->LevelCount(), 200);
    // A frame of a 60 Hz screen, with room for a slow machine under the sanitizers.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
    EXPECT_LT(ms, 250);
    std::printf("200 own levels refreshed and a frame run in %lld ms\n", static_cast<long long>(ms));

    // Flinging up again and again brings the last row into view, and no further.
    auto fling = [&](float dy) {
        // One fling: the finger goes down, moves by dy a frame for five frames (6 gives 30 in all)
        // and is let go with the starting point. The 240 frames after it are four seconds for the
        // list to come to rest before the next fling.
        const glm::vec3 at = s.scroll->Object().Position();
        s.scroll->Tap(at);
        for (int i = 1; i <= 5; ++i) {
            s.scroll->Touch(at + glm::vec3(0, dy * static_cast<float>(i), 0));
            s.Run(1);
        }
        s.scroll->Release(at);
        s.Run(240);
    };
    const platform::Bounds& bounds = s.scroll->scroller.bounds;
    for (int i = 0; i < 60; ++i) {
        fling(6.0f);
    }
    // The end may be off by up to one element size; what counts is that the last row stops at the
    // lower bound.
    EXPECT_NEAR(s.scroll->Bottom(), bounds.min.y, s.scroll->scroller.elemSize);
    for (int i = 0; i < 60; ++i) {
        fling(-6.0f);
    }
    EXPECT_NEAR(s.scroll->Top(), bounds.max.y, s.scroll->scroller.elemSize);
}

}  // namespace
}  // namespace editor
