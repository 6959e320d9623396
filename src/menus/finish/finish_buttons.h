#pragma once

#include "animation/fade/fade_script.h"
#include "menus/finish/game_finish_screen.h"
#include "platform/scene/handle.h"
#include "platform/scene/task.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"

// The finish screens' one-line button behaviours.

namespace menus {

/// Next on the campaign or online result.
class GameFinishNextButton : public shell::ButtonDelegate {
    KEL_COMPONENT(GameFinishNextButton)
public:
    platform::Handle<GameFinishScreen> gameFinishScreen;
    void OnRelease() override;
};

/// Menu on the campaign or online result.
class GameFinishMenuButton : public shell::ButtonDelegate {
    KEL_COMPONENT(GameFinishMenuButton)
public:
    platform::Handle<animation::FadeScript> fade;
    platform::Handle<GameFinishScreen> gameFinishScreen;
    void OnRelease() override;

private:
    void ShowMenu();
};

/// Next on the chapter-completed card.
class ChapterFinishNextButton : public shell::ButtonDelegate {
    KEL_COMPONENT(ChapterFinishNextButton)
public:
    platform::Handle<GameFinishScreen> gameFinishScreen;
    void OnRelease() override;
};

/// The campaign-completed card's three ways on: the level select, the own levels, the online ones.
class GameDoneMenuButton : public shell::ButtonDelegate {
    KEL_COMPONENT(GameDoneMenuButton)
public:
    platform::Handle<animation::FadeScript> fade;
    void OnRelease() override;
};

class GameDoneEditorButton : public shell::ButtonDelegate {
    KEL_COMPONENT(GameDoneEditorButton)
public:
    platform::Handle<animation::FadeScript> fade;
    void OnRelease() override;
};

class GameDoneCloudButton : public shell::ButtonDelegate {
    KEL_COMPONENT(GameDoneCloudButton)
public:
    platform::Handle<animation::FadeScript> fade;
    void OnRelease() override;
};

/// The full-screen skip of the tally: a release anywhere on it, or the console's A key.
class LevelFinishSkipAnim : public shell::ButtonScript {
    KEL_COMPONENT(LevelFinishSkipAnim)
public:
    platform::Handle<GameFinishScreen> gameFinishScreen;

    void PlayTapAnim() override {}
    void PlayReleaseAnim() override {}
    void Tap(const glm::vec3&) override {}
    void Touch(const glm::vec3&) override {}
    void Cancel(const glm::vec3&) override {}
    void Release(const glm::vec3&) override { Skip(); }
    void OnKeyA() override { Skip(); }
    void BecameFocus() override { inFocus = true; }
    void ResignFocus() override { inFocus = false; }
    void AnimationFinished() override;

private:
    void Skip();
};

/// Opens the store page and, two seconds later, goes on to the next level.
class RatepopupRateButton : public shell::ButtonDelegate {
    KEL_COMPONENT(RatepopupRateButton)
public:
    static constexpr float kWait = 2;  ///< seconds
    platform::Handle<GameFinishScreen> gameFinishScreen;
    void OnRelease() override;

private:
    platform::Task RateThenGoOn();
};

class RatepopupCloseButton : public shell::ButtonDelegate {
    KEL_COMPONENT(RatepopupCloseButton)
public:
    platform::Handle<GameFinishScreen> gameFinishScreen;
    void OnRelease() override;
};

}  // namespace menus
