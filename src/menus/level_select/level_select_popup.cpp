/*
 * Opens and closes the level select's popups and carries out a chapter purchase.
 * `LevelSelectPopup` is the host: for an unlock it hides the other panels, sets its own symbol to
 * the wanted one, becomes active and opens the popup. Closing runs the other way: the popup starts
 * to close, and its `Closed` makes the host inactive. The lock button enters this path with a
 * chapter, and the buy button leaves it through the shop or the unlock.
 */
#include "menus/level_select/level_select_popup.h"

#include <string>

#include "animation/library/fla_loader.h"
#include "animation/text/text_instance.h"
#include "menus/common/sounds.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace menus {

// ---- The chapter-unlock popup

void MainMenuUnlockChapterPopup::Open(int chapter) {
    chapterIdx = chapter;
    // The buy button needs the chapter too, because its release unlocks its own `selectedChapter`,
    // not this popup's `chapterIdx`.
    if (auto* button = mainMenuUnkockChapterBuyForSecretsButton.Get()) {
        button->selectedChapter = chapter;
    }
    if (auto* price = priceText.Get()) {
        price->SetText("bubblePrice", std::to_string(shell::Game::GetChapterUnlockPrice()));
    }
    // Chapters count from 1 and the array from 0: chapter 2 reads entry 1, "x-stream". A chapter
    // outside 1 to 5 leaves the name text as it was.
    if (auto* name = levelText.Get(); name != nullptr && chapter >= 1 && chapter <= 5) {
        name->SetText("chapterName", animation::FLALoader::GetLocText(chapterNames[chapter - 1]));
    }
    // The host plays the popup-in sound.
    OpenPopup(false);
}

void MainMenuUnlockChapterPopup::ShowPageName(bool visible) {
    if (auto* select = newLevelSelect.Get()) {
        select->SetChapterNameVisible(chapterIdx, visible);
    }
}

void MainMenuUnlockChapterPopup::Opened() {
    ShowPageName(false);
}

void MainMenuUnlockChapterPopup::Close() {
    ShowPageName(true);
    ClosePopup(true);
}

void MainMenuUnlockChapterPopup::Close(CloseDelegate callback) {
    Close();
    // The callback is stored after the closing has begun, so `Closed` has to come later than this
    // line to find it.
    closeDelegate = std::move(callback);
}

void MainMenuUnlockChapterPopup::Closed() {
    if (auto* host = popup.Get()) {
        host->Object().SetActive(false);
    }
    // The locks are read again only now, so a chapter just bought opens after its popup has gone.
    if (auto* select = newLevelSelect.Get()) {
        select->CheckLocks();
    }
    if (closeDelegate) {
        // The callback is moved out and the member emptied before the call, so that the callback
        // can set a new `closeDelegate` without it being wiped here.
        auto callback = std::move(closeDelegate);
        closeDelegate = nullptr;
        callback();
    }
}

// ---- The skip-a-level popup

void LevelSelectSkipPopup::Open() {
    OpenPopup(false);
}

void LevelSelectSkipPopup::Close() {
    ClosePopup(false);
}

void LevelSelectSkipPopup::Closed() {
    if (auto* host = popup.Get()) {
        host->Object().SetActive(false);
    }
}

// ---- The host

void LevelSelectPopup::HideAll() {
    auto hide = [](platform::Component* c) {
        if (c != nullptr) {
            c->Object().SetActive(false);
        }
    };
    hide(levelSkip.Get());
    hide(inapp.Get());
    hide(unlockChapter.Get());
    hide(fullscreenLoadingPopup.Get());
    hide(switchNotEnoughSecretsPopup.Get());
    hide(notificationPopup.Get());
}

void LevelSelectPopup::ShowUnlock(int chapterIdx) {
    HideAll();
    // -1 asks for the chapter shown last: after `ShowUnlock(3)`, `ShowUnlock(-1)` shows chapter 3
    // again. Until a chapter has been shown, that is 2.
    if (chapterIdx == -1) {
        chapterIdx = lastChapterIdx;
    }
    lastChapterIdx = chapterIdx;
    if (auto* s = Symbol()) {
        s->PlayAnimation("chapterUnlock", false);
    }
    Object().SetActive(true);
    if (auto* popup = unlockChapter.Get()) {
        popup->Open(chapterIdx);
    }
    if (auto* s = Symbol()) {
        s->update = true;
    }
    PopupInSound();
}

