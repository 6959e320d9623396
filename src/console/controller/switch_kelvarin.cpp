/*
 * Turns keyboard keys, controller buttons and stick pushes into one set of events for whichever
 * button holds the focus. UpdateFrame polls the devices; each event goes through Deliver, which
 * calls the focused button's handler from kHandlers and then feeds the event's character to the
 * cheat sequence. Raw stick positions take a separate path to the analog handlers and skip
 * Deliver. Methods that open the menu, the playfield or the editor run the common game's step
 * first and then place the focus. The online level lists are shown only once EnsureNSA has found
 * an account.
 */
#include "console/controller/switch_kelvarin.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "console/editor/editor_control.h"
#include "console/editor/switch_editor.h"
#include "console/menus/switch_main_menu.h"
#include "console/play/play_control.h"
#include "menus/level_select/level_select_screen.h"
#include "platform/device/log.h"
#include "platform/device/phone.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "shell/profile/player_profile.h"

namespace console {

namespace {

using Key = platform::Key;
using Event = SwitchKelvarin::Event;
using ButtonScript = shell::ButtonScript;
using Handler = void (ButtonScript::*)();

/// The focused button's operation of each event.
constexpr Handler kHandlers[] = {
    &ButtonScript::OnKeyA,
    &ButtonScript::OnKeyB,
    &ButtonScript::OnKeyX,
    &ButtonScript::OnKeyY,
    &ButtonScript::OnKeyPlus,
    &ButtonScript::OnKeyMinus,
    &ButtonScript::OnCursorUp,
    &ButtonScript::OnCursorDown,
    &ButtonScript::OnCursorLeft,
    &ButtonScript::OnCursorRight,
    &ButtonScript::OnLeftJoysticUp,
    &ButtonScript::OnLeftJoysticDown,
    &ButtonScript::OnLeftJoysticLeft,
    &ButtonScript::OnLeftJoysticRight,
    &ButtonScript::OnRightJoysticUp,
    &ButtonScript::OnRightJoysticDown,
    &ButtonScript::OnRightJoysticLeft,
    &ButtonScript::OnRightJoysticRight,
    &ButtonScript::OnTriggerLeft,
    &ButtonScript::OnTriggerRight,
};
// The table is indexed by the event's number. This check catches a missing entry but not a wrong
// order, so a new event needs its handler at the matching place.
static_assert(std::size(kHandlers) == size_t(Event::Count));

/// The characters of the hidden sequence, by event.
constexpr char kCharacters[] = {'a', 'b', 'x', 'y', '+', '-', 'U', 'D', 'L', 'R',
                                'u', 'd', 'l', 'r', '8', '2', '4', '6', '[', ']'};
// The same rule holds here: each character must stand at its event's number.
static_assert(std::size(kCharacters) == size_t(Event::Count));

/// The keys of the emulation besides the arrows, in the order they are tested.
constexpr std::pair<Key, Event> kKeys[] = {
    {Key::Return, Event::A},
    {Key::A, Event::A},
    {Key::B, Event::B},
    {Key::X, Event::X},
    {Key::Y, Event::Y},
    {Key::Space, Event::Plus},
    {Key::Escape, Event::Minus},
    {Key::LeftShift, Event::TriggerLeft},
    {Key::RightShift, Event::TriggerRight},
};

/// A game controller's buttons.
constexpr std::pair<Key, Event> kPadKeys[] = {
    {Key::PadA, Event::A},
    {Key::PadB, Event::B},
    {Key::PadX, Event::X},
    {Key::PadY, Event::Y},
    {Key::PadPlus, Event::Plus},
    {Key::PadMinus, Event::Minus},
    {Key::PadUp, Event::CursorUp},
    {Key::PadDown, Event::CursorDown},
    {Key::PadLeft, Event::CursorLeft},
    {Key::PadRight, Event::CursorRight},
    {Key::PadShoulderLeft, Event::TriggerLeft},
    {Key::PadTriggerLeft, Event::TriggerLeft},
    {Key::PadShoulderRight, Event::TriggerRight},
    {Key::PadTriggerRight, Event::TriggerRight},
};

/// The first event of a stick's four directions (up, down, left, right follow in that order).
constexpr Event kLeftStickUp = Event::LeftUp;
constexpr Event kRightStickUp = Event::RightUp;

/// Any stick position off its centre by more than this is passed on.
constexpr float kStickMoved = 0.01f;

}  // namespace

char SwitchKelvarin::CharacterOf(Event event) {
    return kCharacters[size_t(event)];
}

// Takes a sequence only if it has exactly the stored length and uses characters of kCharacters;
// otherwise the old one stays as it was and the result is false. The position restarts, so
// progress on the old sequence does not count towards the new one.
bool SwitchKelvarin::SetCheatSequence(std::string_view sequence) {
    const std::string_view known(kCharacters, std::size(kCharacters));
    if (sequence.size() != cheatSequence.size() ||
        sequence.find_first_not_of(known) != std::string_view::npos) {
        return false;
    }
    std::copy(sequence.begin(), sequence.end(), cheatSequence.begin());
    cheatSequencePosition = 0;
    return true;
}

// Null when there is no game or when the running one is not of this class.
SwitchKelvarin* SwitchKelvarin::SharedInstance() {
    return dynamic_cast<SwitchKelvarin*>(shell::Game::Shared());
}

// The old button resigns before the new one is told, so the two marks do not overlap, and
// refocusing the same button resigns and marks it again. With null no button holds the focus, and
// events then reach only the cheat sequence.
void SwitchKelvarin::FocusOnButton(ButtonScript* button) {
    if (ButtonScript* old = buttonInFocus.Get()) {
        old->ResignFocus();
    }
    // Entering a chain clears every stale mark on it; the walk ends at the chain's end or when it
    // is back at the button.
    if (button != nullptr) {
        for (ButtonScript* b = button->nextButton.Get(); b != nullptr && b != button;
             b = b->nextButton.Get()) {
            b->ResignFocus();
        }
    }
    // Stored before BecameFocus runs, so if that handler moves the focus again, its choice is not
    // overwritten here.
    buttonInFocus = button;
    if (button != nullptr) {
        button->BecameFocus();
    }
}

shell::ButtonScript* SwitchKelvarin::PlayControl() const {
    return On<SwitchPlayfieldControlScript>(playfield);
}

void SwitchKelvarin::ShowMainMenu(bool showFade) {
    Kelvarin::ShowMainMenu(showFade);
    if (auto* menu = On<SwitchMainMenu>(mainMenu)) {
        FocusOnButton(menu->playButton.Get());
    }
}

void SwitchKelvarin::ShowLanguageSelection() {
    Kelvarin::ShowLanguageSelection();
    auto* menu = On<SwitchMainMenu>(mainMenu);
    auto* options = menu != nullptr ? menu->optionsMenu.Get() : nullptr;
    auto* page = options != nullptr
                     ? dynamic_cast<SwitchOptionsLanguageMenu*>(options->optionsLanguageSelect.Get())
                     : nullptr;
    if (page != nullptr) {
        page->MarkLanguage();
    }
}

void SwitchKelvarin::ShowPlayfield(bool showFade) {
    Kelvarin::ShowPlayfield(showFade);
    FocusOnButton(PlayControl());
}

bool SwitchKelvarin::ShowCampaignLevel(int chapter, int level) {
    const bool loaded = Kelvarin::ShowCampaignLevel(chapter, level);
    // When the level does not load, the focus is not moved here, and the caller learns of it from
    // the result.
    if (loaded) {
        FocusOnButton(PlayControl());
    }
    return loaded;
}

void SwitchKelvarin::Retry() {
    Kelvarin::Retry();
    FocusOnButton(PlayControl());
}

void SwitchKelvarin::UpdateFrame() {
    // Unlike the phone's step there is no back key: Escape is the controller's minus key.
    anyButtonPressed = false;
    // The flag is cleared before any device is read, because Deliver sets it again for each event
    // of this frame.
    UpdateTouchInput();
    UpdateKeyboardInput();
    UpdateGamePadInput();
}

// The handler runs before the cheat check. It may move the focus, but the event is not repeated
// for the newly focused button.
void SwitchKelvarin::Deliver(Event event) {
    anyButtonPressed = true;
    if (ButtonScript* focused = buttonInFocus.Get()) {
        (focused->*kHandlers[size_t(event)])();
    }
    CheckCheatSequence(CharacterOf(event));
}

void SwitchKelvarin::OnLeftJoystick(float x, float y) {
    if (ButtonScript* focused = buttonInFocus.Get()) {
        focused->OnLeftJoystick(x, y);
    }
}

void SwitchKelvarin::OnRightJoystick(float x, float y) {
    if (ButtonScript* focused = buttonInFocus.Get()) {
        focused->OnRightJoystick(x, y);
    }
}

void SwitchKelvarin::UpdateKeyboardInput() {
    const platform::Input* input = GetScene().GetServices().input;
    if (input == nullptr) {
        return;
    }
    // The input flag is not consulted: events keep coming during fades, popups and tutorials.
    Event up = Event::CursorUp;
    // Command or Alt turns the arrows into stick pushes, the left keys for the left stick and the
    // right keys for the right one. If both sides are held, the left stick wins.
    if (input->KeyHeld(Key::LeftCommand) || input->KeyHeld(Key::LeftAlt)) {
        up = kLeftStickUp;
    } else if (input->KeyHeld(Key::RightCommand) || input->KeyHeld(Key::RightAlt)) {
        up = kRightStickUp;
    }
    const Key arrows[] = {Key::Up, Key::Down, Key::Left, Key::Right};
    for (int d = 0; d < 4; ++d) {
        if (input->KeyDown(arrows[d])) {
            // Relies on the events of each group standing in the order up, down, left, right. With
            // right Alt held, the left arrow has d = 2 and gives RightUp + 2, the right stick's
            // left push.
            Deliver(Event(int(up) + d));
        }
    }
    for (const auto& [key, event] : kKeys) {
        if (input->KeyDown(key)) {
            Deliver(event);
        }
    }
}

// Uses two thresholds so that a stick trembling near one of them does not send a stream of events.
// A new push must reach kStickPushed, and it ends only below kStickRest. In between, the earlier
// direction is kept even if the stick leans another way.
SwitchKelvarin::Push SwitchKelvarin::PushOf(float x, float y, Push before) {
    const float along = std::max(std::abs(x), std::abs(y));
    if (along < kStickRest || (before == Push::None && along < kStickPushed)) {
        return Push::None;
    }
    if (before != Push::None && along < kStickPushed) {
        return before;
    }
    // At full push the direction is chosen afresh by the larger axis, so rolling the stick from up
    // to right changes the push without passing the centre. Equal axes count as vertical: (0.8,
    // 0.8) is up.
    if (std::abs(x) > std::abs(y)) {
        return x > 0 ? Push::Right : Push::Left;
    }
    return y > 0 ? Push::Up : Push::Down;
}

void SwitchKelvarin::UpdateGamePadInput() {
    const platform::Input* input = GetScene().GetServices().input;
    if (input == nullptr) {
        return;
    }
    for (const auto& [key, event] : kPadKeys) {
        if (input->KeyDown(key)) {
            Deliver(event);
        }
    }
    auto stick = [&](platform::Axis ax, platform::Axis ay, Push& push, glm::vec2& last, Event firstEvent,
                     void (SwitchKelvarin::*analog)(float, float)) {
        const glm::vec2 at(input->AxisValue(ax), input->AxisValue(ay));
        const Push now = PushOf(at.x, at.y, push);
        // An event is sent only when the direction changes, so a held stick does not repeat it,
        // and coming back to rest sends none.
        if (now != push && now != Push::None) {
            // Push and Event must list the four directions in the same order: a push two places
            // after Push::Up gives the event two places after firstEvent.
            Deliver(Event(int(firstEvent) + int(now) - int(Push::Up)));
        }
        push = now;
        // The position goes on while the stick is off centre, and once more when it comes back.
        const bool off = std::abs(at.x) > kStickMoved || std::abs(at.y) > kStickMoved;
        if (off || at != last) {
            (this->*analog)(at.x, at.y);
        }
        // Remembering the position lets the next frame see the return to the centre as a change,
        // pass it on once and then fall silent.
        last = at;
    };
    stick(platform::Axis::LeftX, platform::Axis::LeftY, leftPush_, leftStick_, kLeftStickUp,
          &SwitchKelvarin::OnLeftJoystick);
    stick(platform::Axis::RightX, platform::Axis::RightY, rightPush_, rightStick_, kRightStickUp,
          &SwitchKelvarin::OnRightJoystick);
}

void SwitchKelvarin::CheckCheatSequence(char character) {
    if (character != cheatSequence[cheatSequencePosition]) {
        // The mismatching character is not tried again as a first one.
        cheatSequencePosition = 0;
        return;
    }
    if (++cheatSequencePosition < kCheatLength) {
        return;
    }
    // Reset before the reward, as the position now equals kCheatLength, one past the last
    // character. The sequence can then be keyed again from its start.
    cheatSequencePosition = 0;
    if (shell::PlayerProfile* profile = GetProfile()) {
        profile->SecretPurchased(kCheatReward);
    }
    // The level select may be the screen it was keyed on: its counter shows the new secrets.
    if (auto* select = dynamic_cast<menus::LevelSelectScreen*>(levelSelect.Get())) {
        select->UpdateStarsCount();
    }
}

bool SwitchKelvarin::EnsureNSA() {
    const platform::Services& services = GetScene().GetServices();
    platform::ConsoleAccount* account = services.consoleAccount;
    // Returns false in every case, so a failing step can log, show the error and leave in one
    // statement. The error needs an account service; without one there is only the log line.
    auto failed = [&](const char* step) {
        platform::DebugLog("USER - {0} failed: {1}", step, "no account");
        if (account != nullptr) {
            account->ShowError();
        }
        return false;
    };
    if (account == nullptr || !account->EnsureNetworkServiceAccount()) {
        return failed("EnsureNetworkServiceAccountAvailable");
    }
    // Having an account is not enough: an empty id also counts as failure.
    if (account->AccountId().empty()) {
        return failed("GetNetworkServiceAccountId");
    }
    return true;
}

void SwitchKelvarin::ShowEditor(const std::string& filename, bool goBack) {
    Kelvarin::ShowEditor(filename, goBack);
    auto* tool = On<SwitchEditor>(editor);
    // LevelLoaded comes after the common step, which is given the file name, and before the
    // control script gets the focus.
    if (tool != nullptr) {
        tool->LevelLoaded();
    }
    FocusOnButton(On<SwitchEditorControlScript>(editor));
}

void SwitchKelvarin::ShowEditorLevels() {
    ShowLevelTab(LevelTab::Own);
}

void SwitchKelvarin::ShowCloudTop10() {
    // On failure EnsureNSA has already reported the error, so the player is just taken to the main
    // menu without a fade.
    if (!EnsureNSA()) {
        ShowMainMenu(false);
        return;
    }
    ShowLevelTab(LevelTab::Top10);
}

void SwitchKelvarin::ShowCloudRecent() {
    if (!EnsureNSA()) {
        ShowMainMenu(false);
        return;
    }
    ShowLevelTab(LevelTab::Recent);
}

void SwitchKelvarin::ShowLevelTab(LevelTab tab) {
    // The common step runs the own list's refresh, cover and tutorial callback for every tab.
    Kelvarin::ShowEditorLevels();
    // The tab is picked last, so that the common step's work on the own list does not come after
    // the choice of another tab.
    if (auto* tabs = On<SwitchLevelTabs>(editorLevels)) {
        tabs->Show(tab);
    }
}

}  // namespace console
