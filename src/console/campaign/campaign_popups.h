#pragma once

#include "animation/fade/fade_script.h"
#include "menus/finish/game_finish_screen.h"
#include "menus/level_select/level_select_popup.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_script.h"
#include "shell/game/game.h"
#include "shell/game/view.h"

namespace console {

/// The level select's popup host: the chapter offer opens over whatever shows, without a sound
/// of its own; chapter -1 only hands the focus back to the open offer.
class SwitchLevelSelectPopup : public menus::LevelSelectPopup {
    KEL_COMPONENT(SwitchLevelSelectPopup)
public:
    void ShowUnlock(int chapterIdx) override;
};

/// The offer to open a chapter for secrets; while open, its control script holds the focus.
class SwitchMainMenuUnlockChapterPopup : public menus::MainMenuUnlockChapterPopup {
    KEL_COMPONENT(SwitchMainMenuUnlockChapterPopup)
public:
    void Open(int chapterIdx) override;
    void Reopen() override;
};

/// The chapter offer's controller: A buys (or says that the secrets are too few), B closes.
class SwitchMainMenuUnlockChapterPopupControlScript : public shell::ButtonScript {
    KEL_COMPONENT(SwitchMainMenuUnlockChapterPopupControlScript)
public:
    void Tap(const glm::vec3&) override {}
    void Touch(const glm::vec3&) override {}
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3&) override {}
    void BecameFocus() override {}
    void ResignFocus() override {}
    void OnKeyA() override;
    void OnKeyB() override;
    /// Minus closes it as B does, like every other card.
    void OnKeyMinus() override { OnKeyB(); }
    void OnCursorUp() override {}
    void OnCursorDown() override {}
    void OnLeftJoysticUp() override {}
    void OnLeftJoysticDown() override {}
};

class SwitchMainMenuUnkockChapterBuyForSecretsButton
    : public menus::MainMenuUnkockChapterBuyForSecretsButton {
    KEL_COMPONENT(SwitchMainMenuUnkockChapterBuyForSecretsButton)
};

class SwitchMainMenuUnkockChapterCloseButton : public menus::MainMenuUnkockChapterCloseButton {
    KEL_COMPONENT(SwitchMainMenuUnkockChapterCloseButton)
};

/// In place of the phone's secrets shop: a card that says the secrets are too few.
class SwitchNotEnoughSecretsPopup : public shell::View {
    KEL_COMPONENT(SwitchNotEnoughSecretsPopup)
public:
    platform::Handle<menus::LevelSelectPopup> levelSelectPopup;
    platform::Handle<shell::ButtonScript> okButton;
    bool close = false;

    void Show() override { Open(); }
    void Hide() override { Close(); }
    void Open();
    void Close();
    void AnimationFinished() override;
};

/// The not-enough-secrets card's button: A or B closes the card.
class SwitchNotEnoughSecretsPopupOkButton : public shell::ButtonScript {
    KEL_COMPONENT(SwitchNotEnoughSecretsPopupOkButton)
public:
    platform::Handle<SwitchNotEnoughSecretsPopup> switchNotEnoughSecretsPopup;

    void Tap(const glm::vec3&) override {}
    void Touch(const glm::vec3&) override {}
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3&) override {}
    void OnKeyA() override;
    void OnKeyB() override { OnKeyA(); }
    void OnKeyMinus() override { OnKeyA(); }
    void OnCursorUp() override {}
    void OnCursorDown() override {}
    void OnLeftJoysticUp() override {}
    void OnLeftJoysticDown() override {}
};

/// The chapter-completed card, with the focus on Next; the console offers no advert.
class SwitchChapterFinishScreen : public menus::ChapterFinishScreen {
    KEL_COMPONENT(SwitchChapterFinishScreen)
public:
    platform::Handle<shell::ButtonScript> nextButton;

    void Show() override;
    bool GoOn() override;
    void OnNext();
};

/// The campaign-completed card: back to the level select, to the online levels or to the own
/// levels, each behind a cover.
class SwitchGameDoneScreen : public menus::GameDoneScreen {
    KEL_COMPONENT(SwitchGameDoneScreen)
public:
    platform::Handle<shell::ButtonScript> backToMenuButton;
    platform::Handle<animation::FadeScript> fade;

    void Show() override;
    void OnMenu();
    void OnCloud();
    void OnEditor();

private:
    using ScreenOperation = void (shell::Game::*)();
    void CoverThen(ScreenOperation next);
};

}  // namespace console
