/*
 * Shows the stored solution one move at a time by placing the help arrow on the soap that has to
 * move. helpNeeded ties the hints together: ShowHelp sets it, LevelEnd asks for the next hint
 * while it holds, and PauseHelp or a move off the solution clears it. The menu keeps the active
 * and paused states, so IsHelpActive is false without one.
 */
#include "puzzle/play/hints.h"

#include "puzzle/pieces/soap.h"
#include "puzzle/play/help_arrow.h"
#include "puzzle/play/playfield.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle {

void Hints::ShowHelp() {
    Playfield& board = *board_;
    if (!board.CanGoBack()) {
        return;
    }
    helpBought = true;
    // Set before the checks below: if the board can't take a move now, LevelEnd::ObjectFinished
    // can still show the hint once a piece has come to rest.
    helpNeeded = true;
    if (!board.loadedValidationData) {
        return;
    }
    if (!board.loadedValidationData->HasStep()) {
        // The play has left the solution, or made all of it: start again from its first move.
        board.restart_.RestartNow();
        return;
    }
    const IngameMenu* menu = board.ingameMenu.Get();
    if (board.CanMove() && (menu == nullptr || !menu->IsHelpPaused())) {
        ShowNextHelp();
    }
}

void Hints::ShowNextHelp() {
    Playfield& board = *board_;
    if (!board.loadedValidationData || !board.loadedValidationData->HasStep()) {
        return;
    }
    if (board.ingameMenu) {
        board.ingameMenu->HelpStarted();
    }
    Position cell;
    Direction direction = NumDirections;
    int color = 0;
    board.loadedValidationData->GetStep(cell, direction, color);
    Soap* soap = nullptr;
    for (platform::SceneObject* o : board.Select(cell)) {
        if (Soap* s = o->Get<Soap>()) {
            soap = s;
        }
    }
    // The arrow appears only if a soap really stands on the step's cell; the menu has been told
    // that help started either way.
    if (soap != nullptr && board.helpArrow) {
        board.helpArrow->Show(cell, direction);  // both take board directions
    }
}

void Hints::PauseHelp() {
    helpNeeded = false;
    if (board_->ingameMenu) {
        board_->ingameMenu->PauseHelp();
    }
    if (board_->helpArrow) {
        board_->helpArrow->Hide();
    }
}

void Hints::ResumeHelp() {
    if (board_->ingameMenu) {
        board_->ingameMenu->ResumeHelp();
    }
}

bool Hints::IsHelpActive() const {
    const IngameMenu* menu = board_->ingameMenu.Get();
    return menu != nullptr && menu->IsHelpActive() && !menu->IsHelpPaused();
}

void Hints::BuyHelp() {
    if (board_->CanGoBack() && board_->gameFinishScreen) {
        board_->gameFinishScreen->ShowHelpShop();
    }
}

void Hints::TutorialShowHelpForSoap(int color, Direction direction) {
    Playfield& board = *board_;
    Position cell(0, 0);
    for (const Soap* soap : board.soaps) {
        if (soap->GetColor() == color) {
            // The actor's cell is preferred to the soap's own; with no soap of this colour the
            // cell stays (0, 0).
            cell = soap->actor ? soap->actor->position : soap->position;
        }
    }
    if (board.templates.soap && board.helpArrow) {
        board.helpArrow->Show(cell, direction);
    }
}

void Hints::MoveLeftSolution() {
    if (IngameMenu* menu = board_->ingameMenu.Get(); menu != nullptr && menu->IsHelpActive()) {
        // Pausing only makes sense for help that is running, so a menu without active help isn't
        // told.
        menu->PauseHelp();
    }
    helpNeeded = false;
}

}  // namespace puzzle
