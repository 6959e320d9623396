/*
 * Drives buttons through taps, releases, cancels, keys and focus in a game stepped by hand, and
 * checks what they play and whom they tell. ButtonTest builds a loader and a stage, AddButton puts
 * a player with a ButtonScript under that stage, and AddDelegate attaches a LoggingDelegate that
 * writes to the fixture's shared log, so one comparison checks both the events and their order.
 * Objects, delegates and listeners are set up before game.Start(), and StepUntilRest then lets an
 * animation run out. The last two tests put a rumble choice and a loading overlay on the same
 * stage.
 */
#include "shell/buttons/button_script.h"

#include <gtest/gtest.h>

#include "animation/stage/stage.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/fullscreen_loading_popup.h"
#include "shell/buttons/plain_buttons.h"
#include "shell/buttons/rumble_button.h"
#include "shell_game.h"
#include "symbols.h"

namespace shell::test {
namespace {

/// Writes each event it hears into a shared log, prefixed with its name.
class LoggingDelegate final : public ButtonDelegate {
    KEL_COMPONENT(LoggingDelegate)
public:
    std::string name;
    // Not owned, and Write uses it unchecked, so it must be set before the first event arrives;
    // AddDelegate does that.
    std::vector<std::string>* log = nullptr;

    void OnTap() override { Write("tap"); }
    void OnTouch() override { Write("touch"); }
    void OnRelease() override { Write("release"); }
    void OnCancel() override { Write("cancel"); }
    void OnBack() override { Write("back"); }

private:
    void Write(const std::string& what) { log->push_back(name + " " + what); }
};

using Log = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so no game, log or button carries over to the
// next one.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        loader = &AddLoader({"square"});
        ring = Symbol("bubble_selector_anim", {Layer("ring", {Span(0, 30, {Picture("square")})})});
        // Registered before a button is built, so that the instance AddButton places by this name
        // resolves to this very symbol; the focus ring test compares the pointers.
        loader->loadedSymbols.push_back(ring);
        stage = &platform::SceneObject::Create("stage")->Add<animation::Stage>();
    }

    /// A button under the stage: a 13-frame symbol with the focus ring, at x.
    ButtonScript& AddButton(const std::string& name, float x = 0) {
        // Each layer is one span over all 13 frames, so the ring is placed on the resting frame
        // and on the focus frame alike.
        auto symbol =
            Symbol(name, {Layer("select", {Span(0, 13, {Picture("square")})}),
                          Layer("art", {Span(0, 13, {Picture("square"), Placed("bubble_selector_anim")})})});
        auto& player = AddPlayer(*loader, symbol, name, &stage->Object());
        player.Object().SetLocalPosition({x, 0, 0});
        return player.Object().Add<ButtonScript>();
    }
    LoggingDelegate& AddDelegate(ButtonScript& button, const std::string& name) {
        auto& d = button.Object().Add<LoggingDelegate>();
        d.name = name;
        d.log = &log;
        return d;
    }
    /// Steps until the button's animation has ended; the frames it took.
    int StepUntilRest(ButtonScript& button) {
        int frames = 0;
        // The limit turns an animation that does not end into a wrong count or a failed check
        // instead of a hang. It lies far above the 33 steps of a release.
        while (button.Symbol()->playing && frames < 200) {
            game.Step();
            ++frames;
        }
        return frames;
    }
    // Rest means stopped on frame 0 with neither a release nor a cancel still waiting for its
    // animation to end.
    static bool AtRest(ButtonScript& button) {
        return !button.Symbol()->playing && button.Symbol()->firstFrame == 0 && !button.ReleaseAfterFinish &&
               !button.CancelAfterFinish;
    }

    ShellGame game;
    animation::FLALoader* loader = nullptr;
    std::shared_ptr<animation::InternalSymbol> ring;
    animation::Stage* stage = nullptr;
    Log log;
    const glm::vec3 at{0, 0, 0};
};

TEST_F(ButtonTest, TheStagesHitTestFindsTheButton) {
    ButtonScript& left = AddButton("left", 0);
    ButtonScript& right = AddButton("right", 5);
    game.Start();
    EXPECT_EQ(stage->Select({0, 0}), &left);
    // Half a unit off the right button's position still hits it, while x = 3 lies 3 units from one
    // button and 2 from the other and hits neither.
    EXPECT_EQ(stage->Select({5.5f, 0.5f}), &right);
    EXPECT_EQ(stage->Select({3, 0}), nullptr);
}

