/*
 * Puts the after-level views on screen: the campaign or online result, the chapter and campaign
 * cards, the prompts, the shops and the loading cover. The host picks a frame of its own symbol,
 * clears the old views with HideAll where a single view is wanted, then starts the new one.
 * HideAll switches the views' objects off, so it has to run before a view is activated, not after.
 * A campaign result goes through SetStars into BeginCampaignResult, and ShowCompleted reads the
 * loaded level to choose a card. ClosePrompt answers whichever prompt or card is showing by
 * calling its button's handler.
 */
#include "menus/finish/game_finish_screen.h"

#include "menus/common/sounds.h"
#include "menus/finish/finish_buttons.h"
#include "shell/game/ad_hooks.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"
#include "shell/services/notification_popup.h"

namespace menus {
namespace {

/// The campaign's last chapter and a chapter's last level, counted from 0.
constexpr int kLastChapter = 4;
// The result card adds one to both numbers, so chapter 4, level 19 reads "5 - 20" there.
constexpr int kLastLevel = 19;

// Looks only at the layer's direct children and skips those without a symbol. Each one is set back
// to frame 0 first, so a second showing starts from the beginning.
void PlayParticles(platform::SceneObject* layer) {
    if (layer == nullptr) {
        return;
    }
    for (auto* child : layer->Children()) {
        if (auto* s = child->Get<animation::Fla::SymbolInstance>()) {
            s->SetFirstFrame(0);
            s->Play(true);
        }
    }
}

// Accepts null, so HideAll can run over handles that are not bound in a scene.
void Deactivate(platform::Component* c) {
    if (c != nullptr) {
        c->Object().SetActive(false);
    }
}

}  // namespace

// ---- The completed screens

void ChapterFinishScreen::Show() {
    if (auto* sounds = shell::SoundPlayer::Shared()) {
        sounds->PlayChapterFinish();
    }
    for (auto& art : chapterArt) {
        if (art) {
            art->Play(true);
        }
    }
    auto* game = shell::Game::Shared();
    if (auto* c = content.Get(); c != nullptr && game != nullptr) {
        c->SetFirstFrame(static_cast<float>(game->GetLoadedLevelData().selectedChapter));
    }
    Object().SetActive(true);
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        PlayOnce(*s);
    }
    PlayParticles(particleLayer.Get());
}

void GameDoneScreen::Show() {
    if (auto* sounds = shell::SoundPlayer::Shared()) {
        sounds->PlayGameFinish();
    }
    PlayParticles(particleLayer.Get());
    Object().SetActive(true);
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        PlayOnce(*s);
    }
}

// ---- The rating prompt

void RatePopup::Show() {
    PopupInSound();
    // Armed before the card plays, so the next AnimationFinished starts the button's loop. That
    // call clears the flag, and later ones do nothing.
    loopRateButton = true;
    if (auto* button = rateButton.Get()) {
        button->PlayAnimation("upAnim", false);
    }
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        PlayOnce(*s);
    }
    // The profile is told as soon as the prompt opens, whatever the player then answers.
    auto* game = shell::Game::Shared();
    if (auto* profile = game != nullptr ? game->GetProfile() : nullptr) {
        profile->AskedForRate();
    }
}

void RatePopup::AnimationFinished() {
    if (!loopRateButton) {
        return;
    }
    loopRateButton = false;
    if (auto* button = rateButton.Get()) {
        button->PlayAnimation("loop", true);
    }
}

void RatePopup::Hide() {
    // Cleared first: if the prompt closes before its opening has ended, the end of the closing
    // animation must not start the button's loop.
    loopRateButton = false;
    if (auto* button = rateButton.Get()) {
        button->PlayAnimationReverse("upAnim", false);
    }
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        PlayBackOnce(*s);
    }
    if (auto* game = shell::Game::Shared()) {
        game->SetBackButton(backButton.Get());
    }
}

// ---- The host

void GameFinishScreen::ActivateAt(float frame) {
    // Does not hide the view shown before. Callers that want a single view call HideAll
    // afterwards, while ShowRate and ShowNotification leave the others as they are.
    Object().SetActive(true);
    if (auto* s = Symbol()) {
        s->SetFirstFrame(frame);
        s->update = true;
    }
}

// Switches off two levels down: the host and its direct children stay active, their children do
// not. The bound views are then switched off by handle as well, wherever they sit in the scene.
void GameFinishScreen::HideAll() {
    for (auto* child : Object().Children()) {
        for (auto* grandchild : child->Children()) {
            grandchild->SetActive(false);
        }
    }
    Deactivate(campaignFinishScreen.Get());
    Deactivate(cloudFinishScreen.Get());
    Deactivate(chapterFinishScreen.Get());
    Deactivate(gameDoneScreen.Get());
    for (auto* o : {levelLikeButton.Get(), levelMehButton.Get()}) {
        if (o != nullptr) {
            o->SetActive(false);
        }
    }
    Deactivate(fullscreenLoadingPopup.Get());
    Deactivate(ingameHelpShop.Get());
    Deactivate(ratepopup.Get());
    Deactivate(switchConfirmExitPopup.Get());
    Deactivate(switchPauseMenuPopup.Get());
    Deactivate(switchConfirmHelpPopup.Get());
    Deactivate(editorSharePopup.Get());
    Deactivate(inapp.Get());
    Deactivate(notificationPopup.Get());
}

