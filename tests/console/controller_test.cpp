/*
 * Checks how the console controller turns keys, pad buttons and sticks into events for the focused
 * button, and what it does with the hidden sequence and a failed account check. The fixture builds
 * the app with SwitchKelvarin and focuses a button that writes each call into the app's log, so a
 * comparison covers both the events and their order. Input is scripted for a coming frame and
 * takes effect once Step runs it. Focus changes are logged too, so the log is cleared before a
 * check that should not see them.
 */
#include <gtest/gtest.h>

#include "../app/fixture.h"
#include "console/controller/switch_kelvarin.h"
#include "shell/profile/player_profile.h"

namespace console {
namespace {

using app::test::AppGame;
using app::test::Log;
using Key = platform::Key;

/// A focusable button that writes down the controller events and focus changes it hears.
class EventButton final : public shell::ButtonScript {
    KEL_COMPONENT(EventButton)
public:
    // Starts each entry, which keeps several buttons apart in the one shared log.
    std::string name;
    // Write uses this without a check, so it has to be set before the button gets focus or an
    // event; Button does so at creation.
    Log* log = nullptr;

    void BecameFocus() override { Write("focus"); }
    void ResignFocus() override { Write("resign"); }
    void OnKeyA() override { Write("A"); }
    void OnKeyB() override { Write("B"); }
    void OnKeyX() override { Write("X"); }
    void OnKeyY() override { Write("Y"); }
    void OnKeyPlus() override { Write("Plus"); }
    void OnKeyMinus() override { Write("Minus"); }
    void OnCursorUp() override { Write("CursorUp"); }
    void OnCursorDown() override { Write("CursorDown"); }
    void OnCursorLeft() override { Write("CursorLeft"); }
    void OnCursorRight() override { Write("CursorRight"); }
    void OnLeftJoysticUp() override { Write("LeftUp"); }
    void OnLeftJoysticDown() override { Write("LeftDown"); }
    void OnLeftJoysticLeft() override { Write("LeftLeft"); }
    void OnLeftJoysticRight() override { Write("LeftRight"); }
    void OnRightJoysticUp() override { Write("RightUp"); }
    void OnRightJoysticDown() override { Write("RightDown"); }
    void OnRightJoysticLeft() override { Write("RightLeft"); }
    void OnRightJoysticRight() override { Write("RightRight"); }
    void OnTriggerLeft() override { Write("TriggerLeft"); }
    void OnTriggerRight() override { Write("TriggerRight"); }
    void OnLeftJoystick(float x, float y) override {
        // Positions are written in tenths, cut towards zero: 0.9 becomes 9, and 0.05 would become
        // 0.
        Write("left stick " + std::to_string(int(x * 10)) + "," + std::to_string(int(y * 10)));
    }
    void OnRightJoystick(float x, float y) override {
        Write("right stick " + std::to_string(int(x * 10)) + "," + std::to_string(int(y * 10)));
    }

private:
    void Write(const std::string& what) { log->push_back(name + " " + what); }
};

class ControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.Build<SwitchKelvarin>();
        // The cast is unchecked and holds because the line above built the game with this very
        // class.
        console = static_cast<SwitchKelvarin*>(app.game);
        app.Start();
        focused = &Button("b");
        console->FocusOnButton(focused);
        // Comes last, to drop what start-up and the first focus change wrote.
        app.log.clear();
    }
    EventButton& Button(const std::string& name) {
        auto& b = platform::SceneObject::Create(name)->Add<EventButton>();
        b.name = name;
        b.log = &app.log;
        return b;
    }
    /// Presses the keys together (held from this frame to the next) and returns what they gave.
    Log Press(const std::vector<Key>& held, const std::vector<Key>& pressed) {
        app.log.clear();
        // The frame is taken once: held keys go down in it and the others follow one frame later,
        // when the modifiers already count as down.
        const int64_t at = app.Next();
        for (Key k : held) {
            app.host.input.KeyDownAt(at, k);
        }
        for (Key k : pressed) {
            app.host.input.Key(at + 1, k);
        }
        // Covers the frame of the held keys and that of the pressed ones. The release afterwards
        // gets a step of its own, so the next call begins with no key down, and an event fired on
        // release would still be in the returned log.
        app.Step(3);
        for (Key k : held) {
            app.host.input.KeyUpAt(app.Next(), k);
        }
        app.Step(1);
        return app.log;
    }

