/*
 * Turns controller keys into calls on the puzzle board beside this script, or into popups of the
 * after-level screen. The board and the chosen soap are looked up afresh on each key, so nothing
 * is cached between levels, and a missing one makes the key do nothing. Popups take the focus away
 * while they are open; ReturnToPlay gives it back to this script.
 */
#include "console/play/play_control.h"

#include <cmath>

#include "console/controller/switch_kelvarin.h"
#include "menus/finish/game_finish_screen.h"
#include "puzzle/faces/soap_presenter.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/doors.h"

namespace console {

namespace {

// Null for a missing board, an empty handle or a finish screen of another type; callers then open
// no popup.
menus::GameFinishScreen* FinishHost(puzzle::Playfield* board) {
    return board != nullptr ? dynamic_cast<menus::GameFinishScreen*>(board->gameFinishScreen.Get()) : nullptr;
}

}  // namespace

void SwitchPlayfieldControlScript::ReturnToPlay() {
    // Static, so popups can call it without holding the script: it is found through the current
    // playfield root.
    if (SwitchKelvarin* game = SwitchKelvarin::SharedInstance(); game != nullptr && game->playfield) {
        game->FocusOnButton(game->playfield->Get<SwitchPlayfieldControlScript>());
    }
}

puzzle::Soap* SwitchPlayfieldControlScript::Selected() const {
    puzzle::Playfield* board = Playfield();
    return board != nullptr && board->switchSoapSelector ? board->switchSoapSelector->SelectedSoap()
                                                         : nullptr;
}

void SwitchPlayfieldControlScript::OnKeyA() {
    if (puzzle::Playfield* board = Playfield(); board != nullptr && board->CanMove()) {
        board->NextSoap();
    }
}

void SwitchPlayfieldControlScript::OnKeyB() {
    if (puzzle::Playfield* board = Playfield(); board != nullptr && board->CanMove()) {
        board->PrevSoap();
    }
}

void SwitchPlayfieldControlScript::OnKeyX() {
    puzzle::Playfield* board = Playfield();
    if (board == nullptr) {
        return;
    }
    // Running help is paused at once, without a question. Otherwise the confirm card opens, and
    // its yes button resumes and shows the help.
    if (board->IsHelpActive()) {
        board->PauseHelp();
    } else if (auto* host = FinishHost(board)) {
        host->ShowSwitchConfirmHelpPopup();
    }
}

void SwitchPlayfieldControlScript::OnKeyY() {
    if (auto* host = FinishHost(Playfield())) {
        host->ShowSwitchConfirmExitPopup();
    }
}

void SwitchPlayfieldControlScript::OnKeyMinus() {
    puzzle::Playfield* board = Playfield();
    shell::Game* game = shell::Game::Shared();
    if (board == nullptr || game == nullptr || !board->CanGoBack()) {
        return;
    }
    // A level under test in the editor goes straight back there, with no pause card.
    if (game->GetLoadedLevelData().LoadType() == shell::LoadedLevelData::MapType::Editor) {
        game->ShowEditor();
    } else if (auto* host = FinishHost(board)) {
        host->ShowSwitchPauseMenuPopup();
    }
}

void SwitchPlayfieldControlScript::Move(puzzle::Direction direction) {
    puzzle::Playfield* board = Playfield();
    // Unlike soap switching and Bump, this passes the request on without asking CanMove first.
    if (puzzle::Soap* soap = Selected(); soap != nullptr && board != nullptr) {
        board->MoveSoap(*soap, direction);
    }
}

void SwitchPlayfieldControlScript::Bump() {
    if (puzzle::Playfield* board = Playfield(); board != nullptr && board->CanMove()) {
        board->PlayBump();
    }
}

void SwitchPlayfieldControlScript::OnRightJoysticLeft() {
    if (puzzle::Soap* soap = Selected()) {
        soap->Left();
    }
}

void SwitchPlayfieldControlScript::OnRightJoysticRight() {
    if (puzzle::Soap* soap = Selected()) {
        soap->Right();
    }
}

void SwitchPlayfieldControlScript::OnRightJoysticUp() {
    if (puzzle::Soap* soap = Selected()) {
        soap->Up();
    }
}

void SwitchPlayfieldControlScript::OnRightJoysticDown() {
    if (puzzle::Soap* soap = Selected()) {
        soap->Down();
    }
}

void SwitchPlayfieldControlScript::OnRightJoystick(float x, float y) {
    // Both axes must lie within the zone to be ignored: (0.005, 0.01) leaves the eyes alone, while
    // (0.005, 0.5) turns them, with the small x passed on as it is.
    if (std::abs(x) <= kLookDeadZone && std::abs(y) <= kLookDeadZone) {
        return;
    }
    if (puzzle::Soap* soap = Selected()) {
        if (auto* face = soap->Object().Get<puzzle::SoapPresenter>()) {
            // The vertical sign is flipped for the face: stick (0.5, 0.8) looks towards (0.5,
            // -0.8).
            face->LookAtDirection(x, -y);
        }
    }
}

}  // namespace console