void GameFinishScreen::Hide() {
    HideAll();
    Object().SetActive(false);
}

// True from the given step onwards: with the result at step 3, asking for 2 or 3 gives true and
// asking for 4 gives false. A hidden result gives false for every step.
bool GameFinishScreen::CampaignFinishShown(int animIdx) const {
    auto* result = campaignFinishScreen.Get();
    return result != nullptr && result->Object().ActiveInHierarchy() && result->animIdx >= animIdx;
}

namespace {
/// Presses the first way-on button of type `T` below `screen` when the screen shows.
template <class T>
bool PressIn(const platform::Component* screen) {
    if (screen == nullptr || !screen->Object().ActiveInHierarchy()) {
        return false;
    }
    T* button = screen->Object().GetInChildrenFirst<T>();
    if (button == nullptr) {
        return false;
    }
    // Calls the delegate itself, so going on this way does exactly what the button's own release
    // does.
    button->OnRelease();
    return true;
}
}  // namespace

// Answers at most one view, in a fixed order: rating prompt, notification prompt, chapter card,
// campaign card. While the rating prompt shows, the others are not tried, even if it has no button
// to press. The result tells the caller whether anything was answered.
bool GameFinishScreen::ClosePrompt() {
    if (RatePopup* rate = ratepopup.Get(); rate != nullptr && rate->Object().ActiveInHierarchy()) {
        // The rating prompt's back button is its "not now": it goes on to the next level.
        if (shell::ButtonScript* back = rate->backButton.Get();
            back != nullptr && back->GetDelegate() != nullptr) {
            back->GetDelegate()->OnRelease();
            return true;
        }
        return PressIn<RatepopupCloseButton>(rate);
    }
    if (shell::View* prompt = notificationPopup.Get();
        prompt != nullptr && prompt->Object().ActiveInHierarchy()) {
        // Closing counts as "no". If the view holds no such popup, the search goes on to the
        // cards.
        if (auto* popup = prompt->Object().GetInChildrenFirst<shell::NotificationPopup>()) {
            popup->OnNo();
            return true;
        }
    }
    // The campaign card is tried only when the chapter card pressed nothing, and it leaves through
    // its menu button rather than the editor or online one.
    ChapterFinishScreen* chapter = chapterFinishScreen.Get();
    return (chapter != nullptr && chapter->GoOn()) || PressIn<GameDoneMenuButton>(gameDoneScreen.Get());
}

bool ChapterFinishScreen::GoOn() {
    return PressIn<ChapterFinishNextButton>(this);
}

// Chapter 2, level 19 brings the chapter card, and chapter 4, level 19 the campaign card. Chapter
// 4, level 18 returns false and shows nothing.
bool GameFinishScreen::ShowCompleted() {
    auto* game = shell::Game::Shared();
    if (game == nullptr || game->GetLoadedLevelData().selectedLevel != kLastLevel) {
        return false;
    }
    if (game->GetLoadedLevelData().selectedChapter == kLastChapter) {
        ShowGameDone();
    } else {
        ShowChapterFinish();
    }
    return true;
}

// The name comes from the loaded level's numbers, not from the file name: chapter 0, level 4 reads
// "1 - 5". Nothing is activated here; the result appears with SetStars.
void GameFinishScreen::SetCampaignLevel(const std::string& /*fileName*/) {
    HideAll();
    auto* game = shell::Game::Shared();
    if (auto* result = campaignFinishScreen.Get(); result != nullptr && game != nullptr) {
        const auto& loaded = game->GetLoadedLevelData();
        result->SetLevelName(std::to_string(loaded.selectedChapter + 1) + " - " +
                             std::to_string(loaded.selectedLevel + 1));
    }
    if (auto* s = Symbol()) {
        s->SetFirstFrame(kCampaignFrame);
    }
}

void GameFinishScreen::SetStars(bool /*solved*/, bool secretFound, std::span<puzzle::Dust* const> dusts) {
    ActivateAt(kCampaignFrame);
    HideAll();
    if (auto* result = campaignFinishScreen.Get()) {
        result->SetStars(0, secretFound, dusts);
    }
    // Must follow HideAll, which has just switched the result off, and the setting of the stars,
    // so that the card opens with them in place.
    BeginCampaignResult();
}

// The same steps as the other overload, for a caller that has the cleaned flags instead of the
// dust objects.
void GameFinishScreen::SetStars(bool secretFound, std::vector<bool> cleaned) {
    ActivateAt(kCampaignFrame);
    HideAll();
    if (auto* result = campaignFinishScreen.Get()) {
        result->SetStars(secretFound, std::move(cleaned));
    }
    BeginCampaignResult();
}

