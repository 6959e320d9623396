/*
 * Runs the pause, restart and help cards shown over a level. The cards share one open and close
 * sequence: Show plays the card in and focuses its default button, Hide starts the reverse
 * animation, and AnimationFinished later switches off the host screen. Button scripts forward A
 * and B to their card, which hides first and then restarts, leaves the level or returns the focus
 * to the play screen. Hide returns before the card is gone, so those actions run while it is still
 * closing.
 */
#include "console/play/play_popups.h"

#include <string>

#include "console/controller/switch_kelvarin.h"
#include "console/play/play_control.h"
#include "menus/common/popup.h"
#include "menus/finish/game_finish_screen.h"
#include "puzzle/play/playfield.h"

namespace console {

namespace {

using MapType = shell::LoadedLevelData::MapType;

// Without a game the answer is NumTypes, which is not Campaign and matches no case in OnExit, so
// callers need no separate check.
MapType LoadedType() {
    shell::Game* game = shell::Game::Shared();
    return game != nullptr ? game->GetLoadedLevelData().LoadType() : MapType::NumTypes;
}

void Retry() {
    if (shell::Game* game = shell::Game::Shared()) {
        game->Retry();
    }
}

/// The play screen's board, through its controller script on the root.
puzzle::Playfield* Board() {
    SwitchKelvarin* game = SwitchKelvarin::SharedInstance();
    auto* control =
        game != nullptr && game->playfield ? game->playfield->Get<SwitchPlayfieldControlScript>() : nullptr;
    return control != nullptr ? control->Playfield() : nullptr;
}

// The focus goes back to the board even when the handle is empty, so the controller is not left on
// a card's button.
template <class Popup>
void HideAndPlay(const platform::Handle<Popup>& popup) {
    if (Popup* p = popup.Get()) {
        p->Hide();
    }
    SwitchPlayfieldControlScript::ReturnToPlay();
}

}  // namespace

// ---- The dance

void SwitchPlayPopup::Show() {
    Object().SetActive(true);
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        menus::PlayOnce(*s);
    }
    // Cleared so that the end of the opening animation does not switch the host off; it also
    // cancels a close still under way when the card is shown again.
    hideAferAnim = false;
    if (shell::Game* game = shell::Game::Shared()) {
        game->FocusOnButton(DefaultButton());
    }
}

void SwitchPlayPopup::Hide() {
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        menus::PlayBackOnce(*s);
    }
    // The card stays active here; this flag tells AnimationFinished that the animation now ending
    // is the closing one.
    hideAferAnim = true;
}

void SwitchPlayPopup::AnimationFinished() {
    if (!hideAferAnim) {
        return;
    }
    // Reset before the host goes, so one Hide leads to one deactivation.
    hideAferAnim = false;
    if (auto* host = gameFinishScreen.Get()) {
        host->Object().SetActive(false);
    }
}

void SwitchPlayPopup::ShowLevelName(animation::Fla::SymbolInstance* title) {
    if (title == nullptr) {
        return;
    }
    shell::Game* game = shell::Game::Shared();
    // The null test on `game` also covers its use below, since every path past the early return
    // has a game.
    const bool campaign = game != nullptr && LoadedType() == MapType::Campaign;
    title->Object().SetActive(campaign);
    if (!campaign) {
        return;
    }
    const auto& level = game->GetLoadedLevelData();
    // Chapter and level count from zero, so chapter 0, level 4 reads "1 - 5".
    const std::string name =
        std::to_string(level.SelectedChapter() + 1) + " - " + std::to_string(level.SelectedLevel() + 1);
    title->MakeLocal();
    title->SetText("level_name", name);
    title->SetText("LevelName", name);
}

// ---- Pause

void SwitchPauseMenuPopup::Show() {
    SwitchPlayPopup::Show();
    ShowLevelName(levelName.Get());
}

void SwitchPauseMenuPopup::OnExit() {
    Hide();
    shell::Game* game = shell::Game::Shared();
    if (game == nullptr) {
        return;
    }
    // The level's kind decides the destination; any kind not listed only closes the card.
    switch (LoadedType()) {
        case MapType::Campaign:
            game->ShowCampaignLevels();
            break;
        case MapType::Cloud:
            game->ShowCloudLevels();
            break;
        case MapType::Editor:
            game->ShowEditor();
            break;
        default:
            break;
    }
}

void SwitchPauseMenuPopup::OnRetry() {
    Hide();
    // The file's own helper, which restarts through the game and does nothing without one.
    Retry();
}

void SwitchPauseMenuPopup::OnBack() {
    Hide();
    SwitchPlayfieldControlScript::ReturnToPlay();
}

void SwitchPauseMenuContinueButton::OnRelease() {
    HideAndPlay(switchPauseMenuPopup);
}

void SwitchPauseMenuRetryButton::OnRelease() {
    // Every kind of level restarts here, as from the restart card.
    if (auto* popup = switchPauseMenuPopup.Get()) {
        popup->OnRetry();
    }
}

void SwitchPauseMenuRetryButton::OnBack() {
    // B on this button means continue, not retry: the level goes on as it was.
    HideAndPlay(switchPauseMenuPopup);
}

void SwitchPauseMenuExitButton::OnRelease() {
    if (auto* popup = switchPauseMenuPopup.Get()) {
        popup->OnExit();
    }
}

void SwitchPauseMenuExitButton::OnBack() {
    HideAndPlay(switchPauseMenuPopup);
}

void SwitchPaueMenuButtonScript::OnKeyPlus() {
    HideAndPlay(switchPauseMenuPopup);
}

// ---- Restart

void SwitchConfirmExitPopup::Show() {
    SwitchPlayPopup::Show();
    ShowLevelName(levelName.Get());
}

void SwitchConfirmExitPopup::OnYesButton() {
    Hide();
    Retry();
}

void SwitchConfirmExitPopup::OnNoButton() {
    Hide();
    SwitchPlayfieldControlScript::ReturnToPlay();
}

void SwitchConfirmExitPopupYesButton::OnRelease() {
    if (auto* popup = switchConfirmExitPopup.Get()) {
        popup->OnYesButton();
    }
}

void SwitchConfirmExitPopupYesButton::OnBack() {
    if (auto* popup = switchConfirmExitPopup.Get()) {
        popup->OnNoButton();
    }
}

void SwitchConfirmExitPopupNoButton::OnRelease() {
    if (auto* popup = confirmExitPopup.Get()) {
        popup->OnNoButton();
    }
}

// ---- Help

void SwitchConfirmHelpYesButton::OnRelease() {
    if (auto* popup = switchConfirmHelpPopup.Get()) {
        popup->Hide();
    }
    if (puzzle::Playfield* board = Board()) {
        // Resume comes before show because X may have paused the help earlier in this level; the
        // same card serves a first request and a return to paused help.
        board->ResumeHelp();
        board->ShowHelp();
    }
    SwitchPlayfieldControlScript::ReturnToPlay();
}

void SwitchConfirmHelpYesButton::OnBack() {
    HideAndPlay(switchConfirmHelpPopup);
}

void SwitchConfirmHelpNoButton::OnRelease() {
    HideAndPlay(switchConfirmHelpPopup);
}

}  // namespace console