void LevelSelectPopup::HideUnlock() {
    if (auto* popup = unlockChapter.Get()) {
        popup->Close();
    }
}

void LevelSelectPopup::ShowAdUnlock(int chapter, int level) {
    PopupInSound();
    if (auto* watch = levelSelectWatchAdWatchButton.Get()) {
        watch->SetLevel(chapter, level);
    }
    HideAll();
    if (auto* s = Symbol()) {
        s->PlayAnimation("skipLevel", false);
        s->update = true;
    }
    Object().SetActive(true);
    if (auto* popup = levelSkip.Get()) {
        popup->Open();
    }
}

void LevelSelectPopup::CloseAdUnlock() {
    PopupOutSound();
    if (auto* popup = levelSkip.Get()) {
        popup->Close();
    }
}

void LevelSelectPopup::HideAdUnlock() {
    // Unlike `CloseAdUnlock`, this makes no sound of its own and refreshes the level buttons.
    if (auto* select = newLevelSelect.Get()) {
        select->CheckLocks();
    }
    if (auto* popup = levelSkip.Get()) {
        popup->Close();
    }
}

void LevelSelectPopup::ShowInapp() {
    auto* shop = inapp.Get();
    if (shop != nullptr && shop->Object().ActiveInHierarchy()) {
        return;
    }
    PopupInSound();
    // This must be read before the host is made active below, which would hide the answer. A host
    // that was inactive is cleared of old panels and opens the shop with `true`; an active one
    // keeps its panel and passes `false`.
    const bool hostWasActive = Object().ActiveInHierarchy();
    if (!hostWasActive) {
        HideAll();
    }
    Object().SetActive(true);
    if (shop != nullptr) {
        shop->Open(!hostWasActive);
    }
}

void LevelSelectPopup::CloseInapp() {
    PopupOutSound();
    if (auto* shop = inapp.Get()) {
        shop->Hide();
    }
}

void LevelSelectPopup::ShowLoading() {
    if (auto* loading = fullscreenLoadingPopup.Get()) {
        loading->Show();
    }
}

void LevelSelectPopup::HideLoading() {
    if (auto* loading = fullscreenLoadingPopup.Get()) {
        loading->Hide();
    }
}

void LevelSelectPopup::ShowNotifications() {
    Object().SetActive(true);
    HideAll();
    if (auto* prompt = notificationPopup.Get()) {
        prompt->Show();
    }
}

void LevelSelectPopup::ShowNotEnoughSecrets() {
    Object().SetActive(true);
    if (auto* popup = switchNotEnoughSecretsPopup.Get()) {
        popup->Show();
    }
}

// ---- Buttons

void LevelSelectLockButton::Tap(const glm::vec3& position) {
    tapPosition = position;
}

void LevelSelectLockButton::Touch(const glm::vec3& position) {
    if (glm::distance(position, tapPosition) > kDragLimit) {
        userInteractionDisabled = true;
    }
}

void LevelSelectLockButton::Release(const glm::vec3& /*position*/) {
    ButtonInSound();
    if (auto* host = levelSkip.Get()) {
        host->ShowUnlock(chapterIdx);
    }
}

void MainMenuUnkockChapterBuyForSecretsButton::OnRelease() {
    ButtonInSound();
    auto* game = shell::Game::Shared();
    auto* profile = game != nullptr ? game->GetProfile() : nullptr;
    auto* host = popup.Get();
    if (profile == nullptr || host == nullptr) {
        return;
    }
    // Exactly the price is enough: a smaller balance leads to the shop, and the unlock popup is
    // left as it is.
    if (profile->GetNumberOfStars() < shell::Game::GetChapterUnlockPrice()) {
        host->ShowInapp();
        return;
    }
    // The unlock must come before `HideUnlock`: once the popup has closed, `CheckLocks` has to
    // find the chapter open.
    profile->UnlockChapter(selectedChapter);
    host->HideUnlock();
    if (auto* select = host->newLevelSelect.Get()) {
        select->UpdateStarsCount();
    }
}

void MainMenuUnkockChapterCloseButton::OnRelease() {
    ButtonOutSound();
    if (auto* popup = mainMenuUnlockChapterPopup.Get()) {
        popup->Close();
    }
}

}  // namespace menus
