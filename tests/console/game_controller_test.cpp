/*
 * Checks that a game controller plugged in during play reaches the focused button of the console
 * game. SDL's virtual joystick is set to a state, Frame turns that state into SDL events, passes
 * them to the desktop input and steps the game, and the focused Listener records the calls it
 * gets. The test then compares the whole record, so both missing and extra calls fail it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "../app/fixture.h"
#include "console/controller/switch_kelvarin.h"
#include "host/desktop/sdl_input.h"

namespace console {
namespace {

/// A focused button that writes down what it hears.
class Listener final : public shell::ButtonScript {
    KEL_COMPONENT(Listener)
public:
    std::vector<std::string> heard;
    void OnKeyA() override { heard.emplace_back("A"); }
    void OnKeyMinus() override { heard.emplace_back("Minus"); }
    void OnCursorDown() override { heard.emplace_back("CursorDown"); }
    void OnTriggerRight() override { heard.emplace_back("TriggerRight"); }
    void OnLeftJoysticLeft() override { heard.emplace_back("LeftLeft"); }
    void OnRightJoystick(float x, float y) override {
        // A stick at rest is not recorded. Values are scaled by ten and cut to whole numbers, with
        // y negated: half way down arrives as -0.5 and is written as 5.
        if (x != 0 || y != 0) {
            heard.push_back("right stick " + std::to_string(int(x * 10)) + "," +
                            std::to_string(int(-y * 10)));
        }
    }
};

/// The console game on the desktop's input, with SDL's own virtual game controller plugged in
/// while it runs.
class GameControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before SDL starts, so that joystick events arrive although the test has no focused
        // window.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (SDL_Init(SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
            GTEST_SKIP() << "no game controller subsystem: " << SDL_GetError();
        }
        app.Build<SwitchKelvarin>();
        // The input has to be replaced before Start, so the game runs on it from its first frame.
        app.host.GetServices().input = &input;
        app.Start();
        listener = &platform::SceneObject::Create("listener")->Add<Listener>();
        static_cast<SwitchKelvarin*>(app.game)->FocusOnButton(listener);
    }
    void TearDown() override {
        input.CloseControllers();
        // The device is still -1 when the setup was skipped or attaching failed, and then there is
        // nothing to detach.
        if (device >= 0) {
            SDL_JoystickDetachVirtual(device);
        }
        SDL_Quit();
    }
    /// One frame: SDL's events into the input, then the game's frame.
    void Frame() {
        SDL_JoystickUpdate();
        input.BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            input.Handle(e, glm::vec2(0), false);
        }
        app.Step(1);
    }
    void Press(SDL_GameControllerButton button) {
        // Press and release get a frame each; within one frame the game could miss the press.
        SDL_JoystickSetVirtualButton(joystick, button, SDL_PRESSED);
        Frame();
        SDL_JoystickSetVirtualButton(joystick, button, SDL_RELEASED);
        Frame();
    }

    app::test::AppGame app;
    host::SdlInput input;
    Listener* listener = nullptr;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(GameControllerTest, AControllerPluggedInWhileTheGameRunsDrivesTheFocusedButton) {
    Frame();
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    Frame();  // the controller arrives
    Press(SDL_CONTROLLER_BUTTON_A);
    Press(SDL_CONTROLLER_BUTTON_BACK);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32000);
    // The stick is held for two frames, yet "LeftLeft" is expected once: holding it does not
    // repeat the call so soon.
    Frame();
    Frame();
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTY, 16384);
    Frame();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"A", "Minus", "CursorDown", "TriggerRight",
                                                         "LeftLeft", "right stick 0,5"}));
}

}  // namespace
}  // namespace console
