/*
 * Keeps one level button or one chapter lock of the campaign screen focused and turns controller
 * presses into moves between them. A button passes a direction to MoveLevelSelection, which picks
 * a level of the same chapter or crosses into a neighbouring one; the triggers, from a button or a
 * lock, change the chapter directly. Either way the two-argument SelectChapter records the
 * chapter, starts the glide that Animate plays out, and focuses a level when the chapter is open
 * or its lock when it is closed. Chapters count from 1 and levels from 0, so tables take
 * currentChapter - 1.
 */
#include "console/campaign/switch_level_select.h"

#include <algorithm>

#include "menus/common/find.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace console {

namespace {

shell::PlayerProfile* TheProfile() {
    shell::Game* game = shell::Game::Shared();
    return game != nullptr ? game->GetProfile() : nullptr;
}

void Focus(shell::ButtonScript* button) {
    if (shell::Game* game = shell::Game::Shared()) {
        game->FocusOnButton(button);
    }
}

}  // namespace

// A chapter outside 1..5 or a missing profile counts as closed, so callers need no range check of
// their own.
bool SwitchLevelSelect::ChapterOpen(int chapter) const {
    shell::PlayerProfile* profile = TheProfile();
    return profile != nullptr && chapter >= 1 && chapter <= kChapters && profile->IsChapterUnlocked(chapter);
}

void SwitchLevelSelect::FocusOnLock(int chapter) {
    // Chapter 1 is not looked up here. Without a lock object null is passed on, which asks the
    // game to focus on no button.
    platform::SceneObject* lock = chapter >= 2 && chapter <= kChapters ? GetChapterLock(chapter) : nullptr;
    Focus(lock != nullptr ? lock->Get<shell::ButtonScript>() : nullptr);
}

void SwitchLevelSelect::FocusOnLevel(int level) {
    if (currentChapter < 1 || currentChapter > kChapters || level < 0 || level >= kLevels) {
        return;
    }
    Focus(buttons[currentChapter - 1][level].Get());
}

void SwitchLevelSelect::Activate() {
    NewLevelSelect::Activate();
    // Focuses directly, since SelectLevel returns early when the level is already currentLevel and
    // would leave the focus elsewhere.
    if (currentLevel != -1) {
        FocusOnLevel(currentLevel);
    }
}

void SwitchLevelSelect::CheckLocks() {
    NewLevelSelect::CheckLocks();
    if (currentChapter == -1) {
        return;
    }
    if (ChapterOpen(currentChapter)) {
        SelectLevelOnChapter();
    } else {
        FocusOnLock(currentChapter);
    }
}

void SwitchLevelSelect::SelectChapter(int chapter) {
    // The phone's strip has an end page after the chapters, which the finished campaign shows;
    // the console's has none.
    SelectChapter(std::clamp(chapter, 1, kChapters), false);
}

void SwitchLevelSelect::InitButtons() {
    for (int c = 0; c < kChapters; ++c) {
        platform::SceneObject* page = c < static_cast<int>(chapters.size()) ? chapters[c].Get() : nullptr;
        platform::SceneObject* grid = page != nullptr ? menus::FindNamed(page, kPageSymbol) : nullptr;
        for (int b = 0; b < kLevels; ++b) {
            platform::SceneObject* button =
                grid != nullptr ? grid->Find("Layer 1/" + ButtonName(b)) : nullptr;
            if (button == nullptr) {
                buttons[c][b] = nullptr;
                continue;
            }
            // The cast relies on GetButtonScriptForButton below, which finds or adds a
            // SwitchCampaignLevelButton and returns no other type.
            auto* script = static_cast<SwitchCampaignLevelButton*>(GetButtonScriptForButton(*button));
            if (auto* alt = script->LevelAlt()) {
                alt->SetLayerVisible(kSelectedLayer, false);
            }
            buttons[c][b] = script;
        }
    }
}

menus::CampaignLevelButton* SwitchLevelSelect::GetButtonScriptForButton(platform::SceneObject& button) {
    if (auto* script = button.Get<SwitchCampaignLevelButton>()) {
        return script;
    }
    // Added once per button: a later InitButtons finds this script again. The back link is what
    // lets the button reach MoveLevelSelection and the chapter changes.
    auto& script = button.Add<SwitchCampaignLevelButton>();
    script.switchLevelSelect = this;
    return &script;
}

