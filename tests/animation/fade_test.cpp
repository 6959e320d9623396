/*
 * Checks the covers that hide a scene change, counting exact frames at 60 a second. One cover
 * closes with FadeIn or FadeInWithoutBubble and another opens with FadeOut; what passes between
 * them is static state in FadeScript, namely the type of closing and the music to switch to. A
 * fake host records the input lock, the volumes and the music changes. Because the statics outlive
 * a fixture, a test that closes a cover without opening one leaves its closing pending for
 * whatever runs next.
 */
#include <gtest/gtest.h>

#include "animation/fade/fade_script.h"
#include "fixtures.h"

namespace animation::test {
namespace {

class FakeHost final : public FadeHost {
    KEL_COMPONENT(FakeHost)
public:
    bool inputEnabled = true;
    std::vector<float> volumes;
    std::vector<Music> switched;

    // Publishing from Awake makes this object the host the covers reach, so it has to be in the
    // scene before they fade.
    void Awake() override { Publish(this); }
    void DisableInput() override { inputEnabled = false; }
    void EnableInput() override { inputEnabled = true; }
    void SetMusicVolume(float v) override { volumes.push_back(v); }
    void SwitchToMusic(Music m) override { switched.push_back(m); }
};

class FadeTest : public ::testing::Test {
protected:
    FadeTest() {
        host = &platform::SceneObject::Create("main")->Add<FakeHost>();
        auto cover = a.Add(Sym("cover", {L("art", {F(0, 2)})}));
        oldCover = MakeCover("old", cover);
        newCover = MakeCover("new", cover);
        // One frame runs before any fade, so the frame counts in the tests start from a scene that
        // is already going.
        a.Frames(1, kFrame);
    }

    FadeScript* MakeCover(const std::string& name, const std::shared_ptr<InternalSymbol>& symbol) {
        platform::SceneObject* go = platform::SceneObject::Create(name, a.root);
        auto& fade = go->Add<FadeScript>();
        fade.bgObj = &a.Player(symbol, name + "_bg", go).Object();
        fade.bubble = &a.Player(symbol, name + "_bubble", go).Object();
        fade.mat = std::make_shared<platform::Material>("cover", platform::Shader::Cover, nullptr);
        // Deactivated last, once the players and the material are attached; a fade is what turns
        // the cover on.
        go->SetActive(false);
        return &fade;
    }

    /// Frames until `done` holds, at most `limit`.
    int FramesUntil(const bool& done, int limit = 200) {
        int n = 0;
        while (!done && n < limit) {
            a.Frames(1, kFrame);
            ++n;
        }
        return n;
    }

    static constexpr float kFrame = 1.0f / 60;
    AnimationScene a;
    FakeHost* host;
    FadeScript* oldCover;
    FadeScript* newCover;
};

TEST_F(FadeTest, ABubbleCoverCallsBackAfterItsRampAndFiveFrames) {
    bool closed = false;
    oldCover->FadeIn([&] { closed = true; });
    EXPECT_TRUE(oldCover->Object().ActiveSelf());
    EXPECT_FALSE(host->inputEnabled);
    // 2.2 a second closes it in 28 frames; the callback comes on the fifth frame after.
    EXPECT_EQ(FramesUntil(closed), 28 + 5);
    EXPECT_FLOAT_EQ(oldCover->mat->GetFloat("_Radius", -1), 0);
    EXPECT_FALSE(oldCover->Object().ActiveSelf()) << "the cover hides once the predicate allows";
    EXPECT_FALSE(host->inputEnabled) << "input comes back only with the opening";
    EXPECT_TRUE(host->volumes.empty()) << "no music change, no volume";

    bool opened = false;
    newCover->FadeOut([&] { opened = true; });
    // FadeOut consumes the pending type immediately, before a frame has run.
    EXPECT_EQ(FadeScript::type, FadeScript::Type::NumTypes);
    EXPECT_EQ(FramesUntil(opened), 5 + 28 + 5) << "held closed, the ramp, then five frames";
    EXPECT_TRUE(host->inputEnabled);
    EXPECT_FALSE(newCover->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(newCover->bubble->LocalScale().x, 4);
}

TEST_F(FadeTest, APlainCoverIsFasterAndCarriesTheMusic) {
    bool closed = false;
    oldCover->FadeInWithoutBubble([&] { closed = true; }, Music::Chapter2);
    // At 3.4/60 a frame, 17 frames reach about 0.96 and the 18th passes 1; five more frames bring
    // the callback, 23 in all.
    EXPECT_EQ(FramesUntil(closed), 18 + 5) << "3.4 a second, eased";
    EXPECT_FLOAT_EQ(host->volumes.back(), 0);
    EXPECT_FLOAT_EQ(host->volumes.front(), 1) << "the volume falls with the closing cover";
    bool opened = false;
    newCover->FadeOut([&] { opened = true; });
    // The switch happens inside the FadeOut call, while the cover is still closed and the volume
    // is at 0.
    EXPECT_EQ(host->switched, (std::vector<Music>{Music::Chapter2}));
    FramesUntil(opened);
    EXPECT_FLOAT_EQ(host->volumes.back(), 1);
    EXPECT_EQ(FadeScript::musicToSwitch, Music::NumMusic);
    EXPECT_FLOAT_EQ(newCover->bgObj->Get<Fla::SymbolInstance>()->instanceColor.a, 0);
}

// No closing is pending here, so FadeOut has nothing to play. It still has to deliver the music
// change and hide the cover before returning.
TEST_F(FadeTest, AnOpeningWithoutAClosedCoverCallsBackAtOnce) {
    FadeScript::musicToSwitch = Music::Menu;
    bool opened = false;
    newCover->Object().SetActive(true);
    newCover->FadeOut([&] { opened = true; });
    EXPECT_TRUE(opened);
    EXPECT_FALSE(newCover->Object().ActiveSelf());
    EXPECT_EQ(host->switched, (std::vector<Music>{Music::Menu}));
    EXPECT_EQ(FadeScript::musicToSwitch, Music::NumMusic);
}

TEST_F(FadeTest, APredicateThatSaysNoKeepsTheCoverUpAndTheCallbackRunsOnce) {
    bool allow = false;
    int calls = 0;
    oldCover->FadeIn([&] { ++calls; }, [&] { return allow; });
    // 60 frames is well past the 33 a bubble cover needs, so the callback has run and only the
    // predicate is holding the cover up.
    a.Frames(60, kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(oldCover->Object().ActiveSelf());
    EXPECT_FALSE(host->inputEnabled);
    allow = true;
    a.Frames(1, kFrame);
    EXPECT_FALSE(oldCover->Object().ActiveSelf());
    EXPECT_EQ(calls, 1);

    allow = false;
    calls = 0;
    oldCover->FadeIn([&] { ++calls; });
    a.Frames(40, kFrame);
    EXPECT_TRUE(oldCover->Object().ActiveSelf()) << "FadeIn keeps the predicate set before";
    oldCover->FadeInWithoutBubble([&] { ++calls; });
    a.Frames(40, kFrame);
    EXPECT_FALSE(oldCover->Object().ActiveSelf()) << "FadeInWithoutBubble clears it";
    // One call from each of the two closings; 40 frames is enough for either, at 33 and 23.
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace animation::test
