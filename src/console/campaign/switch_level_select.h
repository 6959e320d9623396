#pragma once

#include <array>
#include <vector>

#include "animation/player/symbol_instance.h"
#include "menus/level_select/level_buttons.h"
#include "menus/level_select/level_select_popup.h"
#include "menus/level_select/new_level_pack_scroll.h"
#include "menus/level_select/new_level_select.h"
#include "platform/scene/handle.h"

namespace console {

class SwitchCampaignLevelButton;

/// The console's level select, walked with the controller: one level button of the current
/// chapter holds the focus, the directions move it over the chapter's 5 x 4 grid and on into the
/// neighbouring chapters, the triggers jump a chapter, and the page strip glides to the chapter
/// shown. Its pages are the five chapters only.
class SwitchLevelSelect : public menus::NewLevelSelect {
    KEL_COMPONENT(SwitchLevelSelect)
public:
    static constexpr int kColumns = 5;
    static constexpr int kRows = 4;
    static constexpr float kGlideSpeed = 2;  ///< the glide's timer runs out in half a second
    // The page indicators' frames: switching on, then off.
    static constexpr float kIndicatorOnStart = 0, kIndicatorOnEnd = 5.99f;
    static constexpr float kIndicatorOffStart = 6, kIndicatorOffEnd = 11.99f;
    static constexpr const char* kSelectedLayer = "selected";
    static constexpr const char* kPageSymbol = "base/20levels_sw.xml";

    std::vector<platform::Handle<animation::Fla::SymbolInstance>> pageIndicators;
    int currentChapter = -1;  ///< 1..5
    int currentLevel = -1;    ///< 0..19
    /// Per chapter, the level last focused there; made at first use, -1 for none yet.
    std::vector<int> levelSelections;
    float targetScroll = 0;
    float animToChapterTimer = 0;
    std::array<std::array<platform::Handle<SwitchCampaignLevelButton>, kLevels>, kChapters> buttons;

    int GetChapterIndex(int i) override { return i; }
    void Activate() override;
    void Activated() override { SelectLevel(currentLevel); }
    void CheckLocks() override;
    /// Any page past the chapters (the finished campaign's end page) shows the last chapter.
    void SelectChapter(int chapter) override;
    void InitButtons() override;
    std::string Get20LevelSymbolName() override { return kPageSymbol; }
    menus::CampaignLevelButton* GetButtonScriptForButton(platform::SceneObject& button) override;
    void Show() override;
    void Animate() override;

    void SelectChapter(int chapter, bool animate);
    void SelectLevelOnChapter();
    void SelectLevel(int level);
    void MoveLevelSelection(int dx, int dy);
    void LevelsUp() { MoveLevelSelection(0, -1); }
    void LevelsDown() { MoveLevelSelection(0, 1); }
    void LevelsLeft() { MoveLevelSelection(-1, 0); }
    void LevelsRight() { MoveLevelSelection(1, 0); }
    void PrevChapter();
    void NextChapter();

private:
    bool ChapterOpen(int chapter) const;
    void FocusOnLock(int chapter);
    void FocusOnLevel(int level);
    /// Glides to the next open chapter's first level, or the previous chapter's last one.
    void NextChapterAt(int level);
    void PrevChapterAt(int level);
};

/// A level button of the console's level select.
class SwitchCampaignLevelButton : public menus::CampaignLevelButton {
    KEL_COMPONENT(SwitchCampaignLevelButton)
public:
    platform::Handle<SwitchLevelSelect> switchLevelSelect;

    void Prepare() override {}
    void OnKeyA() override { CampaignLevelButton::OnRelease(); }
    void OnKeyB() override;
    void OnKeyPlus() override { OnKeyB(); }
    void OnCursorUp() override { Move(0, -1); }
    void OnCursorDown() override { Move(0, 1); }
    void OnCursorLeft() override { Move(-1, 0); }
    void OnCursorRight() override { Move(1, 0); }
    void OnLeftJoysticUp() override { Move(0, -1); }
    void OnLeftJoysticDown() override { Move(0, 1); }
    void OnLeftJoysticLeft() override { Move(-1, 0); }
    void OnLeftJoysticRight() override { Move(1, 0); }
    void OnTriggerLeft() override;
    void OnTriggerRight() override;
    void BecameFocus() override;
    void ResignFocus() override;

private:
    void Move(int dx, int dy);
};

/// The lock over a closed chapter: A offers to open it, the triggers change the chapter.
class SwitchLevelSelectLockButton : public menus::LevelSelectLockButton {
    KEL_COMPONENT(SwitchLevelSelectLockButton)
public:
    platform::Handle<SwitchLevelSelect> switchLevelSelect;

    void OnKeyA() override;
    void OnKeyB() override { ToMenu(); }
    void OnKeyMinus() override { ToMenu(); }
    void OnKeyPlus() override { ToMenu(); }
    void OnTriggerLeft() override;
    void OnTriggerRight() override;
    void BecameFocus() override {}
    void ResignFocus() override {}

private:
    static void ToMenu();
};

/// The page strip: its arrows show at once on every page but the outer ones.
class SwitchLevelPackScroll : public menus::NewLevelPackScroll {
    KEL_COMPONENT(SwitchLevelPackScroll)
public:
    static constexpr int kLastPage = 4;
    void UpdateLeftandRightArrow() override;
};

}  // namespace console
