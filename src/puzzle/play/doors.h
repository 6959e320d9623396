#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "puzzle/board/position.h"
#include "shell/buttons/button_script.h"

// The doors of the board: what it asks of the screens above it (menus, editor, console). Each is a
// component on a scene object; the scene plugs the real one in, and a board without it goes on.

namespace puzzle {

class Dust;
class Soap;
class ValidationData;

/// The in-level button bar: back, retry and help, with the help's state.
class IngameMenu : public platform::Component {
public:
    /// Shows the bar, with the help button when the level carries a solution.
    virtual void Show(bool helpButton, bool helpBought) = 0;
    virtual void ShowHelpButton(bool show, bool helpBought) = 0;
    /// Points the player at the help after repeated failures.
    virtual void ShowHelp() = 0;
    virtual void HelpStarted() = 0;
    virtual void PauseHelp() = 0;
    virtual void ResumeHelp() = 0;
    virtual bool IsHelpActive() const = 0;
    virtual bool IsHelpPaused() const = 0;
    /// Refreshes the advert dots.
    virtual void UpdateDots() = 0;
};

/// The after-level host: campaign and online results, the help shop, the advert-loading view.
class GameFinishScreen : public platform::Component {
public:
    virtual void Hide() = 0;
    virtual void SetCampaignLevel(const std::string& fileName) = 0;
    virtual void ShowAdLoading() = 0;
    virtual void HideAdLoading() = 0;
    virtual void SetStars(bool solved, bool secretFound, std::span<Dust* const> dusts) = 0;
    virtual void ShowCloudFinished(bool solved, bool secretFound, std::span<Dust* const> dusts) = 0;
    virtual void ShowHelpShop() = 0;
    /// The campaign result shows and its tally has reached this stage (2: all shown).
    virtual bool CampaignFinishShown(int animIdx) const = 0;
    /// Closes the prompt or ending card the host shows (rating or notification prompt, chapter or
    /// campaign completed) as its own way-on button does; false when none shows.
    virtual bool ClosePrompt() = 0;
    /// After a chapter's last level, shows the chapter-completed card, or the campaign-completed
    /// one after the last chapter, as the result's way-on button does; false after any other level.
    virtual bool ShowCompleted() = 0;
};

/// The result of a test play of an own level.
class EditorFinishScreen : public platform::Component {
public:
    virtual void Hide() = 0;
    virtual void SetLevel(const std::string& fileName, const std::string& levelID) = 0;
    virtual void Show(bool secretFound, std::span<Dust* const> dusts) = 0;
};

/// The editor's bar, shown during the test play of an own level.
class EditorGUI : public platform::Component {
public:
    virtual void Show(bool uploadButton) = 0;
    virtual void Hide() = 0;
};

/// The picture popup that explains a rule at the start of chosen levels.
class TutorialPopup : public platform::Component {
public:
    virtual void Hide() = 0;
    /// Closes the popup, as a tap on it does.
    virtual void Input() = 0;
    virtual void ShowChapter1Level1() = 0;
    virtual void ShowChapter1Level2A() = 0;
    virtual void ShowChapter1Level2B() = 0;
    virtual void ShowChapter1Level2C() = 0;
    virtual void ShowChapter1Level4() = 0;
    virtual void ShowChapter1Level5() = 0;
    virtual void ShowChapter2Level1() = 0;
    virtual void ShowChapter2Level2() = 0;
    virtual void ShowChapter3() = 0;
    virtual void ShowChapter4() = 0;
    virtual void ShowChapter5() = 0;
};

/// The editing tool of the editor board.
class Editor : public platform::Component {
public:
    virtual void Tap(const glm::vec3& point) = 0;
    virtual void Touch(const glm::vec3& point) = 0;
    virtual void Release(const glm::vec3& point) = 0;
    virtual void Activate() = 0;
    /// Drawn on top of the board: the selected object and the ones just created.
    virtual std::vector<platform::SceneObject*> TopObjects() const = 0;
};

/// The console edition's soap selector.
class SwitchSoapSelector : public platform::Component {
public:
    virtual void Init(std::span<Soap* const> soaps) = 0;
    virtual Soap* SelectedSoap() const = 0;
    virtual void NextSoap() = 0;
    virtual void PrevSoap() = 0;
};

}  // namespace puzzle