TEST_F(ButtonTest, ATapAndReleasePlayThePressAndReleaseAndReachTheBehaviourAndTheEvent) {
    ButtonScript& button = AddButton("play");
    AddDelegate(button, "d");
    int events = 0;
    button.onRelease.AddListener([&] { ++events; });
    game.Start();

    button.Tap(at);
    EXPECT_TRUE(button.validTap);
    EXPECT_EQ(button.Symbol()->endTime, ButtonScript::kTapAnimEnd - 0.001f);
    button.Touch(at);
    // 7 / 24 is 0.292 s, or 17.5 steps of 1/60 s, so the 18th step ends the press.
    EXPECT_EQ(StepUntilRest(button), 18) << "frames 0 to 7 at 24 a second, stepped at 60";
    button.Release(at);
    EXPECT_TRUE(button.ReleaseAfterFinish);
    // The behaviour and the event hear a release at once, before its animation has played, so both
    // are checked ahead of the second wait.
    EXPECT_EQ(log, (Log{"d tap", "d touch", "d release"}));
    EXPECT_EQ(events, 1);
    // 12.99 / 24 * 60 is 32.5, so the 33rd step ends it. The release starts over at frame 0 and
    // does not go on from the press.
    EXPECT_EQ(StepUntilRest(button), 33) << "frames 0 to 12.99";
    EXPECT_TRUE(AtRest(button));
}

TEST_F(ButtonTest, ASecondTapDuringTheReleaseAnimationIsIgnoredWithItsGesture) {
    ButtonScript& button = AddButton("play");
    AddDelegate(button, "d");
    int events = 0;
    button.onRelease.AddListener([&] { ++events; });
    game.Start();
    button.Tap(at);
    button.Release(at);
    // 5 of the 33 steps leave the release animation running. On a button at rest the second tap
    // would be accepted.
    game.Step(5);
    ASSERT_TRUE(button.Symbol()->playing);

    button.Tap(at);
    // The refused tap leaves validTap false, so the touch and release that belong to it are
    // dropped as well, and the log keeps the first gesture alone.
    EXPECT_FALSE(button.validTap);
    button.Touch(at);
    button.Release(at);
    EXPECT_EQ(log, (Log{"d tap", "d release"}));
    EXPECT_EQ(events, 1);
    StepUntilRest(button);
    EXPECT_TRUE(AtRest(button));
}

TEST_F(ButtonTest, AReleaseWithoutATapDoesNothing) {
    ButtonScript& button = AddButton("play");
    AddDelegate(button, "d");
    int events = 0;
    button.onRelease.AddListener([&] { ++events; });
    game.Start();
    // With no accepted tap before them, none of the three calls is passed on or starts an
    // animation. OnKeyA does not depend on a tap, as its own test shows.
    button.Release(at);
    button.Touch(at);
    button.Cancel(at);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(button.Symbol()->playing);
}

TEST_F(ButtonTest, ACancelReachesTheBehaviourOnlyOnceTheReleaseAnimationHasEnded) {
    ButtonScript& button = AddButton("play");
    AddDelegate(button, "d");
    int events = 0;
    button.onRelease.AddListener([&] { ++events; });
    game.Start();
    button.Tap(at);
    game.Step(3);
    button.Cancel(at);
    EXPECT_TRUE(button.CancelAfterFinish);
    // A cancel plays the release animation too, which takes 33 steps, so after each of these 30
    // the button must still be playing and the cancel still unheard.
    for (int i = 0; i < 30; ++i) {
        game.Step();
        ASSERT_TRUE(button.Symbol()->playing);
        ASSERT_EQ(log, (Log{"d tap"})) << "frame " << i;
    }
    StepUntilRest(button);
    EXPECT_EQ(log, (Log{"d tap", "d cancel"}));
    EXPECT_EQ(events, 0) << "a cancel raises no release event";
    EXPECT_TRUE(AtRest(button));
}

