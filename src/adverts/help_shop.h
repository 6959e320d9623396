#pragma once

#include "animation/player/symbol_instance.h"
#include "menus/effects/secret_counter.h"
#include "menus/finish/game_finish_screen.h"
#include "platform/scene/handle.h"
#include "puzzle/play/playfield.h"
#include "shell/buttons/button_delegate.h"
#include "shell/buttons/button_script.h"
#include "shell/game/view.h"

namespace adverts {

/// The in-level help shop, a view of the finish host: the level's solution help for five
/// secrets or for a watched advert.
class IngameHelpShop final : public shell::View {
    KEL_COMPONENT(IngameHelpShop)
public:
    static constexpr const char* kPriceText = "bubblePrice";

    platform::Handle<menus::SecretCounter> bubbleCounter;
    /// Shows the price in its text "bubblePrice".
    platform::Handle<animation::Fla::SymbolInstance> oneHelpPrice;
    platform::Handle<menus::GameFinishScreen> gameFinishScreen;
    platform::Handle<shell::ButtonScript> backButton;
    /// The play screen's back button, which gets the back key again when the shop hides.
    platform::Handle<shell::ButtonScript> playfieldBackButton;
    /// The closing playback runs; its end hides the shop and its host.
    bool hide = false;

    void Show() override;
    void Hide() override;
    void AnimationFinished() override;
    /// Counts the counter up to the player's secrets (after secrets were granted over the shop).
    void UpdateSecrets();

private:
    void Finish();
};

class HelpShopBuyForSecretsButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(HelpShopBuyForSecretsButton)
public:
    platform::Handle<puzzle::Playfield> playfield;
    platform::Handle<menus::GameFinishScreen> gameFinishScreen;

    void OnRelease() override;
};

class HelpShopCloseButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(HelpShopCloseButton)
public:
    platform::Handle<menus::GameFinishScreen> gameFinishScreen;

    void OnRelease() override;
    void OnBack() override { OnRelease(); }
};

class HelpShopWatchVideoButton final : public shell::ButtonDelegate {
    KEL_COMPONENT(HelpShopWatchVideoButton)
public:
    platform::Handle<puzzle::Playfield> playfield;
    platform::Handle<menus::GameFinishScreen> gameFinishScreen;

    void OnRelease() override;
    void PrepareAd();
    void HandleRewarded(bool rewarded);
};

}  // namespace adverts
