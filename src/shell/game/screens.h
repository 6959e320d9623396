#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/xml/xml.h"

namespace animation {
class FadeScript;
}

namespace puzzle {
struct LevelDocument;
class ValidationData;
}  // namespace puzzle

// What the main controller asks of the screens it switches between. Each is a component on the
// screen's root (or held by the controller), made by the screen's own floor; the scene plugs the
// real one in.

namespace shell {

/// The main menu (`MainMenuScript`).
class MainMenuScreen : public platform::Component {
public:
    /// `showFade`: the screen opens behind a cover that the caller has closed.
    virtual void Activate(bool showFade) = 0;
    /// The language page.
    virtual void ShowLanguageSelection() = 0;
    virtual animation::FadeScript* GetFade() = 0;
};

/// The campaign level select (`NewLevelSelect`) with its page scroller.
class CampaignScreen : public platform::Component {
public:
    virtual void Activate() = 0;
    virtual void Show() = 0;
    /// Whether the lock of the chapter (0-based) is showing.
    virtual bool IsChapterLockVisible(int chapter) const = 0;
    /// The level documents of a chapter (0-based, 0 to 4), one text per level in level order.
    virtual const std::vector<std::string>& ChapterLevels(int chapter) const = 0;
    /// The page scroller's chapter opening, for a page number (the chapter counted from 1).
    virtual void ShowChapterUnlockAnim(int chapterFrom1) = 0;
};

/// The level-select popups (`LevelSelectPopup`).
class LevelSelectPopups : public platform::Component {
public:
    /// The offer to open a locked chapter for secrets.
    virtual void ShowUnlock(int chapterFrom1) = 0;
    /// The offer to open a level by watching an advert (0-based numbers).
    virtual void ShowAdUnlock(int chapter, int level) = 0;
};

/// The rating and notification prompts of the after-level host (`GameFinishScreen`).
class FinishPrompts : public platform::Component {
public:
    virtual void ShowNotification() = 0;
    virtual void ShowRate() = 0;
};

/// A play field (`Playfield`): the play screen's, and the editor's own.
class PlayScreen : public platform::Component {
public:
    virtual animation::FadeScript* GetFade() = 0;
    /// The after-level host; none on the editor's play field.
    virtual FinishPrompts* GetFinishScreen() = 0;

    virtual void LoadCampaign(const std::string& fileName, const puzzle::LevelDocument* doc, int chapter,
                              int level) = 0;
    virtual void LoadEditor(const std::string& fileName, const puzzle::LevelDocument* doc,
                            const std::string& levelID, int bgColor) = 0;
    virtual void LoadFromCloud(const std::string& fileName, const puzzle::LevelDocument* doc,
                               const std::string& levelID, int backgroundColor) = 0;
    virtual void Play(bool play) = 0;
    virtual void Retry(bool retryByPlayer) = 0;
    /// The cover has opened over the play field.
    virtual void FadeoutFinished() = 0;

    virtual void ShowIngameUI(bool helpBought) = 0;
    virtual void ShowEditorUI() = 0;
    virtual void ActivateEditor() = 0;

    /// The best recorded solution of the level played last; none when there is none.
    virtual const puzzle::ValidationData* BetterValidation() const = 0;
    /// Takes another field's best solution as the loaded level's (none clears it).
    virtual void SetLoadedValidation(const puzzle::ValidationData* validation) = 0;
    /// The document the editor goes back to when a changed board loses its solution.
    virtual void SetLastLoadedWithoutValidation(const std::string& documentText) = 0;
};

/// The editor's board tool (`Editor`).
class EditorTool : public platform::Component {
public:
    /// `goBack` keeps the edited level open.
    virtual void ResetEditor(bool goBack) = 0;
};

/// The own-levels list (`LevelsList`).
class OwnLevelsScreen : public platform::Component {
public:
    virtual void Activate() = 0;
    virtual void CreateNewLevel() = 0;
    /// The rows the list holds now.
    virtual int LevelCount() const = 0;
    virtual animation::FadeScript* GetFade() = 0;
};

/// The online level browser (`CloudPlay`).
class CloudScreen : public platform::Component {
public:
    virtual void HideEverything() = 0;
    virtual void RefreshList() = 0;
    virtual animation::FadeScript* GetFade() = 0;
};

/// The intro's picture story (`IntroPopup`).
class IntroScreen : public platform::Component {
public:
    virtual void SetVisible() = 0;
    /// `startLevelOne`: the first campaign level follows, else the main menu.
    virtual void StartMovie(bool startLevelOne) = 0;
};

/// The level server client (`RequestManager`), as far as the main controller uses it.
class LevelServer : public platform::Component {
public:
    using RandomLevelReply = std::function<void(const platform::XmlDocument& level,
                                                const std::string& levelName, const std::string& levelID)>;
    /// Comes back only when the server sent a level.
    virtual void GetRandomLevel(RandomLevelReply reply) = 0;
};

}  // namespace shell
