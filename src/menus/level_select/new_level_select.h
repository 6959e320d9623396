#pragma once

#include <array>
#include <string>
#include <vector>

#include "animation/fade/fade_script.h"
#include "animation/player/symbol_instance.h"
#include "animation/text/text_instance.h"
#include "menus/effects/secret_counter.h"
#include "menus/level_select/level_select_popup.h"
#include "menus/level_select/level_select_screen.h"
#include "menus/level_select/new_level_pack_scroll.h"
#include "platform/render/camera.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "shell/buttons/button_script.h"
#include "shell/profile/player_profile.h"

namespace menus {

class CampaignLevelButton;

/// The campaign level select: a strip of pages (one in front of chapter 1, the five chapters, an
/// end page) with twenty level buttons a chapter, each showing its level's state; locks over the
/// chapters not yet open, which play their opening when a chapter has been opened since the screen
/// was last built; a glow on the last played level; the secrets counter.
class NewLevelSelect : public LevelSelectScreen {
    KEL_COMPONENT(NewLevelSelect)
public:
    using LevelStatus = shell::PlayerProfile::LevelStatus;

    static constexpr int kChapters = 5;
    static constexpr int kLevels = 20;
    static constexpr float kLockedAlpha = 0.6f;
    static constexpr float kChapterAnimDelay = 1;  ///< seconds before a new chapter brightens
    static constexpr float kGlowRestFrame = 49;
    static constexpr float kGlowFrames = 50;
    static constexpr const char* kGlow = "next level glow.xml";
    static constexpr const char* kAlt = "Layer 1/level alt.xml";
    static constexpr const char* kGlowLayer = "play inside when unlocked";

    std::vector<platform::Handle<platform::SceneObject>> chapters;
    std::vector<platform::Handle<animation::Fla::SymbolInstance>> chapterAnims;
    platform::Handle<LevelSelectPopup> levelSelectPopup;
    float lockedAlpha = kLockedAlpha;
    float chapterAnimDelay = 0;
    std::array<std::vector<std::string>, kChapters> levels;  ///< `levels0` .. `levels4`
    platform::Handle<animation::FadeScript> fade;
    std::array<bool, kChapters> lockVisible{};
    platform::Handle<SecretCounter> secretsCount;
    std::vector<platform::Handle<animation::Fla::TextInstance>> chapterNames;
    std::array<platform::Handle<platform::SceneObject>, 4> chapterLocks;  ///< `chapterLock2` .. 5
    platform::Handle<NewLevelPackScroll> scroll;
    platform::Handle<shell::ButtonScript> backButton;
    /// The game camera, whose view width is the width of a page.
    platform::Handle<platform::Camera> gameCamera;
    int unlockedChapter = -1;
    bool locksInited = false;
    bool fistStart = true;
    std::vector<platform::Handle<animation::Fla::SymbolInstance>> lastNextPlayables;

    /// The frame label of a level's picture for its state.
    static const char* StatusLabel(LevelStatus status);
    /// The button object's name for a level index 0..19.
    static std::string ButtonName(int level);
    /// The level index of a button object's name.
    static int LevelIndexOf(const std::string& objectName);

    /// The index into `chapters` of a 0-based chapter.
    virtual int GetChapterIndex(int i) { return i + 1; }
    virtual void Prepare() { InitLocks(); }
    void Activate() override;
    virtual void Activated() {}
    /// After the chapter-unlock popup closed: rebuild, then open a chapter opened meanwhile.
    void CheckLocks() override;
    /// Centres a page at once (0 front page, 1..5 chapters, 6 end page).
    virtual void SelectChapter(int chapter);
    virtual void InitButtons() {}
    virtual std::string Get20LevelSymbolName() { return "base/20levels.xml"; }
    virtual CampaignLevelButton* GetButtonScriptForButton(platform::SceneObject& button);
    void Show() override;
    virtual void Animate();

    void InitLocks();
    void CheckUnlockedChapter(bool scrollToLast);
    void PlayUnlockedChaperAnim();
    bool IsChapterLockVisible(int i) const override { return i >= 0 && i < kChapters && lockVisible[i]; }
    const std::vector<std::string>& ChapterLevels(int chapter) const override;
    void ShowChapterUnlockAnim(int chapterFrom1) override;
    /// The lock over a 1-based chapter 2..5 (any other number: chapter 5's).
    platform::SceneObject* GetChapterLock(int n) const;
    bool ChapterLocked(int n) const;
    void UpdateStarsCount() override;
    void SetChapterNameVisible(int chapter, bool visible) override;
    /// The level button object of a 0-based chapter and level, or none.
    platform::SceneObject* FindButton(int chapter, int level);

    void Awake() override;
    void Start() override;
    void Update() override { Animate(); }

private:
    shell::PlayerProfile* Profile() const;
};

}  // namespace menus
