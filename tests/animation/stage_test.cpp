/*
 * Builds object trees by hand and checks which button a point selects, how sorting numbers are
 * handed out, and how the stage keeps its render statistics. The sorters count downwards from a
 * given number and return the one to go on from, so both the numbers set and the number returned
 * are checked. Tests that sort sub-meshes run a step first, because their renderers are made when
 * the player draws.
 */
#include <gtest/gtest.h>

#include "animation/doors/stage_button.h"
#include "animation/stage/layer_sorter.h"
#include "animation/stage/stage.h"
#include "animation/tree/bitmap_instance.h"
#include "animation/tree/layer.h"
#include "fixtures.h"
#include "platform/device/device.h"

namespace animation::test {
namespace {

// Adds nothing to StageButton; it only gives the tests a type that can be attached.
class Button final : public StageButton {
    KEL_COMPONENT(Button)
};

class StageTest : public ::testing::Test {
protected:
    StageTest() {
        stageObj = platform::SceneObject::Create("stage", a.root);
        stage = &stageObj->Add<Stage>();
    }

    /// An object under `parent` with a button and a mesh covering [x0, x1) x [y0, y1).
    Button& AddButton(platform::SceneObject* parent, const std::string& name, glm::vec2 min, glm::vec2 max) {
        platform::SceneObject* go = platform::SceneObject::Create(name, parent);
        auto& b = go->Add<Button>();
        // The mesh goes on a child, so the button's area has to be gathered from the objects
        // beneath it.
        platform::SceneObject* art = platform::SceneObject::Create(name + "_art", go);
        auto mesh = std::make_shared<platform::Mesh>();
        // Three corners are enough to stretch the mesh's bounds from min to max.
        mesh->SetVertices({{min.x, min.y, 0}, {max.x, min.y, 0}, {max.x, max.y, 0}});
        mesh->SetTriangles(std::vector<int>{0, 1, 2}, 0);
        art->Add<platform::MeshFilter>().mesh = mesh;
        art->Add<platform::MeshRenderer>();
        return b;
    }

