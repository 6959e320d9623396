/*
 * Runs a tutorial as a task that waits on flags, while the pieces and the popup report play events
 * through the active tutorial. Each report goes to a reaction in actions, which the script fills
 * in before its first wait. Finish ends the task and removes the component.
 */
#include "puzzle/play/level_tutorial.h"

#include "platform/scene/scene_object.h"
#include "puzzle/board/position.h"
#include "puzzle/play/playfield.h"
#include "puzzle/play/shell_links.h"

namespace puzzle {

void LevelTutorial::Start() {
    ActiveHandle() = this;
    StartTask(Run());
}

platform::Task LevelTutorial::Run() {
    co_await platform::NextFrame{};
}

void LevelTutorial::TutorialPopupClosed() {
    if (actions.OnTutorialClosed) {
        actions.OnTutorialClosed();
    }
}

void LevelTutorial::DustPickedUp() {
    if (actions.OnDustPickedUp) {
        actions.OnDustPickedUp();
    }
}

void LevelTutorial::StarStored() {
    if (actions.OnStarStored) {
        actions.OnStarStored();
    }
}

// Result starts as true, so a script without a reaction to moves lets them through.
bool LevelTutorial::SoapMoved(Direction direction) {
    Result result;
    if (actions.OnSoapMoved) {
        actions.OnSoapMoved(result, direction);
    }
    return result.value;
}

void LevelTutorial::Finish() {
    // Another tutorial may have registered since, and its entry must stay.
    if (ActiveHandle().Get() == this) {
        ActiveHandle() = nullptr;
    }
    StopAllTasks();
    Object().DestroyComponent(this);
}

platform::Task Chapter1Level2::Run() {
    TutorialPopup* popup = playfield ? playfield->tutorialPopup.Get() : nullptr;
    if (popup != nullptr) {
        popup->ShowChapter1Level2A();
    }
    // The reactions only set flags, so dust cleaned before the popup closes still counts when the
    // script gets to that wait.
    actions.OnTutorialClosed = [this]() { popupClosed_ = true; };
    actions.OnDustPickedUp = [this]() { dustPickedUp_ = true; };
    actions.OnStarStored = [this]() { starStored_ = true; };
    actions.OnSoapMoved = [this](Result& result, Direction direction) {
        // Before the second popup is closed, moves in any direction pass; from then on the
        // restriction holds until the tutorial ends.
        if (!restricted_) {
            return;
        }
        // The console's board is turned: its move South is a swipe East.
        const Direction allowed = Position::Turned() ? East : South;
        result.value = direction == allowed;
        // Input waits for the secret to be stored; once it is, nothing would turn it on again.
        if (result.value && !starStored_) {
            shell_links::DisableInput();
        }
    };
    co_await platform::WaitUntil{[this]() { return popupClosed_; }};
    co_await platform::WaitUntil{[this]() { return dustPickedUp_; }};
    // Cleared before the next popup shows, or the wait below would pass on the earlier closing.
    popupClosed_ = false;
    if (popup = playfield ? playfield->tutorialPopup.Get() : nullptr; popup != nullptr) {
        popup->ShowChapter1Level2B();
    }
    co_await platform::WaitUntil{[this]() { return popupClosed_; }};
    restricted_ = true;
    if (playfield) {
        // Takes the board direction, since the arrow does its own turning, unlike the check of the
        // swipe above.
        playfield->TutorialShowHelpForSoap(0, South);
    }
    co_await platform::WaitUntil{[this]() { return starStored_; }};
    popupClosed_ = false;
    // Undoes the DisableInput of the accepted move, so that the player can act again.
    shell_links::EnableInput();
    if (popup = playfield ? playfield->tutorialPopup.Get() : nullptr; popup != nullptr) {
        popup->ShowChapter1Level2C();
    }
    co_await platform::WaitUntil{[this]() { return popupClosed_; }};
    Finish();
}

}  // namespace puzzle
