/*
 * Expands small symbols into trees of scene objects and checks names, order, positions, visible
 * spans, nested loop rules, keyframe sounds, cloning and expanding again. The fixture registers a
 * ten-frame symbol called ten with one bitmap, and the tests build symbols that nest it by name.
 * Changes to a player take effect in a frame, so a test changes something, runs a.Frames and then
 * looks at the tree.
 */
#include <gtest/gtest.h>

#include "animation/stage/stage.h"
#include "animation/text/text_instance.h"
#include "animation/tree/bitmap_instance.h"
#include "animation/tree/frame.h"
#include "animation/tree/layer.h"
#include "fixtures.h"

namespace animation::test {
namespace {

class TreeTest : public ::testing::Test {
protected:
    TreeTest() {
        // These names must fit the atlas: the instance name dot is looked up in bitmaps and leads
        // to the sprite kel_Mobile_dot, which is fla, timeline and bitmap name joined.
        a.loader->fla = "kel";
        a.loader->timelineToLoad = "Mobile";
        a.loader->atlases = {MakeAtlas("A", {"kel_Mobile_dot"})};
        a.loader->bitmaps = {{"dot", "dot"}};
        a.loader->font = std::make_shared<FakeFont>();
        ten = a.Add(Sym("ten", {L("art", {F(0, 10, {Bmp("kel_Mobile_dot")})})}));
    }

    /// An expanded player of `s`, shown once.
    Fla::SymbolInstance& Expanded(const std::shared_ptr<InternalSymbol>& s) {
        auto& p = a.Player(s, "open");
        // Setting open is just a request that the next frame carries out. That frame runs here, so
        // callers can read the children right away.
        p.open = true;
        a.Frames(1);
        return p;
    }