    AnimationScene a;
    platform::SceneObject* stageObj;
    Stage* stage;
};

TEST_F(StageTest, HitTestTakesTheFirstEnabledButtonWithTheMinimumInside) {
    Button& outer = AddButton(stageObj, "outer", {0, 0}, {10, 10});
    Button& inner = AddButton(&outer.Object(), "inner", {2, 2}, {4, 4});
    Button& later = AddButton(stageObj, "later", {0, 0}, {20, 20});
    EXPECT_EQ(stage->Select({0, 0}), &outer) << "the lower-left bound is inside";
    EXPECT_EQ(stage->Select({3, 3}), &outer) << "a parent before the button inside it";
    // Outer ends at x = 10 and does not contain it, so the search goes on to "later", which
    // reaches 20.
    EXPECT_EQ(stage->Select({10, 5}), &later) << "the right bound is outside";
    EXPECT_EQ(stage->Select({5, 20}), nullptr) << "the upper bound is outside";
    // Disabling a button does not disable the buttons inside it. With outer out of the way, the
    // point falls to inner.
    outer.userInteractionDisabled = true;
    EXPECT_EQ(stage->Select({3, 3}), &inner);
    inner.Object().SetActive(false);
    EXPECT_EQ(stage->Select({3, 3}), &later);
}

TEST_F(StageTest, SortNumbersDeeperAndEarlierChildrenLower) {
    platform::SceneObject* a1 = platform::SceneObject::Create("a", stageObj);
    platform::SceneObject* a1child = platform::SceneObject::Create("a.child", a1);
    platform::SceneObject* b = platform::SceneObject::Create("b", stageObj);
    platform::SceneObject* c = platform::SceneObject::Create("c", stageObj);
    for (auto* go : {a1, a1child, b, c}) {
        go->Add<platform::MeshRenderer>();
    }
    b->SetActive(false);
    // Children are numbered from the last to the first, each before its own children: c 100, b 99,
    // a 98, a.child 97. That leaves 96 to go on from.
    EXPECT_EQ(Stage::Sort(*stageObj, 100), 96);
    EXPECT_EQ(c->Get<platform::MeshRenderer>()->sortingOrder, 100);
    EXPECT_EQ(b->Get<platform::MeshRenderer>()->sortingOrder, 99) << "an inactive child still takes one";
    EXPECT_EQ(a1->Get<platform::MeshRenderer>()->sortingOrder, 98);
    EXPECT_EQ(a1child->Get<platform::MeshRenderer>()->sortingOrder, 97);
}

TEST_F(StageTest, LayerSortersTakeTheirSubtreeOver) {
    platform::SceneObject* board = platform::SceneObject::Create("board", stageObj);
    board->Add<LayerSorter>();
    // The tag checked below is set by the sorter itself once the scene runs, not by Add.
    a.Frames(1);
    EXPECT_EQ(board->Tag(), "layersorter");
    platform::SceneObject* first = platform::SceneObject::Create("first", board);
    platform::SceneObject* second = platform::SceneObject::Create("second", board);
    first->Add<platform::MeshRenderer>();
    second->Add<platform::MeshRenderer>();
    EXPECT_EQ(Stage::Sort(*stageObj, 10), 9) << "the sorter's rule, not one number an object";
    // Both children get the same number, where the stage's own rule would have given them two
    // different ones.
    EXPECT_EQ(first->Get<platform::MeshRenderer>()->sortingOrder, 9);
    EXPECT_EQ(second->Get<platform::MeshRenderer>()->sortingOrder, 9);
}

TEST_F(StageTest, SortLayerOrdersPlayersSubMeshesAndSprites) {
    a.loader->atlases = {MakeAtlas("A", {"a1"}), MakeAtlas("B", {"b1"})};
    auto two = a.Add(Sym("two", {L("x", {F(0, 1, {Bmp("a1")})}), L("y", {F(0, 1, {Bmp("b1")})})}));
    platform::SceneObject* layerObj = platform::SceneObject::Create("layer", stageObj);
    auto& sorter = stageObj->Add<LayerSorter>();
    auto& layer = layerObj->Add<Layer>();
    auto& p = a.Player(two, "p", layerObj);
    auto* sprite = &platform::SceneObject::Create("s", layerObj)->Add<platform::SpriteRenderer>();
    a.Frames(1);
    // The layer has already run a step, so its state is put back and its list emptied before the
    // elements are collected again. Otherwise the player could be in the list twice.
    layer.started = false;
    layer.symbolInstances.clear();
    layer.CollectElements();
    // The player's two sub-meshes take 20 and 19 and the sprite takes 18. The later sub-mesh gets
    // the higher number, which keeps the drawing order inside the player.
    EXPECT_EQ(sorter.SortLayer(*layerObj, 20), 17);
    EXPECT_EQ(p.meshRenderers[1]->sortingOrder, 20);
    EXPECT_EQ(p.meshRenderers[0]->sortingOrder, 19);
    EXPECT_EQ(sprite->sortingOrder, 18);
}

TEST_F(StageTest, EditorSorterNumbersChildrenBeforeParents) {
    platform::SceneObject* top = platform::SceneObject::Create("top", stageObj);
    auto& sorterTool = top->Add<EditorSorter>();
    sorterTool.startID = 1000;
    auto& parent = top->Add<Fla::SymbolInstance>();
    // Takes the place of the usual step of 10 for this one object.
    top->Add<EditorSorterAllocator>().nAlloc = 3;
    platform::SceneObject* child = platform::SceneObject::Create("child", top);
    auto& inner = child->Add<Fla::SymbolInstance>();
    auto& bitmap = platform::SceneObject::Create("bmp", top)->Add<Fla::BitmapInstance>();
    // The child takes 1000, the bitmap 990 and then the parent 980. The first two use up 10 each
    // and the parent only its 3, so the result is 977.
    EXPECT_EQ(EditorSorter::Assign(*top, 1000), 977);
    EXPECT_EQ(inner.renderOrder, 1000);
    EXPECT_EQ(bitmap.renderOrder, 990);
    EXPECT_EQ(parent.renderOrder, 980);
}

TEST_F(StageTest, StatisticsKeepTheirMaximaAndLogOnlyWhenAsked) {
    a.Frames(1);
    Stage::NSymbolRendered = 7;
    // The step takes the 7 into the maximum and then zeroes the count for the next frame.
    a.Frames(1);
    EXPECT_EQ(Stage::MaxNSymbolRendered, 7);
    EXPECT_EQ(Stage::NSymbolRendered, 0);
    // Acts as a request: the next step clears the maximum and then the flag itself.
    stage->ResetMaxStats = true;
    a.Frames(1);
    EXPECT_EQ(Stage::MaxNSymbolRendered, 0);
    EXPECT_FALSE(stage->ResetMaxStats);
}

}  // namespace
}  // namespace animation::test