    AppGame app;
    SwitchKelvarin* console = nullptr;
    EventButton* focused = nullptr;
};

// Several keys pressed in one frame each give their event. With both Alt keys held, the left one
// wins and a single LeftUp arrives. Return and A are separate keys for the same event, so together
// they give it twice.
TEST_F(ControllerTest, TheKeyboardEmulationGivesTheTwentyEvents) {
    const struct {
        std::vector<Key> held;
        std::vector<Key> pressed;
        Log events;
    } cases[] = {
        {{},
         {Key::Up, Key::Down, Key::Left, Key::Right},
         {"b CursorUp", "b CursorDown", "b CursorLeft", "b CursorRight"}},
        {{Key::LeftAlt},
         {Key::Up, Key::Down, Key::Left, Key::Right},
         {"b LeftUp", "b LeftDown", "b LeftLeft", "b LeftRight"}},
        {{Key::LeftCommand}, {Key::Up}, {"b LeftUp"}},
        {{Key::RightAlt},
         {Key::Up, Key::Down, Key::Left, Key::Right},
         {"b RightUp", "b RightDown", "b RightLeft", "b RightRight"}},
        {{Key::RightCommand}, {Key::Left}, {"b RightLeft"}},
        {{Key::LeftAlt, Key::RightAlt}, {Key::Up}, {"b LeftUp"}},
        {{}, {Key::B, Key::X, Key::Y}, {"b B", "b X", "b Y"}},
        {{}, {Key::Space, Key::Escape}, {"b Plus", "b Minus"}},
        {{}, {Key::Return, Key::A}, {"b A", "b A"}},
        // The shift keys are triggers; held as modifiers elsewhere they fire once, as they go down.
        {{}, {Key::LeftShift, Key::RightShift}, {"b TriggerLeft", "b TriggerRight"}},
    };
    for (const auto& c : cases) {
        // The first expected event labels a failure, so each case needs at least one.
        EXPECT_EQ(Press(c.held, c.pressed), c.events) << c.events.front();
    }
}

TEST_F(ControllerTest, KeysArriveWithTheInputFlagClearAndEscapeNeverLeavesTheGame) {
    console->DisableInput();
    // Escape is scripted first but A is logged first: within a frame the order is the
    // controller's, not that of the presses.
    EXPECT_EQ(Press({}, {Key::Escape, Key::A}), (Log{"b A", "b Minus"}));
    EXPECT_EQ(app.host.phone.movedToBackground, 0);
    EXPECT_TRUE(console->IsSwitchVersion());
}

TEST_F(ControllerTest, AnEventCountsAsAPressOnlyInItsFrame) {
    app.host.input.Key(app.Next(), Key::X);
    app.Step(1);
    EXPECT_TRUE(console->IsAnyButtonPressed());
    // This frame brings no new event, so the press seen in the one before must be forgotten.
    app.Step(1);
    EXPECT_FALSE(console->IsAnyButtonPressed());
}

TEST_F(ControllerTest, FocusingAButtonClearsEveryMarkOnItsRingAndEventsFollowTheFocus) {
    EventButton& one = Button("one");
    EventButton& two = Button("two");
    EventButton& three = Button("three");
    one.nextButton = &two;
    two.nextButton = &three;
    // Closes the ring two, three, one. Focusing two first takes the mark from b, which is outside
    // the ring, then follows nextButton through three and one, and marks two last.
    three.nextButton = &one;
    console->FocusOnButton(&two);
    EXPECT_EQ(app.log, (Log{"b resign", "three resign", "one resign", "two focus"}));

    app.log.clear();
    // Focusing nothing takes the mark from the holder alone; the ring is not walked this time.
    console->FocusOnButton(nullptr);
    EXPECT_EQ(app.log, (Log{"two resign"}));
    EXPECT_EQ(Press({}, {Key::A}), Log{}) << "no button holds the focus";
    EXPECT_EQ(console->buttonInFocus.Get(), nullptr);
}

