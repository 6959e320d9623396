/*
 * Plays small symbols in a scene and checks the playhead, the finish callback, redraws, the meshes
 * built and the sounds fired. One step of Frames moves a playing playhead by one frame, so the
 * expected times can be counted from the steps. Most tests get their player from Played, which
 * attaches a FinishCounter and runs one step before playback starts. The sound tests build on the
 * same fixture with a symbol whose layers carry sounds.
 */
#include <gtest/gtest.h>

#include "animation/stage/stage.h"
#include "fixtures.h"

namespace animation::test {
namespace {

// The clip is 40 frames long: "intro" covers 0 to 10 and "idle" 10 to 40, given as start and
// duration. The sprites a1 and a2 share material A while b1 has B, which is what the mesh tests
// use to force or avoid a cut.
class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() {
        a.loader->atlases = {MakeAtlas("A", {"a1", "a2"}), MakeAtlas("B", {"b1"})};
        clip =
            a.Add(Sym("clip", {L("art", {F(0, 10, {Bmp("a1")}, "intro"), F(10, 30, {Bmp("a2")}, "idle")})}));
    }

    // Runs one step so that start-up is over before the test begins to count. The counter member
    // moves to the newest player at each call, so in a test with several players it watches only
    // the last one.
    Fla::SymbolInstance& Played(const std::shared_ptr<InternalSymbol>& s) {
        auto& p = a.Player(s);
        counter = &p.Object().Add<FinishCounter>();
        a.Frames(1);
        return p;
    }

