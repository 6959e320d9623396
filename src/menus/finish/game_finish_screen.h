#pragma once

#include <span>
#include <string>
#include <vector>

#include "animation/fade/fade_script.h"
#include "animation/player/symbol_instance.h"
#include "animation/player/symbol_instance_delegate.h"
#include "animation/text/text_instance.h"
#include "menus/common/doors.h"
#include "menus/common/popup.h"
#include "menus/finish/campaign_finish_screen.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "puzzle/play/doors.h"
#include "shell/buttons/button_script.h"
#include "shell/buttons/fullscreen_loading_popup.h"
#include "shell/game/screens.h"
#include "shell/game/view.h"

namespace menus {

/// The chapter-completed card, shown after a chapter's last level.
class ChapterFinishScreen : public animation::Fla::SymbolInstanceDelegate {
    KEL_COMPONENT(ChapterFinishScreen)
public:
    platform::Handle<platform::SceneObject> particleLayer;
    std::vector<platform::Handle<animation::Fla::SymbolInstance>> chapterArt;
    /// Its frame is the finished chapter, 0-based.
    platform::Handle<animation::Fla::SymbolInstance> content;

    virtual void Show();
    /// Goes on as its way-on button does, when it shows; false when it does not, or has none.
    virtual bool GoOn();
};

/// The campaign-completed card, shown after the campaign's last level.
class GameDoneScreen : public platform::Component {
    KEL_COMPONENT(GameDoneScreen)
public:
    platform::Handle<platform::SceneObject> particleLayer;

    virtual void Show();
};

/// The rating prompt between two campaign levels.
class RatePopup : public animation::Fla::SymbolInstanceDelegate {
    KEL_COMPONENT(RatePopup)
public:
    bool loopRateButton = false;
    platform::Handle<animation::Fla::SymbolInstance> rateButton;
    platform::Handle<shell::ButtonScript> backButton;

    void Show();
    void Hide();
    void AnimationFinished() override;
};

/// The after-level host on the play screen: its own symbol holds one frame per view (0 campaign
/// result, 1 online result, 3 rating prompt, 4 help shop, 10 notification prompt), and every show
/// path activates it, selects the frame and hides the other views.
class GameFinishScreen : public puzzle::GameFinishScreen {
    KEL_COMPONENT(GameFinishScreen)
public:
    static constexpr float kCampaignFrame = 0, kCloudFrame = 1, kRateFrame = 3, kHelpShopFrame = 4,
                           kNotificationFrame = 10;

    platform::Handle<CampaignFinishScreen> campaignFinishScreen;
    platform::Handle<shell::View> cloudFinishScreen;
    platform::Handle<ChapterFinishScreen> chapterFinishScreen;
    platform::Handle<GameDoneScreen> gameDoneScreen;
    platform::Handle<platform::SceneObject> levelLikeButton;
    platform::Handle<platform::SceneObject> levelMehButton;
    platform::Handle<shell::FullscreenLoadingPopup> fullscreenLoadingPopup;
    platform::Handle<animation::Fla::TextInstance> cloudLevelName;
    platform::Handle<shell::View> ingameHelpShop;
    platform::Handle<RatePopup> ratepopup;
    platform::Handle<shell::View> switchConfirmExitPopup;
    platform::Handle<shell::View> switchPauseMenuPopup;
    platform::Handle<shell::View> switchConfirmHelpPopup;
    platform::Handle<shell::View> editorSharePopup;
    platform::Handle<SecretsShop> inapp;
    platform::Handle<shell::View> notificationPopup;

    void HideAll();
    /// Hides the host and its views.
    void Hide() override;
    void SetCampaignLevel(const std::string& fileName) override;
    void SetStars(bool solved, bool secretFound, std::span<puzzle::Dust* const> dusts) override;
    void SetStars(bool secretFound, std::vector<bool> cleaned);
    void ShowCloudFinished(bool solved, bool secretFound, std::span<puzzle::Dust* const> dusts) override;
    bool CampaignFinishShown(int animIdx) const override;
    bool ClosePrompt() override;
    bool ShowCompleted() override;
    void ShowRate();
    void HideRate();
    void ShowNotification();
    void ShowHelpShop() override;
    void HideHelpShop();
    void ShowLoading();
    void HideLoading();
    void ShowAdLoading() override;
    void HideAdLoading() override { HideLoading(); }
    void ShowChapterFinish();
    void ShowGameDone();
    void ShowInapp();
    void CloseInapp();
    void ShowEditorSharePopup();
    void ShowSwitchConfirmExitPopup() { ShowConsolePopup(switchConfirmExitPopup.Get()); }
    void ShowSwitchPauseMenuPopup() { ShowConsolePopup(switchPauseMenuPopup.Get()); }
    void ShowSwitchConfirmHelpPopup() { ShowConsolePopup(switchConfirmHelpPopup.Get()); }
    void ShowLevelName();

private:
    animation::Fla::SymbolInstance* Symbol() const { return Get<animation::Fla::SymbolInstance>(); }
    /// Activates the host at a view's frame.
    void ActivateAt(float frame);
    void ShowConsolePopup(shell::View* popup);
    void BeginCampaignResult();
};

/// The main controller's door to the host's prompts: on the host's object, it hands the calls on.
class FinishPromptsLink : public shell::FinishPrompts {
    KEL_COMPONENT(FinishPromptsLink)
public:
    void ShowNotification() override {
        if (auto* host = Get<GameFinishScreen>()) {
            host->ShowNotification();
        }
    }
    void ShowRate() override {
        if (auto* host = Get<GameFinishScreen>()) {
            host->ShowRate();
        }
    }
};

}  // namespace menus
