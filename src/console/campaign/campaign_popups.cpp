/*
 * Runs the console edition's campaign popups and finish screens, where the open one must hold the
 * button focus to receive keys. The chapter offer and the not-enough-secrets card work as a pair:
 * a purchase the player cannot afford asks the host for the card, and once the card has played its
 * closing animation it calls ShowUnlock(-1) to give the focus back to the offer. The finish
 * screens lead on through operations of the shared Game, in one case behind a fade.
 */
#include "console/campaign/campaign_popups.h"

#include "menus/common/popup.h"
#include "menus/common/sounds.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace console {

namespace {

void Focus(shell::ButtonScript* button) {
    if (shell::Game* game = shell::Game::Shared()) {
        game->FocusOnButton(button);
    }
}

}  // namespace

// The value -1 only returns the focus to an offer that is still open. It leaves before
// lastChapterIdx is set, so the last real chapter number is kept and no animation restarts.
void SwitchLevelSelectPopup::ShowUnlock(int chapterIdx) {
    auto* offer = unlockChapter.Get();
    if (chapterIdx == -1) {
        if (offer != nullptr) {
            offer->Reopen();
        }
        return;
    }
    lastChapterIdx = chapterIdx;
    auto* symbol = Get<animation::Fla::SymbolInstance>();
    if (symbol != nullptr) {
        symbol->PlayAnimation("chapterUnlock", false);
    }
    Object().SetActive(true);
    if (offer != nullptr) {
        offer->Object().SetActive(true);
        offer->Open(chapterIdx);
    }
    if (symbol != nullptr) {
        symbol->update = true;
    }
}

void SwitchMainMenuUnlockChapterPopup::Open(int chapter) {
    MainMenuUnlockChapterPopup::Open(chapter);
    Reopen();
}

// Takes the focus and touches nothing else, so it suits both a first opening and the return from
// the card above.
void SwitchMainMenuUnlockChapterPopup::Reopen() {
    Focus(Get<SwitchMainMenuUnlockChapterPopupControlScript>());
}

void SwitchMainMenuUnlockChapterPopupControlScript::OnKeyA() {
    auto* popup = Get<menus::MainMenuUnlockChapterPopup>();
    shell::Game* game = shell::Game::Shared();
    shell::PlayerProfile* profile = game != nullptr ? game->GetProfile() : nullptr;
    if (popup == nullptr || profile == nullptr) {
        return;
    }
    // Stars equal to the price are enough. On a shortage the offer is not closed, because the card
    // hands the focus back to it later.
    if (profile->GetNumberOfStars() < shell::Game::GetChapterUnlockPrice()) {
        if (auto* host = popup->popup.Get()) {
            host->ShowNotEnoughSecrets();
        }
        return;
    }
    profile->UnlockChapter(popup->chapterIdx);
    // The level select is refreshed only after the profile has changed, so that locks and counter
    // show the new state.
    if (auto* select = popup->newLevelSelect.Get()) {
        select->CheckLocks();
        // The counter counts down to what is left.
        select->UpdateStarsCount();
    }
    popup->Close();
}

void SwitchMainMenuUnlockChapterPopupControlScript::OnKeyB() {
    if (auto* popup = Get<menus::MainMenuUnlockChapterPopup>()) {
        popup->Close();
    }
}

void SwitchNotEnoughSecretsPopup::Open() {
    Object().SetActive(true);
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        menus::PlayOnce(*s);
    }
    close = false;
    Focus(okButton.Get());
}

void SwitchNotEnoughSecretsPopup::Close() {
    if (close) {
        return;  // already closing: a second press does not start the card over
    }
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        menus::PlayBackOnce(*s);
    }
    close = true;
}

// Runs at the end of the opening animation too; the close flag tells the two apart. Only after
// Close is the card switched off, and the flag is cleared for its next use.
void SwitchNotEnoughSecretsPopup::AnimationFinished() {
    if (!close) {
        return;
    }
    close = false;
    Object().SetActive(false);
    // The chapter offer beneath is still open and takes the focus back.
    if (auto* host = levelSelectPopup.Get()) {
        host->ShowUnlock(-1);
    }
}

void SwitchNotEnoughSecretsPopupOkButton::OnKeyA() {
    if (auto* popup = switchNotEnoughSecretsPopup.Get()) {
        popup->Close();
    }
}

void SwitchChapterFinishScreen::Show() {
    ChapterFinishScreen::Show();
    Focus(nextButton.Get());
}

// Tells the caller whether the screen was showing and took the request.
bool SwitchChapterFinishScreen::GoOn() {
    if (!Object().ActiveInHierarchy()) {
        return false;
    }
    OnNext();
    return true;
}

void SwitchChapterFinishScreen::OnNext() {
    menus::ButtonInSound();
    // If AskForRate returns true, its prompt goes on to the next level, so doing it here as well
    // would advance twice.
    if (shell::Game* game = shell::Game::Shared(); game != nullptr && !game->AskForRate()) {
        game->NextCampaignLevel();
    }
}

void SwitchGameDoneScreen::Show() {
    GameDoneScreen::Show();
    Focus(backToMenuButton.Get());
}

// Runs a Game operation once the fade has covered the screen, or at once if there is no fade. The
// Game is looked up when the operation runs, not when the fade starts, so one that has gone in
// between is simply skipped.
void SwitchGameDoneScreen::CoverThen(ScreenOperation next) {
    menus::ButtonInSound();
    auto* cover = fade.Get();
    if (cover == nullptr) {
        if (shell::Game* game = shell::Game::Shared()) {
            (game->*next)();
        }
        return;
    }
    cover->Object().SetActive(true);
    cover->FadeInWithoutBubble(
        [next]() {
            if (shell::Game* game = shell::Game::Shared()) {
                (game->*next)();
            }
        },
        nullptr, animation::Music::Menu);
}

void SwitchGameDoneScreen::OnMenu() {
    CoverThen(&shell::Game::ShowCampaignLevels);
}

void SwitchGameDoneScreen::OnCloud() {
    CoverThen(&shell::Game::ShowCloudLevels);
}

void SwitchGameDoneScreen::OnEditor() {
    CoverThen(&shell::Game::ShowEditorLevels);
}

}  // namespace console
