#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/kelvarin.h"
#include "console/lists/level_tabs.h"
#include "platform/device/input.h"
#include "shell/buttons/button_script.h"

namespace console {

/// The console edition's main controller. One button holds the controller focus and hears every
/// controller event; the keyboard and a real game controller both turn into those events. It
/// also watches the events for the hidden sequence that grants secrets, and puts the online
/// levels behind the console account check.
class SwitchKelvarin : public app::Kelvarin {
    KEL_COMPONENT(SwitchKelvarin)
public:
    /// The length of the hidden input sequence and the secrets it grants.
    static constexpr int kCheatLength = 16;
    static constexpr int kCheatReward = 100;
    /// A stick counts as pushed past this, and as back at rest below `kStickRest` (of 1).
    static constexpr float kStickPushed = 0.6f;
    static constexpr float kStickRest = 0.3f;

    /// The twenty controller events, each with the character it adds to the hidden sequence.
    enum class Event {
        A,
        B,
        X,
        Y,
        Plus,
        Minus,
        CursorUp,
        CursorDown,
        CursorLeft,
        CursorRight,
        LeftUp,
        LeftDown,
        LeftLeft,
        LeftRight,
        RightUp,
        RightDown,
        RightLeft,
        RightRight,
        TriggerLeft,
        TriggerRight,
        Count
    };
    static char CharacterOf(Event event);

    /// Some controller event arrived in this frame.
    bool anyButtonPressed = false;
    /// The hidden input sequence (a setting), in the characters of `CharacterOf`.
    std::array<char, kCheatLength> cheatSequence{'U', 'D', 'U', 'D', 'L', 'L', 'R', 'R',
                                                 '[', ']', 'a', 'b', '[', ']', 'x', 'y'};
    int cheatSequencePosition = 0;
    /// Takes the hidden sequence from a setting: `kCheatLength` characters, each one that
    /// `CharacterOf` gives. Anything else keeps the sequence as it is and answers false.
    bool SetCheatSequence(std::string_view sequence);
    platform::Handle<ButtonScript> buttonInFocus;
    /// Stored and never read: the console has no rumble motor here.
    float amplitude = 0;

    /// The published controller as the console's; none when the phone's runs.
    static SwitchKelvarin* SharedInstance();

    bool IsAnyButtonPressed() const override { return anyButtonPressed; }
    bool IsSwitchVersion() const override { return true; }
    void FocusOnButton(ButtonScript* button) override;

    void ShowMainMenu(bool showFade) override;
    /// The level lists screen on its own-levels tab.
    void ShowEditorLevels() override;
    /// Every way into the editor ends here; the editor's controller takes the focus.
    void ShowEditor(const std::string& filename, bool goBack) override;
    using Kelvarin::ShowEditor;
    void ShowCloudLevels() override { ShowCloudTop10(); }
    void ShowPlayfield(bool showFade) override;
    /// The first start's language page takes the focus, on the language chosen so far.
    void ShowLanguageSelection() override;
    bool ShowCampaignLevel(int chapter, int level) override;
    void Retry() override;
    void UpdateFrame() override;

    /// Delivers one controller event to the focused button and the hidden sequence.
    void Deliver(Event event);
    void OnKeyA() { Deliver(Event::A); }
    void OnKeyB() { Deliver(Event::B); }
    void OnKeyX() { Deliver(Event::X); }
    void OnKeyY() { Deliver(Event::Y); }
    void OnKeyPlus() { Deliver(Event::Plus); }
    void OnKeyMinus() { Deliver(Event::Minus); }
    void OnCursorUp() { Deliver(Event::CursorUp); }
    void OnCursorDown() { Deliver(Event::CursorDown); }
    void OnCursorLeft() { Deliver(Event::CursorLeft); }
    void OnCursorRight() { Deliver(Event::CursorRight); }
    void OnLeftJoysticUp() { Deliver(Event::LeftUp); }
    void OnLeftJoysticDown() { Deliver(Event::LeftDown); }
    void OnLeftJoysticLeft() { Deliver(Event::LeftLeft); }
    void OnLeftJoysticRight() { Deliver(Event::LeftRight); }
    void OnRightJoysticUp() { Deliver(Event::RightUp); }
    void OnRightJoysticDown() { Deliver(Event::RightDown); }
    void OnRightJoysticLeft() { Deliver(Event::RightLeft); }
    void OnRightJoysticRight() { Deliver(Event::RightRight); }
    void OnTriggerLeft() { Deliver(Event::TriggerLeft); }
    void OnTriggerRight() { Deliver(Event::TriggerRight); }
    /// Analog stick positions (-1 to 1, up positive), to the focused button only.
    void OnLeftJoystick(float x, float y);
    void OnRightJoystick(float x, float y);

    void ButtonPressed() { anyButtonPressed = true; }
    /// The keyboard emulation: arrows (with Alt or Command for the sticks), Return and the letter
    /// keys, Space for plus, Escape for minus, the shift keys for the triggers.
    void UpdateKeyboardInput();
    /// A real game controller: its buttons, its sticks pushed in a direction, and its sticks'
    /// positions.
    void UpdateGamePadInput();
    void SetVibrationAmplitude(float value) { amplitude = value; }
    void CheckCheatSequence(char character);

    /// The level lists' online tabs; each first runs the account check and goes back to the
    /// main menu when it fails.
    void ShowCloudTop10();
    void ShowCloudRecent();
    /// The console's network-service account check, with the platform's error display.
    bool EnsureNSA();

private:
    enum class Push { None, Up, Down, Left, Right };
    /// The direction a stick is pushed in, with some slack so that a stick held near the
    /// threshold does not flicker.
    static Push PushOf(float x, float y, Push before);
    void ShowLevelTab(LevelTab tab);
    ButtonScript* PlayControl() const;

    Push leftPush_ = Push::None;
    Push rightPush_ = Push::None;
    glm::vec2 leftStick_{0}, rightStick_{0};
};

}  // namespace console
