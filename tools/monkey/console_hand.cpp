#include "console/controller/switch_kelvarin.h"
#include "console/editor/editor_control.h"
#include "console/editor/editor_popups.h"
#include "console/play/play_control.h"
#include "hand.h"
#include "menus/finish/campaign_finish_screen.h"
#include "puzzle/pieces/soap.h"

namespace monkey {

namespace {

using Key = platform::Key;

constexpr Key kArrows[] = {Key::Up, Key::Down, Key::Left, Key::Right};
/// The arrow that moves a soap in each board direction: East, North, West, South.
constexpr Key kMoveKey[] = {Key::Right, Key::Up, Key::Left, Key::Down};
/// Frames between the presses of a sequence.
constexpr int kPressGap = 20;

/// Whether the button sits in a view of this kind.
template <class View>
bool In(const shell::ButtonScript* button) {
    for (const platform::SceneObject* at = button != nullptr ? &button->Object() : nullptr; at != nullptr;
         at = at->Parent()) {
        if (at->Get<View>() != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace

void ConsoleHand::Press(GameStart& start, Key key) {
    start.Host().input.Key(start.Host().NextFrame(), key);
}

bool ConsoleHand::SolveStep(GameStart& start, puzzle::Playfield& board) {
    const auto& solution = board.LoadedValidation();
    if (!solution || !board.CanMove() || !board.switchSoapSelector) {
        return false;
    }
    if (!solution->HasStep()) {
        Press(start, Key::Y);  // the play has left the solution: ask to start again
        return true;
    }
    const puzzle::ValidationData::Step& step = solution->steps[static_cast<size_t>(solution->currentStep)];
    const puzzle::Soap* selected = board.switchSoapSelector->SelectedSoap();
    if (selected != nullptr && selected->position == step.position) {
        Press(start, kMoveKey[static_cast<int>(step.direction)]);
    } else {
        Press(start, Key::A);  // the next soap
    }
    return true;
}

float ConsoleHand::Act(GameStart& start, app::Kelvarin& game) {
    if (Type(start)) {
        return Uniform(0.2f, 1);
    }
    host::ScriptedInput& input = start.Host().input;
    const int64_t frame = start.Host().NextFrame();
    puzzle::Playfield* board = BoardOnScreen(game);
    switch (Pick({30, 25, 8, 4, 4, 3, 5, 5, 6, 3, board != nullptr ? 35 : 0, 6})) {
        case 0:
            Press(start, kArrows[Below(4)]);
            return Uniform(0.1f, 0.8f);
        case 1:
            Press(start, Below(3) == 0 ? Key::Return : Key::A);
            return Uniform(0.2f, 1.5f);
        case 2:
            Press(start, Key::B);
            return Uniform(0.2f, 1.5f);
        case 3:
            Press(start, Key::X);
            return Uniform(0.2f, 1);
        case 4:
            Press(start, Key::Y);
            return Uniform(0.2f, 1);
        case 5:
            Press(start, Key::Space);
            return Uniform(0.2f, 1);
        case 6:
            Press(start, Key::Escape);
            return Uniform(0.2f, 1.5f);
        case 7:
            Press(start, Below(2) == 0 ? Key::LeftShift : Key::RightShift);
            return Uniform(0.2f, 1.5f);
        case 8:
        case 9: {
            // A stick pushed: the arrow with the left or the right Alt held.
            const Key alt = Below(2) == 0 ? Key::LeftAlt : Key::RightAlt;
            input.KeyDownAt(frame, alt);
            input.Key(frame + 1, kArrows[Below(4)]);
            input.KeyUpAt(frame + 3, alt);
            return Uniform(0.2f, 1);
        }
        case 10:
            if (board != nullptr && SolveStep(start, *board)) {
                return Uniform(0.4f, 1.5f);
            }
            Press(start, kArrows[Below(4)]);
            return Uniform(0.3f, 1.5f);
        default:
            return Uniform(0.5f, 4);
    }
}

void ConsoleHand::Back(GameStart& start, app::Kelvarin& game) {
    auto* console = dynamic_cast<console::SwitchKelvarin*>(&game);
    const shell::ButtonScript* focus = console != nullptr ? console->buttonInFocus.Get() : nullptr;
    if (focus != nullptr && dynamic_cast<const console::SwitchPlayfieldControlScript*>(focus) != nullptr) {
        // A level is left through its pause card's last item.
        host::ScriptedInput& input = start.Host().input;
        const int64_t frame = start.Host().NextFrame();
        input.Key(frame, Key::Escape);
        input.Key(frame + 2 * kPressGap, Key::Down);
        input.Key(frame + 3 * kPressGap, Key::Down);
        input.Key(frame + 4 * kPressGap, Key::A);
        return;
    }
    if (focus != nullptr && dynamic_cast<const console::SwitchEditorControlScript*>(focus) != nullptr) {
        Press(start, Key::Escape);  // the editor is left by the minus key; B there is a tool
        return;
    }
    if (In<console::SwitchEditorAreYouSureBox>(focus) || In<menus::CampaignFinishScreen>(focus)) {
        // The leave question's back keys stay in the editor, and the result card has none: their
        // buttons lead on (Yes, the tally's skip, Next or Menu).
        Press(start, Key::A);
        return;
    }
    if (game.intro && game.intro->ActiveSelf()) {
        Press(start, Key::A);  // B does nothing in the story: it is stepped through
        return;
    }
    Press(start, Key::B);
}

}  // namespace monkey
