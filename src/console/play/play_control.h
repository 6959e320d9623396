#pragma once

#include "puzzle/play/playfield.h"
#include "shell/buttons/button_script.h"

namespace console {

/// The play screen's controller script: it holds the focus while a level is played and turns
/// the controller into the board's operations. A and B choose the soap, the directions slide it,
/// X asks for help, Y for a restart, minus pauses; the right stick squirts a liquid soap and
/// turns the chosen soap's eyes. It sits on the `playfield` root beside the board.
class SwitchPlayfieldControlScript : public shell::ButtonScript {
    KEL_COMPONENT(SwitchPlayfieldControlScript)
public:
    /// Stick positions nearer the centre than this leave the eyes alone.
    static constexpr float kLookDeadZone = 0.01f;

    /// The board beside the script on the screen root, or below it.
    puzzle::Playfield* Playfield() const {
        auto* here = Get<puzzle::Playfield>();
        return here != nullptr ? here : Object().GetInChildrenFirst<puzzle::Playfield>(true);
    }

    // Never touched, and no focus mark.
    void Tap(const glm::vec3&) override {}
    void Touch(const glm::vec3&) override {}
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3&) override {}
    void BecameFocus() override {}
    void ResignFocus() override {}

    void OnKeyA() override;
    void OnKeyB() override;
    void OnKeyX() override;
    void OnKeyY() override;
    void OnKeyMinus() override;
    void OnKeyPlus() override {}
    void OnCursorLeft() override { Move(puzzle::Direction::West); }
    void OnCursorRight() override { Move(puzzle::Direction::East); }
    void OnCursorUp() override { Move(puzzle::Direction::North); }
    void OnCursorDown() override { Move(puzzle::Direction::South); }
    void OnLeftJoysticLeft() override { Move(puzzle::Direction::West); }
    void OnLeftJoysticRight() override { Move(puzzle::Direction::East); }
    void OnLeftJoysticUp() override { Move(puzzle::Direction::North); }
    void OnLeftJoysticDown() override { Move(puzzle::Direction::South); }
    void OnTriggerLeft() override { Bump(); }
    void OnTriggerRight() override { Bump(); }
    void OnRightJoysticLeft() override;
    void OnRightJoysticRight() override;
    void OnRightJoysticUp() override;
    void OnRightJoysticDown() override;
    void OnRightJoystick(float x, float y) override;
    void OnLeftJoystick(float, float) override {}

    /// Gives the focus back to the play screen's script, after a popup.
    static void ReturnToPlay();

private:
    /// The chosen soap; none on a board without soaps, whose soap keys then do nothing.
    puzzle::Soap* Selected() const;
    void Move(puzzle::Direction direction);
    void Bump();
};

}  // namespace console
