/*
 * Drives the bar over the play screen and the buttons that leave, retry or ask for help. The menu
 * keeps the help's state in two flags and mirrors it on the icon, while its hint overlay turns
 * game input off until the player dismisses it. Buttons that change the screen usually hand the
 * change to a fade as a callback and run it directly when no fade is bound. Such callbacks can run
 * late, so they look up the game again and hold their button by handle.
 */
#include "menus/ingame/ingame_menu.h"

#include "menus/common/ad_chance.h"
#include "menus/common/popup.h"
#include "menus/common/sounds.h"
#include "menus/finish/game_finish_screen.h"
#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"
#include "shell/save/save_data.h"

namespace menus {
namespace {

// The save file that answering No deletes.
constexpr const char* kAutosave = "Autosave";

/// A touch or click has just ended, or a console button came. `mouseDown` keeps the mouse
/// button's state between frames.
bool InputEnded(bool& mouseDown) {
    auto* input = platform::Device().input;
    const bool wasDown = mouseDown;
    // Updated before any return below, so the stored state is right for the next frame whichever
    // input answers first.
    mouseDown = input != nullptr && input->MousePresent() && input->MouseButton(0);
    if (auto* game = shell::Game::Shared(); game != nullptr && game->IsAnyButtonPressed()) {
        return true;
    }
    if (input == nullptr) {
        return false;
    }
    // Only the first touch counts; the end of a second finger's touch is not noticed.
    if (input->TouchSupported() && !input->Touches().empty()) {
        const auto phase = input->Touches().front().phase;
        if (phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Canceled) {
            return true;
        }
    }
    // True for the single frame in which the button goes up: down last frame and up now. A held or
    // idle button gives false.
    return wasDown && !mouseDown;
}

}  // namespace

void IngameMenu::Show(bool showHelpButton, bool helpBought) {
    Object().SetActive(true);
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        s->update = true;
    }
    // Also clears the help flags, so each Show starts with the help neither running nor paused.
    ShowHelpButton(showHelpButton, helpBought);
    UpdateDots();
}

void IngameMenu::SetIcon(float frame) {
    auto* icon = buttonHelp.Get();
    // Leaves the symbol alone when it already shows the wanted frame.
    if (icon != nullptr && icon->FirstFrame() != frame) {
        icon->SetFirstFrame(frame);
    }
}

void IngameMenu::ShowHelpButton(bool show, bool helpBought) {
    helpActivated = false;
    helpPaused = false;
    if (auto* button = helpButton.Get()) {
        button->Object().SetActive(show);
    }
    // Frame 1 when the help is bought, 0 when not; set even while the button itself is hidden.
    SetIcon(helpBought ? kHelpBoughtOrPaused : kHelpNotBought);
}

void IngameMenu::UpdateDots() {
    for (auto& dot : adDots) {
        if (dot) {
            dot->SetActive(false);
        }
    }
}

void IngameMenu::HelpStarted() {
    helpActivated = true;
    SetIcon(kHelpRunning);
}

// helpActivated stays set, so paused help still counts as active and IsHelpPaused tells the two
// apart. ResumeHelp clears the pause but not the icon, which returns to running with HelpStarted.
void IngameMenu::PauseHelp() {
    helpPaused = true;
    SetIcon(kHelpBoughtOrPaused);
}

void IngameMenu::ShowHelp() {
    helpIsVisible = true;
    if (auto* s = helpAnim.Get()) {
        s->Object().SetActive(true);
        PlayOnce(*s);
    }
    // Paired with EnableInput in HideHelp. The overlay can still be dismissed, because Update
    // reads touches and the mouse from the device.
    if (auto* game = shell::Game::Shared()) {
        game->DisableInput();
    }
}

void IngameMenu::HideHelp() {
    // Cleared at once, so Update does not hide the overlay a second time while it plays back.
    helpIsVisible = false;
    if (auto* s = helpAnim.Get()) {
        PlayBackOnce(*s);
    }
    if (auto* game = shell::Game::Shared()) {
        game->EnableInput();
    }
}

void IngameMenu::Update() {
    // Runs on every frame, even with the overlay hidden, to keep the mouse state current.
    // Otherwise an old "down" could look like a release on the first frame after the overlay
    // opens.
    const bool ended = InputEnded(mouseDown_);
    if (!helpIsVisible) {
        return;
    }
    auto* s = helpAnim.Get();
    // A release during the overlay's animation is dropped, not remembered, so the tap that brought
    // it up cannot close it.
    if (s != nullptr && s->playing) {
        return;
    }
    if (ended) {
        HideHelp();
    }
}

// ---- Buttons

void PlayfieldBackButton::Leave(bool withBubble, bool toCloud) {
    auto* field = playfield.Get();
    // Captures the target by value, since the fade may call this after Leave has returned.
    auto show = [toCloud]() {
        if (auto* g = shell::Game::Shared()) {
            toCloud ? g->ShowCloudLevels() : g->ShowCampaignLevels();
        }
    };
    auto* f = field != nullptr ? field->fade.Get() : nullptr;
    if (f == nullptr) {
        show();
        return;
    }
    f->Object().SetActive(true);
    if (withBubble) {
        f->FadeIn(show, animation::Music::Menu);
    } else {
        f->FadeInWithoutBubble(show, animation::Music::Menu);
    }
}

