/*
 * Feeds scripted touches and keys to the controller and checks which button hears the tap,
 * touches, cancel and release, and in what order. Tests queue input for app.Next(), step past it
 * and compare the log. The buttons left and next meet at x 31, while right stands apart from 39 to
 * 41. The scroller cannot be hit and takes part as left's parentInput or as the back button.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace app::test {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Build();
        left = &app.AddButton("left", {30, 50});
        right = &app.AddButton("right", {40, 50});
        next = &app.AddButton("next", {32, 50});  // touches left's edge
        scroller = &app.AddScroller("scroller");
        app.Start();
    }
    void Drag(glm::vec2 from, glm::vec2 to, int frames) {
        app.host.input.Drag(app.Next(), app.Pixel(from), app.Pixel(to), frames);
        // The extra frames let the release arrive after the last move.
        app.Step(frames + 3);
    }
    /// The log without the touches, which come once a frame.
    Log Events() const {
        Log events;
        for (const auto& line : app.log) {
            // The leading space ties the match to the gesture word that follows the button's name.
            if (line.find(" touch") == std::string::npos) {
                events.push_back(line);
            }
        }
        return events;
    }
    int Count(const std::string& line) const { return int(std::count(app.log.begin(), app.log.end(), line)); }

    AppGame app;
    RecordingButton* left = nullptr;
    RecordingButton* right = nullptr;
    RecordingButton* next = nullptr;
    RecordingButton* scroller = nullptr;
};

TEST_F(InputTest, ATapReachesTheButtonUnderThePoint) {
    app.host.input.Tap(app.Next(), app.Pixel({40.5f, 49.5f}));
    app.Step(3);
    EXPECT_EQ(app.log, (Log{"right tap", "right release"}));
}

TEST_F(InputTest, ADragOntoAnotherButtonCancelsAndHandsOverToTheParentInput) {
    left->parentInput = scroller;
    // Left ends at x 31, after 1 of the 2.5 units, which leaves several frames of touches for the
    // scroller.
    Drag({30, 50}, {32.5f, 50}, 10);
    EXPECT_EQ(Events(), (Log{"left tap", "left cancel", "scroller tap", "scroller release"}));
    EXPECT_GT(Count("scroller touch"), 2) << "the parent keeps the gesture over the other button";
    EXPECT_EQ(Count("next tap"), 0);
}

TEST_F(InputTest, WithoutAParentInputTheGestureEndsWhereTheFingerLeaves) {
    Drag({30, 50}, {32.5f, 50}, 10);
    EXPECT_EQ(Events(), (Log{"left tap", "left cancel"})) << "onto another button";

    app.log.clear();
    Drag({40, 50}, {40, 80}, 10);
    EXPECT_EQ(Events(), (Log{"right tap", "right cancel"}))
        << "off every button: no release after the cancel";
}

TEST_F(InputTest, AButtonThatGivesTheGestureUpIsCancelledInTheSameFrameForItsScroller) {
    left->parentInput = scroller;
    left->dragThreshold = 0.5f;
    // The path from 29.5 to 30.5 stays inside left, which covers 29 to 31, so the cancel comes
    // from the threshold and not from leaving the button.
    Drag({29.5f, 50}, {30.5f, 50}, 4);
    ASSERT_GE(app.log.size(), 4u);
    EXPECT_EQ(app.log[0], "left tap");
    // The touch that went beyond the threshold, its cancel and the scroller's tap: one frame.
    const auto cancel = std::find(app.log.begin(), app.log.end(), "left cancel");
    ASSERT_NE(cancel, app.log.end());
    EXPECT_EQ(*(cancel - 1), "left touch");
    EXPECT_EQ(*(cancel + 1), "scroller tap");
    EXPECT_EQ(app.log.back(), "scroller release");
}

TEST_F(InputTest, ADroppedTapLeavesNoOwner) {
    app.tutorial->disabled.insert(left);
    Drag({30, 50}, {30.5f, 50}, 4);
    // The message is evaluated just when the check fails, so front() is not called on an empty
    // log.
    EXPECT_TRUE(app.log.empty()) << app.log.front();
    EXPECT_EQ(app.game->lastHandledButton.Get(), nullptr);

    // Without an editor tutorial in the scene no tap reaches any button.
    app.tutorial->Object().Destroy();
    // Lets the destruction take effect before the next gesture.
    app.Step();
    Drag({40, 50}, {40.5f, 50}, 4);
    EXPECT_TRUE(app.log.empty()) << app.log.front();
}

TEST_F(InputTest, InputOffReadsNothingAndTheMouseIsReadAfreshWhenItComesBack) {
    app.game->SetBackButton(scroller);
    app.game->DisableInput();
    // Pressed with no release, so the finger is still down when input comes back.
    app.host.input.Press(app.Next(), app.Pixel({30, 50}));
    app.host.input.Key(app.Next(), platform::Key::Escape);
    app.Step(3);
    EXPECT_TRUE(app.log.empty()) << app.log.front();
    EXPECT_EQ(app.host.phone.movedToBackground, 0);

    // The button was held down all along: with input back, the next frame begins the gesture.
    app.game->EnableInput();
    app.Step();
    // The full log is compared: the Escape from the time without input is not made up for, or the
    // scroller would show here.
    EXPECT_EQ(app.log, (Log{"left tap"}));
}

TEST_F(InputTest, TheBackKeyPressesTheRegisteredButtonPastTheTutorialsGate) {
    app.tutorial->disabled.insert(scroller);
    app.game->SetBackButton(scroller);
    app.host.input.Key(app.Next(), platform::Key::Escape);
    app.Step(2);
    EXPECT_EQ(app.log, (Log{"scroller tap", "scroller release"}));
    EXPECT_EQ(app.host.phone.movedToBackground, 0);

    app.log.clear();
    // With no button registered, the same key sends the app to the background instead.
    app.game->SetBackButton(nullptr);
    app.host.input.Key(app.Next(), platform::Key::Escape);
    app.Step(2);
    EXPECT_TRUE(app.log.empty());
    EXPECT_EQ(app.host.phone.movedToBackground, 1);
}

}  // namespace
}  // namespace app::test