void GameFinishScreen::BeginCampaignResult() {
    if (auto* s = Symbol()) {
        s->update = true;
    }
    if (auto* result = campaignFinishScreen.Get()) {
        result->Object().SetActive(true);
        if (auto* card = result->Get<animation::Fla::SymbolInstance>()) {
            // Only the stretch from frame 0 to kOpenEnd is played here.
            card->Play(0, CampaignFinishScreen::kOpenEnd, false);
            card->update = true;
        }
    }
    auto* game = shell::Game::Shared();
    if (auto* ad = game != nullptr ? game->GetAd() : nullptr) {
        ad->ShowBottomBanner();
    }
}

void GameFinishScreen::ShowCloudFinished(bool /*solved*/, bool /*secretFound*/,
                                         std::span<puzzle::Dust* const>) {
    if (auto* name = cloudLevelName.Get()) {
        name->SetText("-");
    }
    ActivateAt(kCloudFrame);
    // Clears before the online view is shown, since that view is among those switched off.
    HideAll();
    if (auto* view = cloudFinishScreen.Get()) {
        view->Show();
    }
    auto* game = shell::Game::Shared();
    if (auto* ad = game != nullptr ? game->GetAd() : nullptr) {
        ad->ShowBottomBanner();
    }
}

void GameFinishScreen::ShowRate() {
    ActivateAt(kRateFrame);
    if (auto* rate = ratepopup.Get()) {
        // RatePopup::Show does not activate its own object, and an earlier HideAll may have
        // switched it off.
        rate->Object().SetActive(true);
        rate->Show();
    }
}

// Plays back the host's own symbol; the prompt's card and button are played back by
// RatePopup::Hide.
void GameFinishScreen::HideRate() {
    if (auto* s = Symbol()) {
        PlayBackOnce(*s);
    }
}

void GameFinishScreen::ShowNotification() {
    ActivateAt(kNotificationFrame);
    if (auto* prompt = notificationPopup.Get()) {
        prompt->Show();
    }
}

void GameFinishScreen::ShowHelpShop() {
    PopupInSound();
    ActivateAt(kHelpShopFrame);
    if (auto* shop = ingameHelpShop.Get()) {
        shop->Show();
    }
    Deactivate(campaignFinishScreen.Get());
    // The cover is switched off and its symbol disabled as well, which is why ShowLoading and
    // HideLoading enable the symbol before using it.
    if (auto* loading = fullscreenLoadingPopup.Get()) {
        loading->Object().SetActive(false);
        if (auto* s = loading->Get<animation::Fla::SymbolInstance>()) {
            s->SetEnabled(false);
            s->UpdateFla(0);
        }
    }
}

// Closes the shop only. The campaign result that ShowHelpShop switched off is not brought back
// here.
void GameFinishScreen::HideHelpShop() {
    PopupOutSound();
    if (auto* shop = ingameHelpShop.Get()) {
        shop->Hide();
    }
}

void GameFinishScreen::ShowLoading() {
    if (auto* loading = fullscreenLoadingPopup.Get()) {
        if (auto* s = loading->Get<animation::Fla::SymbolInstance>()) {
            s->SetEnabled(true);
        }
        loading->Show();
    }
}

void GameFinishScreen::HideLoading() {
    if (auto* loading = fullscreenLoadingPopup.Get()) {
        if (auto* s = loading->Get<animation::Fla::SymbolInstance>()) {
            s->SetEnabled(true);
        }
        loading->Hide();
    }
}

void GameFinishScreen::ShowAdLoading() {
    Object().SetActive(true);
    // HideAll also switches off the loading cover, so the cover has to be shown after it.
    HideAll();
    ShowLoading();
}

// Unlike the result paths, this neither selects a host frame nor hides other views; the card
// appears along with whatever is showing.
void GameFinishScreen::ShowChapterFinish() {
    if (auto* screen = chapterFinishScreen.Get()) {
        screen->Show();
    }
}

void GameFinishScreen::ShowGameDone() {
    if (auto* screen = gameDoneScreen.Get()) {
        screen->Show();
    }
}

void GameFinishScreen::ShowInapp() {
    if (auto* shop = inapp.Get()) {
        shop->Open(false);
    }
}

void GameFinishScreen::CloseInapp() {
    if (auto* shop = inapp.Get()) {
        shop->Hide();
    }
}

void GameFinishScreen::ShowEditorSharePopup() {
    HideAll();
    if (auto* popup = editorSharePopup.Get()) {
        popup->Object().SetActive(true);
        popup->Show();
    }
}

// With an unbound popup the host is still activated and cleared, and nothing is shown on it.
void GameFinishScreen::ShowConsolePopup(shell::View* popup) {
    Object().SetActive(true);
    HideAll();
    if (popup != nullptr) {
        popup->Object().SetActive(true);
        popup->Show();
    }
}

void GameFinishScreen::ShowLevelName() {
    if (auto* result = campaignFinishScreen.Get()) {
        result->ShowLevelName();
    }
}

}  // namespace menus