void SwitchLevelSelect::Show() {
    NewLevelSelect::Show();
    if (currentChapter != -1 && currentLevel != -1) {
        FocusOnLevel(currentLevel);
    } else if (currentChapter != -1 && !ChapterOpen(currentChapter)) {
        // Left from a closed chapter's lock: the focus goes back to it, or it would stay on the
        // screen that opened this one.
        FocusOnLock(currentChapter);
    }
}

void SwitchLevelSelect::Animate() {
    NewLevelSelect::Animate();
    if (animToChapterTimer == 0) {
        return;
    }
    menus::NewLevelPackScroll* strip = scroll.Get();
    if (strip == nullptr) {
        animToChapterTimer = 0;
        return;
    }
    // The timer falls from 1 to 0 at 2 per second. After a first frame of 0.1 s it is 0.8, and
    // Scroll gets 1 - 0.64 = 0.36 of targetScroll; on the frame that reaches 0 it gets all of it,
    // and the next frame returns at the top.
    animToChapterTimer =
        std::clamp(animToChapterTimer - kGlideSpeed * platform::Time().deltaTime, 0.0f, 1.0f);
    targetScroll = strip->scroller.ScrollToSegment(strip->Left(), currentChapter);
    strip->Scroll(targetScroll * (1 - animToChapterTimer * animToChapterTimer));
}

void SwitchLevelSelect::SelectChapter(int chapter, bool animate) {
    if (chapter == currentChapter) {
        return;
    }
    // Cleared first because both chapters may remember the same level: SelectLevel would then see
    // no change and leave the focus on the old chapter's button.
    currentLevel = -1;
    if (animate) {
        animToChapterTimer = 1;
        if (auto* strip = scroll.Get()) {
            targetScroll = strip->scroller.ScrollToSegment(strip->Left(), chapter);
        }
    } else {
        NewLevelSelect::SelectChapter(chapter);
        animToChapterTimer = 0;
    }
    for (int i = 0; i < static_cast<int>(pageIndicators.size()); ++i) {
        auto* indicator = pageIndicators[i].Get();
        if (indicator == nullptr) {
            continue;
        }
        // currentChapter still holds the old chapter here, so it must be set after this loop.
        // Going from 2 to 3, indicator 1 plays its off frames, indicator 2 its on frames, and the
        // rest stop at frame 0.
        if (i + 1 == currentChapter) {
            indicator->Play(kIndicatorOffStart, kIndicatorOffEnd, false);
        } else if (i + 1 == chapter) {
            indicator->Play(kIndicatorOnStart, kIndicatorOnEnd, false);
        } else {
            indicator->StopAnimation();
            indicator->SetFirstFrame(0);
        }
    }
    currentChapter = chapter;
    if (ChapterOpen(chapter)) {
        SelectLevelOnChapter();
    } else {
        FocusOnLock(chapter);
    }
}

void SwitchLevelSelect::SelectLevelOnChapter() {
    if (currentChapter < 1 || currentChapter > kChapters) {
        return;
    }
    if (levelSelections.empty()) {
        levelSelections.assign(kChapters, -1);
    }
    int& remembered = levelSelections[currentChapter - 1];
    // On the first visit the choice is the last level before the first locked one: with 0 to 6
    // open and 7 locked it is 6. It stays 0 if level 0 is locked or there is no profile.
    if (remembered == -1) {
        remembered = 0;
        shell::PlayerProfile* profile = TheProfile();
        for (int l = 0; l < kLevels && profile != nullptr; ++l) {
            if (profile->GetLevelStatus(currentChapter - 1, l) == LevelStatus::Locked) {
                break;
            }
            remembered = l;
        }
    }
    SelectLevel(remembered);
}

void SwitchLevelSelect::SelectLevel(int level) {
    if (level == currentLevel || currentChapter < 1 || currentChapter > kChapters) {
        return;
    }
    currentLevel = level;
    if (levelSelections.empty()) {
        levelSelections.assign(kChapters, -1);
    }
    levelSelections[currentChapter - 1] = level;
    FocusOnLevel(level);
}

void SwitchLevelSelect::NextChapterAt(int level) {
    if (currentChapter <= kChapters - 1 && ChapterOpen(currentChapter + 1)) {
        // SelectChapter focuses the chapter's remembered level; SelectLevel then replaces it, and
        // the memory, with the level at the edge just crossed.
        SelectChapter(currentChapter + 1, true);
        SelectLevel(level);
    }
}

void SwitchLevelSelect::PrevChapterAt(int level) {
    if (currentChapter >= 2) {
        SelectChapter(currentChapter - 1, true);
        SelectLevel(level);
    }
}

