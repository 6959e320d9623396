#pragma once

#include <array>
#include <functional>
#include <glm/glm.hpp>

#include "animation/player/symbol_instance.h"
#include "menus/common/doors.h"
#include "menus/common/popup.h"
#include "menus/level_select/level_select_screen.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"
#include "shell/buttons/fullscreen_loading_popup.h"
#include "shell/game/screens.h"
#include "shell/game/view.h"

namespace menus {

class LevelSelectPopup;
class MainMenuUnkockChapterBuyForSecretsButton;

/// Spends the price on the chapter shown, or opens the secrets shop when too few are left.
class MainMenuUnkockChapterBuyForSecretsButton : public shell::ButtonDelegate {
    KEL_COMPONENT(MainMenuUnkockChapterBuyForSecretsButton)
public:
    platform::Handle<LevelSelectPopup> popup;
    int selectedChapter = 2;  ///< 1-based

    void OnRelease() override;
};

/// The popup that offers to open a locked chapter for secrets.
class MainMenuUnlockChapterPopup : public Popup {
    KEL_COMPONENT(MainMenuUnlockChapterPopup)
public:
    using CloseDelegate = std::function<void()>;

    /// The language table's keys of the chapter names, chapters 1 to 5.
    std::array<const char*, 5> chapterNames = {"moldy_matters", "x-stream", "privileged", "flushed_away",
                                               "brushworks"};
    platform::Handle<LevelSelectScreen> newLevelSelect;
    platform::Handle<animation::Fla::SymbolInstance> levelText;  ///< text "chapterName"
    platform::Handle<animation::Fla::SymbolInstance> priceText;  ///< text "bubblePrice"
    platform::Handle<LevelSelectPopup> popup;
    int chapterIdx = 2;  ///< 1-based
    CloseDelegate closeDelegate;
    platform::Handle<MainMenuUnkockChapterBuyForSecretsButton> mainMenuUnkockChapterBuyForSecretsButton;

    virtual void Open(int chapterIdx);
    virtual void Reopen() {}
    void Close();
    void Close(CloseDelegate callback);

protected:
    void Opened() override;
    void Closed() override;

private:
    void ShowPageName(bool visible);
};

/// The popup that offers a level marked to open early for watching an advert.
class LevelSelectSkipPopup : public Popup {
    KEL_COMPONENT(LevelSelectSkipPopup)
public:
    platform::Handle<LevelSelectPopup> popup;

    void Open();
    void Close();

protected:
    void Closed() override;
};

/// The host of the level select's popups; its own symbol selects the panel ("chapterUnlock",
/// "skipLevel").
class LevelSelectPopup : public shell::LevelSelectPopups {
    KEL_COMPONENT(LevelSelectPopup)
public:
    platform::Handle<LevelSelectSkipPopup> levelSkip;
    platform::Handle<SecretsShop> inapp;
    platform::Handle<MainMenuUnlockChapterPopup> unlockChapter;
    platform::Handle<shell::FullscreenLoadingPopup> fullscreenLoadingPopup;
    platform::Handle<LevelChoice> levelSelectWatchAdWatchButton;
    platform::Handle<shell::View> switchNotEnoughSecretsPopup;
    platform::Handle<shell::View> notificationPopup;
    platform::Handle<LevelSelectScreen> newLevelSelect;
    int lastChapterIdx = 2;

    void HideAll();
    void ShowUnlock(int chapterIdx) override;
    void HideUnlock();
    void CloseUnlock() { HideUnlock(); }
    void ShowAdUnlock(int chapter, int level) override;
    void CloseAdUnlock();
    void HideAdUnlock();
    void ShowInapp();
    void CloseInapp();
    void ShowLoading();
    void HideLoading();
    void ShowNotifications();
    void ShowNotEnoughSecrets();

private:
    animation::Fla::SymbolInstance* Symbol() const { return Get<animation::Fla::SymbolInstance>(); }
};

/// A chapter's lock on its page: a tap opens the chapter-unlock popup; a drag moves the pages.
class LevelSelectLockButton : public shell::ButtonScript {
    KEL_COMPONENT(LevelSelectLockButton)
public:
    static constexpr float kDragLimit = 5;

    int chapterIdx = 2;  ///< 1-based
    platform::Handle<LevelSelectPopup> levelSkip;
    glm::vec3 tapPosition{0};

    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Cancel(const glm::vec3&) override { userInteractionDisabled = false; }
    void Release(const glm::vec3& position) override;
};

class MainMenuUnkockChapterCloseButton : public shell::ButtonDelegate {
    KEL_COMPONENT(MainMenuUnkockChapterCloseButton)
public:
    platform::Handle<MainMenuUnlockChapterPopup> mainMenuUnlockChapterPopup;

    void OnRelease() override;
};

}  // namespace menus
