#pragma once

#include "animation/fade/fade_script.h"
#include "menus/common/doors.h"
#include "menus/finish/game_finish_screen.h"
#include "menus/level_select/level_select_popup.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_delegate.h"

namespace adverts {

/// The secrets shop popup: five secrets for a watched advert. It opens over the level select's
/// popup host or over the finish host (when help costs more secrets than the player has).
class LevelSelectInappPopup final : public menus::SecretsShop {
    KEL_COMPONENT(LevelSelectInappPopup)
public:
    platform::Handle<menus::LevelSelectPopup> popup;
    platform::Handle<menus::GameFinishScreen> gameFinishScreen;
    /// The closing playback runs.
    bool close = false;
    // `closePopupAfterHide` (from `SecretsShop`): closing hides the host as well.

    void Open(bool closeHostAfterHide) override;
    void Close();
    void Show() override { Open(false); }
    void Hide() override { Close(); }
    void AnimationFinished() override;

private:
    void Finish();
};

/// The secrets shop's offer: five secrets for an advert. The shop stays open.
class InappShopWatchVideoButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(InappShopWatchVideoButton)
public:
    platform::Handle<menus::GameFinishScreen> gameFinishScreen;
    platform::Handle<menus::LevelSelectPopup> levelSelectPopup;

    void OnRelease() override;
    void PrepareAd();
    void HandleRewarded(bool rewarded);

private:
    void HideLoading();
};

class InappPopupCloseInappButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(InappPopupCloseInappButton)
public:
    platform::Handle<menus::GameFinishScreen> gameFinishScreen;
    platform::Handle<menus::LevelSelectPopup> levelSelectPopup;

    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

/// The skip-a-level panel's watch button: a watched advert opens and starts the level.
class LevelSelectWatchAdWatchButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(LevelSelectWatchAdWatchButton)
public:
    platform::Handle<menus::LevelSelectPopup> levelSelectPopup;
    /// The level select's cover, closed before the level starts.
    platform::Handle<animation::FadeScript> fade;
    int chapter = 0;  ///< 0-based
    int level = 0;    ///< 0-based

    void OnRelease() override;
    void PrepareAd();
    void HandleRewarded(bool rewarded);
};

/// Tells the watch button on its object which level the panel offers, and shows the button
/// again (an advert leaves it hidden).
class LevelSelectWatchAdLevel final : public menus::LevelChoice {
    KEL_COMPONENT(LevelSelectWatchAdLevel)
public:
    void SetLevel(int chapter, int level) override;
};

class LevelSelectWatchAdCloseButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(LevelSelectWatchAdCloseButton)
public:
    platform::Handle<menus::LevelSelectPopup> levelSelectPopup;

    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

}  // namespace adverts