TEST_F(ButtonTest, OnlyTheFirstEnabledBehaviourHearsTheButton) {
    ButtonScript& button = AddButton("play");
    LoggingDelegate& first = AddDelegate(button, "first");
    AddDelegate(button, "second");
    game.Start();
    first.SetEnabled(false);
    // Both delegates sit on the same object, so this shows only that one was found; the log below
    // tells which.
    EXPECT_EQ(button.GetDelegate()->Object().Name(), "play");
    button.Tap(at);
    button.Release(at);
    // Without this wait the next tap would fall into the release animation and be ignored.
    StepUntilRest(button);
    // The choice is made anew for each gesture: once enabled again, the first delegate takes over
    // from the second.
    first.SetEnabled(true);
    button.Tap(at);
    button.Release(at);
    EXPECT_EQ(log, (Log{"second tap", "second release", "first tap", "first release"}));
}

TEST_F(ButtonTest, DeactivatedDuringItsReleaseItRestsStoppedOnFrameZero) {
    ButtonScript& button = AddButton("play");
    AddDelegate(button, "d");
    game.Start();
    button.Tap(at);
    button.Release(at);
    // 10 steps are 4 frames at 24 a second, so the button is deactivated in the middle of its
    // release.
    game.Step(10);
    ASSERT_GT(button.Symbol()->firstFrame, 0);
    button.Object().SetActive(false);
    EXPECT_TRUE(AtRest(button));
    EXPECT_EQ(button.Symbol()->playbackTime, 0);
    button.Object().SetActive(true);
    game.Step(40);
    EXPECT_TRUE(AtRest(button));
    EXPECT_EQ(button.Symbol()->lastFrame, 0) << "it shows frame 0 again";
    EXPECT_EQ(log, (Log{"d tap", "d release"}));
}

TEST_F(ButtonTest, KeyAReleasesTheFocusedButtonWithoutATap) {
    ButtonScript& button = AddButton("play");
    AddDelegate(button, "d");
    int events = 0;
    button.onRelease.AddListener([&] { ++events; });
    game.Start();
    game.game->FocusOnButton(&button);
    EXPECT_TRUE(button.inFocus);
    EXPECT_EQ(button.Symbol()->firstFrame, ButtonScript::kFocusFrame);

    // The key goes straight to the release: the log holds no tap, yet the behaviour and the event
    // both hear it and the animation plays.
    button.OnKeyA();
    EXPECT_EQ(log, (Log{"d release"}));
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(button.ReleaseAfterFinish);
    EXPECT_TRUE(button.Symbol()->playing);
    StepUntilRest(button);
    // AtRest is not asked for, since it demands frame 0 and the button has not given up its focus.
    EXPECT_FALSE(button.ReleaseAfterFinish);
}

TEST_F(ButtonTest, TheFocusRingTurnsWithTheClockWhileFocused) {
    ButtonScript& button = AddButton("play");
    game.Start();
    const animation::InternalInstance* placedRing = nullptr;
    for (const auto& l : button.Symbol()->symbol->layers) {
        // The layer's single span is frames[0], so the instance found here is the one shown on the
        // focus frame.
        for (const auto& o : l.frames[0].objects) {
            if (o.symbol == ring) {
                placedRing = &o;
            }
        }
    }
    ASSERT_NE(placedRing, nullptr);
    game.game->FocusOnButton(&button);
    game.Step(70);
    const double time = game.host.GetScene().Time().time;
    // The ring follows the scene's clock, not the time since it got the focus, and wraps at its 30
    // frames. The 70 steps alone turn it by 70 / 60 * 24 = 28 frames.
    EXPECT_NEAR(placedRing->firstFrame, std::fmod(time * 24, 30.0), 1e-3);
    button.ResignFocus();
    EXPECT_FALSE(button.inFocus);
    EXPECT_EQ(button.Symbol()->firstFrame, 0);
    // Losing the focus leaves the ring where it was; it is not wound back to frame 0.
    const float stopped = placedRing->firstFrame;
    game.Step(5);
    EXPECT_EQ(placedRing->firstFrame, stopped);
}