void PlayfieldBackButton::OnRelease() {
    auto* field = playfield.Get();
    // Checked before the sound, so a refused press is silent.
    if (field == nullptr || !field->CanGoBack()) {
        return;
    }
    ButtonInSound();
    auto* game = shell::Game::Shared();
    if (game == nullptr) {
        return;
    }
    // The playfield knows the host only by its base type. If it is unbound or of another type, the
    // advert step gets no loading cover.
    auto* host = dynamic_cast<GameFinishScreen*>(field->gameFinishScreen.Get());
    shell::FullscreenLoadingPopup* loading = host != nullptr ? host->fullscreenLoadingPopup.Get() : nullptr;
    platform::Handle<PlayfieldBackButton> self = this;
    switch (game->GetLoadedLevelData().mapType) {
        case shell::LoadedLevelData::MapType::Campaign:
        case shell::LoadedLevelData::MapType::Cloud: {
            // Read now rather than in the callback, as another level may be loaded by the time the
            // advert ends.
            const bool cloud = game->GetLoadedLevelData().mapType == shell::LoadedLevelData::MapType::Cloud;
            LeaveWithAdChance(loading, [self, cloud]() {
                // An advert may end long after the player left another way; a cover then started
                // on the hidden play screen would never lift, and input would stay off.
                auto* me = self.Get();
                auto* shown = me != nullptr ? me->playfield.Get() : nullptr;
                if (shown != nullptr && shown->Object().ActiveInHierarchy()) {
                    // A campaign level leaves with the bubble to the campaign list, an online
                    // level without it to the online list.
                    me->Leave(!cloud, cloud);
                }
            });
            break;
        }
        case shell::LoadedLevelData::MapType::Editor: {
            auto* level = editor.Get();
            auto* box = areYouSureMessageBox.Get();
            // With no editor bound, no changes or no box to ask with, the level is left at once.
            // Otherwise the box's answer buttons carry on from here.
            if (level == nullptr || !level->IsChanged() || box == nullptr) {
                game->ShowEditorLevels();
                return;
            }
            box->SetActive(true);
            if (auto* s = box->Get<animation::Fla::SymbolInstance>()) {
                PlayOnce(*s);
            }
            break;
        }
        default:
            break;
    }
}

void PlayfieldHelpButton::OnRelease() {
    ButtonInSound();
    auto* field = playfield.Get();
    auto* game = shell::Game::Shared();
    if (field == nullptr || game == nullptr) {
        return;
    }
    // Active help is paused before ownership is looked at, so the offer to buy comes only when no
    // help is active.
    if (field->IsHelpActive()) {
        field->PauseHelp();
    } else if (!game->IsHelpBought()) {
        field->BuyHelp();
    } else {
        field->ResumeHelp();
        field->ShowHelp();
    }
}

void RetryButtonScript::OnRelease() {
    ButtonInSound();
    if (auto* game = shell::Game::Shared()) {
        game->Retry();
    }
}

void RetryButtonScript::OnBack() {
    ButtonInSound();
    if (auto* game = shell::Game::Shared()) {
        game->ShowEditor();
    }
}

void PlayfieldEditorButton::OnRelease() {
    if (auto* game = shell::Game::Shared()) {
        game->ShowEditor();
    }
}

void AreYouSureAnswer::OnRelease() {
    ButtonOutSound();
    PopupOutSound();
    if (auto* popup = areYouSurePopup.Get()) {
        if (auto* s = popup->Get<animation::Fla::SymbolInstance>()) {
            PlayBackOnce(*s);
        }
    }
    // Held by handle: if the button is gone when the fade calls back, no answer is given.
    platform::Handle<AreYouSureAnswer> self = this;
    auto answer = [self]() {
        auto* me = self.Get();
        if (me == nullptr) {
            return;
        }
        // The popup is switched off only here, which leaves its closing animation time to be seen
        // during the fade.
        if (auto* popup = me->areYouSurePopup.Get()) {
            popup->SetActive(false);
        }
        me->Answer();
    };
    if (auto* f = fade.Get()) {
        f->Object().SetActive(true);
        f->FadeInWithoutBubble(answer);
    } else {
        answer();
    }
}

// Backing out gives no answer: nothing is stored, the autosave stays and the level remains open.
void AreYouSureAnswer::OnBack() {
    ButtonOutSound();
    PopupOutSound();
    onConsoleHide.Invoke();
}

void AreYouSureYes::Answer() {
    auto* game = shell::Game::Shared();
    if (game == nullptr) {
        return;
    }
    // Stores before the screen changes; without a store the level is still left.
    if (auto* store = game->GetEditorSave()) {
        store->SaveEditorLevelLevel(nullptr);
    }
    if (game->GetLoadedLevelData().mapType == shell::LoadedLevelData::MapType::Editor) {
        game->ShowEditorLevels();
    }
}

void AreYouSureNo::Answer() {
    auto* game = shell::Game::Shared();
    // Checked before the deletion, so the autosave is removed only when leaving an own level.
    if (game == nullptr || game->GetLoadedLevelData().mapType != shell::LoadedLevelData::MapType::Editor) {
        return;
    }
    if (auto* save = game->GetSaveData()) {
        save->DeleteFile(kAutosave);
    }
    game->ShowEditorLevels();
}

void BackToEditorButton::OnRelease() {
    ButtonOutSound();
    auto back = []() {
        if (auto* g = shell::Game::Shared()) {
            g->GoBackToEditor();
        }
    };
    if (auto* f = fade.Get()) {
        f->Object().SetActive(true);
        f->FadeInWithoutBubble(back);
    } else {
        back();
    }
}

// Goes back at once, without the fade that a release uses.
void BackToEditorButton::OnBack() {
    ButtonOutSound();
    if (auto* game = shell::Game::Shared()) {
        game->GoBackToEditor();
    }
}

void BackToCloudListButton::OnRelease() {
    if (auto* game = shell::Game::Shared()) {
        game->ShowCloudLevels();
    }
}

}  // namespace menus