    AnimationScene a;
    std::shared_ptr<InternalSymbol> ten;
};

TEST_F(TreeTest, ExpansionNamesRepeatsAndPlacesTexts) {
    InternalInstance right = Txt("score", "0", 60, 100, "right");
    right.localPosition = {1, 2, 0};
    right.left = 30;
    right.top = 40;
    // Copied after the position and offsets are set, so the two texts differ in alignment and name
    // alone. The left-aligned one moves by the offsets: 1 + 30 = 31 and 2 + 40 = 42.
    InternalInstance left = right;
    left.alignment = "left";
    left.instancename = "best";
    InternalInstance dot;
    dot.instancename = "dot";
    auto s = a.Add(Sym("board", {L("pieces", {F(0, 5, {Nested("ten"), Nested("ten"), Nested("ten")})}),
                                 L("labels", {F(0, 5, {right, left, dot})})}));
    auto& p = Expanded(s);
    ASSERT_EQ(p.Object().ChildCount(), 2);
    platform::SceneObject* pieces = p.Object().Child(0);
    EXPECT_EQ(pieces->Name(), "pieces");
    EXPECT_FLOAT_EQ(p.Object().Child(1)->LocalPosition().z, -100);
    std::vector<std::string> names;
    for (auto* c : pieces->Children()) {
        names.push_back(c->Name());
    }
    // The first object listed keeps the plain name and repeats get _0 and _1; children stand in
    // reverse of the list, so the plain one comes last.
    EXPECT_EQ(names, (std::vector<std::string>{"ten.xml_1", "ten.xml_0", "ten.xml"})) << "the top-most first";
    platform::SceneObject* labels = p.Object().Child(1);
    EXPECT_EQ(labels->Find("score")->LocalPosition(), glm::vec3(1, 2, 0)) << "right-aligned keeps its place";
    EXPECT_EQ(labels->Find("best")->LocalPosition(), glm::vec3(31, 42, 0));
    EXPECT_EQ(labels->Find("best")->Get<Fla::TextInstance>()->key, "best");
    platform::SceneObject* bitmap = labels->Find("dot.xml");
    ASSERT_NE(bitmap, nullptr);
    EXPECT_NE(bitmap->Get<Fla::BitmapInstance>(), nullptr);
    EXPECT_EQ(bitmap->Get<platform::SpriteRenderer>()->sprite->name, "kel_Mobile_dot");
}

TEST_F(TreeTest, SpansShowFromTheirFirstFrameUpToTheirEnd) {
    auto s = a.Add(Sym("steps", {L("art", {F(0, 4, {Nested("ten")}), F(4, 6, {Nested("ten")})})}));
    auto& p = Expanded(s);
    platform::SceneObject* layer = p.Object().Child(0);
    platform::SceneObject* first = layer->Child(1);
    platform::SceneObject* second = layer->Child(0);
    auto show = [&](float t) {
        p.SetFirstFrame(t);
        a.Frames(1);
    };
    show(3.9f);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    show(4);
    EXPECT_FALSE(first->ActiveSelf()) << "a span that ends at the time is hidden";
    EXPECT_TRUE(second->ActiveSelf()) << "a span that starts at the time is shown";
}

TEST_F(TreeTest, NestedPlayersFollowTheirLoopRule) {
    auto s = a.Add(
        Sym("host", {L("art", {F(0, 20,
                                 {Nested("ten", Fla::Loop::Loop, 3), Nested("ten", Fla::Loop::PlayOne, 3),
                                  Nested("ten", Fla::Loop::SingleFrame, 3)})})}));
    auto empty = a.Add(Sym("nothing", {L("art", {})}));
    // Put in before the expansion, so it is part of the tree. Its layer has no frames, which
    // leaves the loop no length to wrap by.
    s->layers[0].frames[0].objects.push_back(Nested("nothing", Fla::Loop::Loop, 2));
    auto& p = Expanded(s);
    // With the host at 9 and a first frame of 3, the plain sum is 12. Loop wraps it by the ten
    // frames of ten to 2, PlayOne reports 12 unwrapped and SingleFrame stays at 3.
    p.SetFirstFrame(9);
    a.Frames(1);
    platform::SceneObject* layer = p.Object().Child(0);
    EXPECT_FLOAT_EQ(layer->Find("ten.xml")->Get<Fla::SymbolInstance>()->lastFrame, 2);
    EXPECT_FLOAT_EQ(layer->Find("ten.xml_0")->Get<Fla::SymbolInstance>()->lastFrame, 12);
    EXPECT_FLOAT_EQ(layer->Find("ten.xml_1")->Get<Fla::SymbolInstance>()->lastFrame, 3);
    EXPECT_FLOAT_EQ(layer->Find("nothing.xml")->Get<Fla::SymbolInstance>()->lastFrame, 2)
        << "a loop over nothing rests on its first frame";
    (void)empty;
}

TEST_F(TreeTest, KeyframeSoundsFireOnceOnEnteringAndNeverOnGuides) {
    // Both sounds start at frame 2, which the six frames run below do reach, so the missing
    // never.wav is due to its guide layer and not to the time.
    auto s = a.Add(Sym("voiced", {L("steps", {F(0, 2), F(2, 8, {}, "", "step.wav")}),
                                  L("guide", {F(2, 8, {}, "", "never.wav")}, Guide), L("art", {F(0, 10)})}));
    auto& p = Expanded(s);
    p.EnableSoundEffects();
    p.Play();
    a.Frames(6);
    EXPECT_EQ(a.sounds->played, (std::vector<std::string>{"random:step.wav;"}));
    p.randomizeSoundEffects = false;
    // The list of played sounds is not cleared between runs, so a size still at 1 means this run
    // added nothing.
    p.EnableSoundEffectsOnLayer("art");
    p.Play();
    a.Frames(6);
    EXPECT_EQ(a.sounds->played.size(), 1u) << "the filter leaves the steps out";
    p.EnableSoundEffectsOnLayer("steps");
    p.Play();
    a.Frames(6);
    EXPECT_EQ(a.sounds->played.back(), "all:step.wav;");
}

TEST_F(TreeTest, DuplicatesGetMeshesOfTheirOwn) {
    auto holder = a.Add(Sym("holder", {L("art", {F(0, 1, {Nested("ten")})})}));
    auto& tree = Expanded(a.Add(Sym("pool", {L("pieces", {F(0, 1, {Nested("holder")})})})));
    a.Frames(1);
    Layer* layer = tree.Object().Child(0)->Get<Layer>();
    platform::SceneObject* templ = tree.Object().Child(0)->Child(0);
    auto* original = templ->Get<Fla::SymbolInstance>();
    // The original must have its meshes before the clone is taken, or an empty list on the clone
    // would prove nothing.
    ASSERT_FALSE(original->meshRenderers.empty());
    platform::SceneObject* clone = layer->Duplicate(*templ);
    EXPECT_EQ(clone->Parent(), &layer->Object());
    EXPECT_EQ(layer->symbolInstances.back().symbolInstance.Get(), clone->Get<Fla::SymbolInstance>());
    auto* copied = clone->Get<Fla::SymbolInstance>();
    EXPECT_TRUE(copied->meshRenderers.empty()) << "fresh meshes, made at its next redraw";
    EXPECT_FALSE(clone->ActiveSelf());
    clone->SetActive(true);
    a.Frames(1);
    ASSERT_FALSE(copied->meshRenderers.empty());
    EXPECT_NE(copied->meshes[0], original->meshes[0]);
    (void)holder;
}

TEST_F(TreeTest, ReExpandingFollowsThePreviousExpansion) {
    auto holder = a.Add(Sym("holder", {L("art", {F(0, 1, {Nested("ten")})})}));
    auto screen = a.Add(Sym("screen", {L("rows", {F(0, 1, {Nested("holder"), Nested("holder")})})}));
    auto& before = Expanded(screen);
    // Just the second of two equal rows is opened, so the checks below show that the state is
    // matched by path and not given to the symbol as a whole.
    auto* opened = before.Object().Find("rows/holder.xml_0")->Get<Fla::SymbolInstance>();
    opened->open = true;
    a.Frames(1);
    ASSERT_TRUE(opened->opened);
    // Must be set before the second expansion, which learns from this tree which nested players
    // were open.
    a.loader->tmpParent = &before.Object();
    auto& after = Expanded(screen);
    EXPECT_TRUE(after.Object().Find("rows/holder.xml_0")->Get<Fla::SymbolInstance>()->opened);
    EXPECT_FALSE(after.Object().Find("rows/holder.xml")->Get<Fla::SymbolInstance>()->opened);
    EXPECT_NE(after.Object().Find("rows/holder.xml_0/art/ten.xml"), nullptr);
    (void)holder;
}

}  // namespace
}  // namespace animation::test