TEST_F(ControllerTest, TheHiddenSequenceGrantsSecretsOnceAndAnyWrongEventStartsItOver) {
    const int before = app.profile->GetNumberOfStars();
    // Turns each character of the sequence back into an event by trying them all. The break makes
    // sure that one character delivers one event.
    auto enter = [&](int upTo) {
        for (int i = 0; i < upTo; ++i) {
            for (int e = 0; e < int(SwitchKelvarin::Event::Count); ++e) {
                auto event = SwitchKelvarin::Event(e);
                if (SwitchKelvarin::CharacterOf(event) == console->cheatSequence[i]) {
                    console->Deliver(event);
                    break;
                }
            }
        }
    };
    enter(10);
    // Ten characters were right, so the position stood at 10 before this wrong event set it to 0.
    // The full sequence then has to be entered from its start.
    console->OnKeyPlus();  // not the eleventh character
    EXPECT_EQ(console->cheatSequencePosition, 0);
    enter(SwitchKelvarin::kCheatLength);
    EXPECT_EQ(app.profile->GetNumberOfStars(), before + SwitchKelvarin::kCheatReward);
    // Back at 0 after the reward as well, which is why entering the sequence again below grants a
    // second one.
    EXPECT_EQ(console->cheatSequencePosition, 0);
    console->FocusOnButton(nullptr);
    enter(SwitchKelvarin::kCheatLength);
    EXPECT_EQ(app.profile->GetNumberOfStars(), before + 2 * SwitchKelvarin::kCheatReward)
        << "without a focused button too";
}

TEST_F(ControllerTest, TheHiddenSequenceSettingTakesOnlySixteenControllerCharacters) {
    const auto before = console->cheatSequence;
    EXPECT_FALSE(console->SetCheatSequence("UDUD")) << "too short";
    // This text has the full sixteen characters, so only the Z can be the reason for the refusal.
    // A refused text must leave the current sequence as it was.
    EXPECT_FALSE(console->SetCheatSequence("UDUDLLRR[]ab[]xZ")) << "Z is no controller event";
    EXPECT_EQ(console->cheatSequence, before);
    ASSERT_TRUE(console->SetCheatSequence("aaaaaaaaaaaaaaab"));
    const int stars = app.profile->GetNumberOfStars();
    // Fifteen times A matches the fifteen leading letters, and the B after the loop completes the
    // sequence.
    for (int i = 0; i < SwitchKelvarin::kCheatLength - 1; ++i) {
        console->Deliver(SwitchKelvarin::Event::A);
    }
    console->Deliver(SwitchKelvarin::Event::B);
    EXPECT_EQ(app.profile->GetNumberOfStars(), stars + SwitchKelvarin::kCheatReward);
}

TEST_F(ControllerTest, AGameControllerCallsTheSameEvents) {
    app.log.clear();
    app.host.input.Key(app.Next(), Key::PadA);
    app.host.input.Key(app.Next(), Key::PadMinus);
    app.host.input.Key(app.Next(), Key::PadShoulderRight);
    app.host.input.Key(app.Next(), Key::PadLeft);
    app.Step(3);
    // The shoulder button was scripted before the left key but is logged after it, again in the
    // controller's own order.
    EXPECT_EQ(app.log, (Log{"b A", "b Minus", "b CursorLeft", "b TriggerRight"}));

    app.log.clear();
    app.host.input.SetAxis(platform::Axis::LeftX, 0.9f);
    // Three frames with the stick at 0.9 give three position entries but one LeftRight. Letting go
    // adds a position of 0,0 and no further direction event.
    app.Step(3);
    app.host.input.SetAxis(platform::Axis::LeftX, 0.0f);
    app.Step(1);
    EXPECT_EQ(app.log, (Log{"b LeftRight", "b left stick 9,0", "b left stick 9,0", "b left stick 9,0",
                            "b left stick 0,0"}))
        << "a push is one event; the position follows the stick";
}

TEST_F(ControllerTest, AFailedAccountCheckLeadsBackToTheMainMenu) {
    app.host.consoleAccount.succeed = false;
    console->ShowCloudLevels();
    EXPECT_EQ(app.log, (Log{"menu plain"}));
    EXPECT_EQ(app.host.consoleAccount.errorsShown, 1);
    app.log.clear();
    // The same controller is used again, so this also shows that an earlier failure does not block
    // a later visit.
    app.host.consoleAccount.succeed = true;
    console->ShowCloudRecent();
    EXPECT_TRUE(app.Active(app.game->editorLevels));
}

}  // namespace
}  // namespace console