void SwitchLevelSelect::MoveLevelSelection(int dx, int dy) {
    // Moves wait until the glide is over, and do nothing while currentLevel is -1, as it is on a
    // lock.
    if (animToChapterTimer != 0 || currentLevel < 0) {
        return;
    }
    const int l = currentLevel;
    const int column = l % kColumns;
    const int row = l / kColumns;
    constexpr int kLast = kLevels - 1;
    if (dx > 0) {
        if (l == kLast) {
            NextChapterAt(0);
        } else {
            SelectLevel(l + 1);
        }
    } else if (dx < 0) {
        if (l == 0) {
            PrevChapterAt(kLast);
        } else {
            SelectLevel(l - 1);
        }
    } else if (dy > 0) {
        // Down keeps the column, 7 to 12. From the bottom row it goes on at the top of the next
        // column, 17 to 3, and from 19 into the next chapter.
        if (row < kRows - 1) {
            SelectLevel(l + kColumns);
        } else if (column < kColumns - 1) {
            SelectLevel(column + 1);
        } else {
            NextChapterAt(0);
        }
    } else if (dy < 0) {
        // Up mirrors this: from 2 it goes to 3 * 5 + 2 - 1 = 16, and from 0 to the previous
        // chapter's level 19.
        if (row > 0) {
            SelectLevel(l - kColumns);
        } else if (column > 0) {
            SelectLevel((kRows - 1) * kColumns + column - 1);
        } else {
            PrevChapterAt(kLast);
        }
    }
}

void SwitchLevelSelect::PrevChapter() {
    if (currentChapter > 1) {
        SelectChapter(currentChapter - 1, true);
    }
}

void SwitchLevelSelect::NextChapter() {
    // Unlike NextChapterAt this does not ask whether the chapter is open, so a closed one can be
    // shown with its lock focused. A press during a glide is taken too and sets the timer back to
    // 1.
    if (currentChapter >= 1 && currentChapter <= kChapters - 1) {
        SelectChapter(currentChapter + 1, true);
    }
}

// ---- Level buttons

void SwitchCampaignLevelButton::OnKeyB() {
    if (shell::Game* game = shell::Game::Shared()) {
        game->ShowMainMenu(true);
    }
}

void SwitchCampaignLevelButton::Move(int dx, int dy) {
    if (auto* select = switchLevelSelect.Get()) {
        select->MoveLevelSelection(dx, dy);
    }
}

void SwitchCampaignLevelButton::OnTriggerLeft() {
    if (auto* select = switchLevelSelect.Get()) {
        select->PrevChapter();
    }
}

void SwitchCampaignLevelButton::OnTriggerRight() {
    if (auto* select = switchLevelSelect.Get()) {
        select->NextChapter();
    }
}

void SwitchCampaignLevelButton::BecameFocus() {
    shell::PlayerProfile* profile = TheProfile();
    // The button's chapter counts from 0, IsChapterUnlocked from 1. In a closed chapter the
    // selected layer stays hidden even with the focus.
    const bool open = profile != nullptr && profile->IsChapterUnlocked(chapter + 1);
    if (auto* alt = LevelAlt()) {
        alt->SetLayerVisible(SwitchLevelSelect::kSelectedLayer, open);
    }
}

void SwitchCampaignLevelButton::ResignFocus() {
    if (auto* alt = LevelAlt()) {
        alt->SetLayerVisible(SwitchLevelSelect::kSelectedLayer, false);
    }
}

// ---- Locks

void SwitchLevelSelectLockButton::OnKeyA() {
    const glm::vec3 origin(0.0f);
    // The press is passed on as a touch that is released at the very point where it began.
    tapPosition = origin;
    Release(origin);
}

void SwitchLevelSelectLockButton::ToMenu() {
    if (shell::Game* game = shell::Game::Shared()) {
        game->ShowMainMenu(true);
    }
}

void SwitchLevelSelectLockButton::OnTriggerLeft() {
    if (auto* select = switchLevelSelect.Get()) {
        select->PrevChapter();
    }
}

void SwitchLevelSelectLockButton::OnTriggerRight() {
    if (auto* select = switchLevelSelect.Get()) {
        select->NextChapter();
    }
}

// ---- Page strip

void SwitchLevelPackScroll::UpdateLeftandRightArrow() {
    // Pages count from 0 here: the left arrow hides on page 0, the right one on page 4.
    const int index = scroller.SelectedSegmentIndex(Left());
    if (auto* right = rightArrow.Get()) {
        right->SetActive(index != kLastPage);
    }
    if (auto* left = leftArrow.Get()) {
        left->SetActive(index != 0);
    }
}

}  // namespace console