TEST_F(ButtonTest, ConsoleKeysGoBackAndMoveTheFocusAlongTheChain) {
    ButtonScript& top = AddButton("top");
    ButtonScript& bottom = AddButton("bottom", 5);
    AddDelegate(top, "top");
    int backs = 0;
    top.onBack.AddListener([&] { ++backs; });
    top.nextButton = &bottom;
    bottom.prevButton = &top;
    game.Start();
    game.game->FocusOnButton(&top);
    // B and minus both mean back, and each reaches the behaviour as well as the event.
    top.OnKeyB();
    top.OnKeyMinus();
    EXPECT_EQ(log, (Log{"top back", "top back"}));
    EXPECT_EQ(backs, 2);
    top.OnCursorDown();
    EXPECT_TRUE(bottom.inFocus);
    EXPECT_FALSE(top.inFocus);
    bottom.OnLeftJoysticUp();
    EXPECT_TRUE(top.inFocus);
    // top has no prevButton, so both ways of going up must leave the focus alone.
    top.OnLeftJoysticUp();
    top.OnCursorUp();
    EXPECT_TRUE(top.inFocus) << "without a neighbour the focus stays";
    EXPECT_NE(game.game->calls.back(), "FocusOnButton none");
    top.OnKeyX();
    top.OnTriggerLeft();
    top.OnLeftJoystick(1, 0);
    EXPECT_EQ(log.size(), 2u) << "the other keys do nothing here";
}

TEST_F(ButtonTest, RumbleChoicesShowTheirFramesAndTheirFocusAsALayer) {
    auto symbol = Symbol("rumble", {Layer("select", {Span(0, 8, {Picture("square")})}),
                                    Layer("art", {Span(0, 8, {Picture("square")})})});
    auto& player = AddPlayer(*loader, symbol, "rumble", &stage->Object());
    auto& rumble = player.Object().Add<RumbleButton>();
    // The frame of this choice when it is not selected; Select shows the one after it, here 5.
    rumble.firstFrame = 4;
    game.Start();
    rumble.Select();
    EXPECT_EQ(player.firstFrame, 5);
    rumble.Deselect();
    EXPECT_EQ(player.firstFrame, 4);
    rumble.BecameFocus();
    // layers[0] is "select". The visibility is set on the symbol itself, which the test shares
    // with the player.
    EXPECT_TRUE(symbol->layers[0].visible);
    rumble.ResignFocus();
    EXPECT_FALSE(symbol->layers[0].visible);
    EXPECT_FALSE(rumble.inFocus) << "its focus is the layer, not the ring";
    rumble.Tap(at);
    rumble.Release(at);
    EXPECT_FALSE(player.playing) << "no press or release animation";
    rumble.Object().SetActive(false);
    EXPECT_FALSE(rumble.ReleaseAfterFinish);
}

TEST_F(ButtonTest, TheLoadingOverlayHoldsInputAndTheSecretsCounterWhileItShows) {
    auto symbol = Symbol("loading", {Layer("art", {Span(0, 10, {Picture("square")})})});
    auto& overlay = AddPlayer(*loader, symbol, "loading", &stage->Object());
    auto& popup = overlay.Object().Add<FullscreenLoadingPopup>();
    auto& wait = AddPlayer(*loader, ring, "wait", &overlay.Object());
    auto* counter = platform::SceneObject::Create("secrets");
    popup.anim = &wait;
    popup.secretCounter = counter;
    // Starts hidden, so that Show has to activate it.
    overlay.Object().SetActive(false);
    game.Start();

    popup.Show();
    EXPECT_TRUE(overlay.Object().ActiveSelf());
    EXPECT_FALSE(game.game->inputEnabled);
    EXPECT_FALSE(counter->ActiveSelf());
    EXPECT_TRUE(wait.playing && wait.looping);
    game.Step(30);
    // Input and the counter come back at once, while the overlay stays active until its closing
    // animation has ended and hideIfFinished is cleared.
    popup.Hide();
    EXPECT_TRUE(game.game->inputEnabled);
    EXPECT_TRUE(counter->ActiveSelf());
    EXPECT_TRUE(overlay.Object().ActiveSelf()) << "it closes with its animation";
    ASSERT_TRUE(game.host.StepUntil([&] { return !overlay.Object().ActiveSelf(); }, 60));
    EXPECT_FALSE(popup.hideIfFinished);
}

}  // namespace
}  // namespace shell::test