    AnimationScene a;
    std::shared_ptr<InternalSymbol> clip;
    FinishCounter* counter = nullptr;
};

TEST_F(PlayerTest, PlayOnceRunsToTheEndAndFinishesOnce) {
    auto& p = Played(clip);
    p.Play();
    // 39 steps leave the playhead inside the last frame, and the fortieth reaches the end.
    a.Frames(39);
    EXPECT_TRUE(p.playing);
    EXPECT_EQ(counter->finished, 0);
    a.Frames(1);
    EXPECT_FALSE(p.playing);
    EXPECT_TRUE(p.animFinished);
    // The playhead rests just short of the length of 40, so it still lies inside the last span, 10
    // to 40.
    EXPECT_NEAR(p.FirstFrame(), 39.999f, 1e-4);
    // Further steps must not report the finish again.
    a.Frames(5);
    EXPECT_EQ(counter->finished, 1);
}

TEST_F(PlayerTest, LoopWrapsAndNeverFinishes) {
    auto& p = Played(clip);
    p.Play(true);
    a.Frames(45);
    EXPECT_TRUE(p.playing);
    // 45 steps less one length of 40 leave 5.
    EXPECT_NEAR(p.playbackTime, 5, 0.01);
    EXPECT_EQ(counter->finished, 0);
}

TEST_F(PlayerTest, ReverseOfAFreshPlayerFinishesAtOnceOnFrameZero) {
    auto& p = Played(clip);
    // The playhead of a fresh player stands on 0, which is already where a backwards playback
    // ends, so the first step finishes it.
    p.PlayReverse();
    a.Frames(1);
    EXPECT_FALSE(p.playing);
    EXPECT_FLOAT_EQ(p.FirstFrame(), 0);
    EXPECT_EQ(counter->finished, 1);
}

TEST_F(PlayerTest, LabelsPlayTheirSpanAndUnknownLabelsChangeNothing) {
    auto& p = Played(clip);
    p.PlayAnimation("idle");
    a.Frames(5);
    // "idle" starts at 10, and five steps bring it to 15.
    EXPECT_NEAR(p.playbackTime, 15, 0.01);
    p.PlayAnimation("no such label");
    EXPECT_NEAR(p.startTime, 10, 0.01);
    p.PlayReverse();
    a.Frames(4);
    EXPECT_NEAR(p.playbackTime, 11, 0.01) << "backwards from where the playhead stands";
    // Two steps back from 11 would give 9, before the span, so the playhead is held at 10. The
    // forward playback that PlayReverse replaced was never finished, which is why the count below
    // is 1.
    a.Frames(2);
    EXPECT_FALSE(p.playing);
    EXPECT_FLOAT_EQ(p.FirstFrame(), 10) << "the span's start ends a backwards playback";
    EXPECT_EQ(counter->finished, 1);
}

TEST_F(PlayerTest, AFinishedCallbackCanStartTheNextPlayback) {
    auto& p = Played(clip);
    // The callback starts a playback from inside the player's own step. Whatever the player resets
    // on finishing has to be reset before the callback runs, or it would wipe out the playback
    // just started.
    counter->onFinish = [&] { p.PlayAnimation("idle", true); };
    p.PlayAnimation("intro");
    a.Frames(10);
    EXPECT_TRUE(p.playing);
    EXPECT_TRUE(p.looping);
    EXPECT_FLOAT_EQ(p.lastFrame, 10) << "the new start is drawn in the same step";
}

TEST_F(PlayerTest, LoopsOverNothingRestOnTheirFirstFrame) {
    auto empty = a.Add(Sym("empty", {L("art", {})}));
    auto& p = Played(empty);
    // A layer without frames gives a length of 0, and there is nothing to wrap over. The playhead
    // has to stay where it is instead of running on; the span from 12 to 12 below is the same case
    // away from zero.
    p.Play(true);
    a.Frames(3);
    EXPECT_FLOAT_EQ(p.playbackTime, 0);
    auto& q = Played(clip);
    q.Play(12, 12, true);
    a.Frames(3);
    EXPECT_FLOAT_EQ(q.playbackTime, 12);
    auto& once = Played(empty);
    once.Play();
    a.Frames(1);
    EXPECT_FALSE(once.playing) << "a playback of nothing ends at once";
}

TEST_F(PlayerTest, RedrawsOnlyWhenThePictureChanges) {
    auto& p = Played(clip);
    a.Frames(1);
    // The count is static, shared by all players, and in this scene it adds up over the steps, so
    // it is zeroed by hand.
    Stage::NSymbolRendered = 0;
    p.SetFirstFrame(p.FirstFrame());
    a.Frames(3);
    EXPECT_EQ(Stage::NSymbolRendered, 0) << "same frame, no tween: nothing to draw";
    p.SetFirstFrame(12);
    a.Frames(1);
    EXPECT_EQ(Stage::NSymbolRendered, 1);
    // The time is the one already drawn, so the count stays at 1.
    p.UpdateFla(12);
    EXPECT_EQ(Stage::NSymbolRendered, 1);
    clip->hasMotionTween = true;
    p.UpdateFla(12);
    EXPECT_EQ(Stage::NSymbolRendered, 2) << "a tweened symbol redraws even at the same time";
}

TEST_F(PlayerTest, EditsReachEveryPlayerOfASharedSymbolUntilMadeLocal) {
    auto label = a.Add(Sym("label", {L("t", {F(0, 1, {Txt("caption", "one")})})}));
    auto card = a.Add(Sym("card", {L("art", {F(0, 1, {Nested("label")})})}));
    auto& first = a.Player(card, "first");
    auto& second = a.Player(card, "second");
    a.Frames(1);
    // Goes from the card through its only object to the nested label and reads that label's text.
    // It follows the nested symbol pointer without a check, so the pointer has to be set by then.
    auto textOf = [](Fla::SymbolInstance& p) {
        return p.symbol->layers[0].frames[0].objects[0].symbol->layers[0].frames[0].objects[0].text;
    };
    // Neither player has a symbol of its own yet, so the edit is written into the library's label,
    // and the second player shows it too.
    first.SetText("caption", "two");
    EXPECT_EQ(textOf(second), "two");
    // From here on the first player has its own card and its own label inside it. "three" must not
    // reach the library's label or the second player.
    first.MakeLocal();
    first.SetText("caption", "three");
    EXPECT_EQ(textOf(first), "three");
    EXPECT_EQ(textOf(second), "two");
    EXPECT_EQ(label->layers[0].frames[0].objects[0].text, "two");

    // A duplicate of a player made local edits a copy of its own once it makes one.
    auto* copy = first.Object().Duplicate()->Get<Fla::SymbolInstance>();
    copy->MakeLocal();
    copy->SetText("caption", "four");
    EXPECT_EQ(textOf(*copy), "four");
    EXPECT_EQ(textOf(first), "three");
}

// ---- Mesh building

TEST_F(PlayerTest, MaterialChangesCutSubMeshesInDrawingOrder) {
    // Layers are listed from the top down but drawn from the bottom up: a1, b1, a2, with materials
    // A, B, A. The two A sprites cannot share a sub-mesh, because a2 would then be drawn beneath
    // b1.
    auto mixed = a.Add(Sym("mixed", {L("top", {F(0, 1, {Bmp("a2")})}), L("middle", {F(0, 1, {Bmp("b1")})}),
                                     L("bottom", {F(0, 1, {Bmp("a1")})})}));
    auto& p = a.Player(mixed);
    p.renderOrder = 50;
    a.Frames(1);
    ASSERT_EQ(p.meshRenderers.size(), 3u);
    const char* expected[] = {"A", "B", "A"};
    for (int k = 0; k < 3; ++k) {
        platform::MeshRenderer& r = *p.meshRenderers[k];
        EXPECT_EQ(r.materials[0]->Name(), expected[k]);
        // The sub-meshes take the numbers just below renderOrder, in drawing order: 50 - 3 + k
        // gives 47, 48 and 49.
        EXPECT_EQ(r.sortingOrder, 47 + k);
        EXPECT_EQ(r.Object().Name(), "player_submesh_" + std::to_string(k));
        // Three sprites of four vertices make 12, while the six indices checked next pick out just
        // one quad.
        EXPECT_EQ(r.GetMesh()->Vertices().size(), 12u) << "every sub-mesh carries all vertices";
        EXPECT_EQ(r.GetMesh()->Triangles(0).size(), 6u);
    }
    // The bottom layer is drawn first; triangle winding is reversed.
    EXPECT_EQ(p.meshRenderers[0]->GetMesh()->Triangles(0)[1], 2u);
}

TEST_F(PlayerTest, ZeroScalesAreSkippedUnlessATweenScales) {
    // Both layers end up with scale 0, one through its tween and the other through the object's
    // own scale. Only the second is left out; the tweened quad is added with its corners all at 5,
    // 5.
    auto zero = std::make_shared<Tween>();
    zero->scaleX = {{0, 0}};
    zero->scaleY = {{0, 0}};
    auto s = a.Add(Sym("scaled", {L("tweened", {F(0, 1, {Bmp("a1", {5, 5, 0})}, "", "", zero)}),
                                  L("flat", {F(0, 1, {Bmp("a1", {5, 5, 0}, glm::vec3(0))})})}));
    auto& p = a.Player(s);
    a.Frames(1);
    ASSERT_EQ(p.meshRenderers.size(), 1u);
    EXPECT_EQ(p.meshRenderers[0]->GetMesh()->Vertices().size(), 4u) << "only the tweened one";
    auto collapsed = std::make_shared<Tween>(*zero);
    s->layers[0].frames[0].tween = collapsed;
    // At the origin the collapsed corners are all zero, and this is the case where the quad is
    // dropped.
    s->layers[0].frames[0].objects[0].localPosition = glm::vec3(0);
    // Editing the symbol does not cause a redraw by itself, as it has no tween flag set. Moving to
    // 0.5 does, and stays inside the frame from 0 to 1.
    p.SetFirstFrame(0.5f);
    a.Frames(1);
    // The renderer is kept for later use and only its object is switched off.
    EXPECT_FALSE(p.meshRenderers[0]->Object().ActiveSelf())
        << "a sprite collapsed onto the origin adds nothing";
}

TEST_F(PlayerTest, DrawsTheLastFrameAtItsLengthAndFadesTextsWithTheirSpan) {
    auto& p = Played(clip);
    p.SetFirstFrame(40);
    a.Frames(1);
    // Time 40 lies one past the last span, yet the last frame is drawn: its object has been given
    // its sprite.
    EXPECT_EQ(clip->layers[0].frames[1].objects[0].sprite->sprite->name, "a2");
    auto font = std::make_shared<FakeFont>();
    a.loader->font = font;
    auto fade = std::make_shared<Tween>();
    // One key, value 0.5 at time 0, holds for the whole span.
    fade->alpha = {{0.5f, 0}};
    auto s = a.Add(Sym("faded", {L("t", {F(0, 1, {Txt("hello", "hi"), Bmp("a1")}, "", "", fade)})}));
    auto& q = a.Player(s, "faded");
    a.Frames(1);
    ASSERT_EQ(q.meshRenderers.size(), 2u);
    // Sub-mesh 0 carries the vertices of the sprite as well, so the text's and the sprite's
    // colours can be read from the same list. Index 4 is the first glyph vertex, just after the
    // box quad.
    const auto& colors = q.meshRenderers[0]->GetMesh()->Colors();
    ASSERT_EQ(colors.size(), 4u + 8 + 4) << "box quad, two glyphs, then the sprite";
    EXPECT_FLOAT_EQ(colors[4].a, 0.5f);
    EXPECT_FLOAT_EQ(colors.back().a, 0.5f);
    EXPECT_EQ(font->requested, "HI");
}

// ---- Frame sounds

class SoundTest : public PlayerTest {
protected:
    // The sounds start at 0 and 10 on "steps" and at 5 on both the hidden and the guide layer. The
    // symbol is 20 frames long.
    SoundTest() {
        voiced =
            a.Add(Sym("voiced", {L("steps", {F(0, 10, {}, "", "start.wav"), F(10, 10, {}, "", "mid.wav")}),
                                 L("hidden", {F(5, 15, {}, "", "quiet.wav")}, Hidden),
                                 L("guide", {F(5, 15, {}, "", "never.wav")}, Guide),
                                 L("art", {F(0, 20, {Bmp("a1")})})}));
    }
    std::shared_ptr<InternalSymbol> voiced;
};

TEST_F(SoundTest, SoundsFireAsThePlayheadEntersTheirSpans) {
    auto& p = Played(voiced);
    p.EnableSoundEffects();
    p.Play(true);
    a.Frames(1);
    EXPECT_EQ(a.sounds->played, (std::vector<std::string>{"start.wav"}))
        << "Play fires its first frame's sound";
    // These five steps pass 5, where the hidden layer's sound starts, and the next five pass 10.
    // The last nine make it 20 steps in all, which is the wrap.
    a.Frames(5);
    a.Frames(5);
    a.Frames(9);
    EXPECT_EQ(a.sounds->played, (std::vector<std::string>{"start.wav", "quiet.wav", "mid.wav"}))
        << "hidden layers sound, guides never, and the wrap back to 0 fires nothing";
}

TEST_F(SoundTest, PinnedLayersAndActivationFireNothingAndFiltersSelectLayers) {
    auto& p = Played(voiced);
    p.EnableSoundEffectsOnLayer("hidden");
    p.Play(true);
    // Twelve steps pass the starts at 0, 5 and 10, but the filter lets only the one at 5 through.
    a.Frames(12);
    EXPECT_EQ(a.sounds->played, (std::vector<std::string>{"quiet.wav"}));
    a.sounds->played.clear();
    // Pins the layer to time 6, inside its sounding span. The eight steps below pass 5 on the
    // player's own time, and that must not count as entering the span.
    p.SetLayerTime("hidden", 6);
    p.Play(true);
    a.Frames(8);
    EXPECT_TRUE(a.sounds->played.empty()) << "a pinned layer never sounds";
    p.EnableSoundEffects();
    // Play would sound its first frame on the next ordinary step. Switching the object off and on
    // runs a step before that, and this one has to be silent.
    p.Play(true);
    p.Object().SetActive(false);
    p.Object().SetActive(true);
    EXPECT_TRUE(a.sounds->played.empty()) << "the step run on activation is silent";
}

class LoopingSteps final : public Fla::SymbolInstanceDelegate {
    KEL_COMPONENT(LoopingSteps)
public:
    bool IsSoundLooping(const std::vector<const InternalFrame*>& sounds) override {
        // Reads the front of the list, so it relies on being asked only when there is at least one
        // sound.
        return sounds.front()->soundName == "start.wav";
    }
};

TEST_F(SoundTest, TheDelegateDecidesWhetherSoundsLoop) {
    // Created without Played, so that the delegate is attached before the player's first step.
    auto& p = a.Player(voiced);
    p.Object().Add<LoopingSteps>();
    p.EnableSoundEffectsOnLayer("steps");
    a.Frames(1);
    p.Play();
    a.Frames(12);
    EXPECT_EQ(a.sounds->played, (std::vector<std::string>{"start.wav", "mid.wav"}));
    // The two lists run side by side: start.wav was looped and mid.wav was not.
    EXPECT_EQ(a.sounds->looped, (std::vector<bool>{true, false}));
}

TEST_F(SoundTest, RandomSoundsCollectTheWholeTree) {
    auto holder = a.Add(Sym("holder", {L("voice", {F(0, 5, {Nested("voiced")}, "", "own.wav")})}));
    auto& p = Played(holder);
    a.Frames(1);
    p.PlayRandomSound();
    ASSERT_EQ(a.sounds->played.size(), 1u);
    // The nested symbol's sounds come before the frame's own, layer by layer in listed order.
    // Unlike in playback, the guide layer's sound is among them.
    EXPECT_EQ(a.sounds->played[0], "start.wav|mid.wav|quiet.wav|never.wav|own.wav");
    // The filter goes by the layers of the player's own symbol. The symbol nested in "voice" adds
    // nothing.
    p.PlayRandomSound("voice");
    EXPECT_EQ(a.sounds->played[1], "own.wav");
}

}  // namespace
}  // namespace animation::test
