/*
 * Runs the intro as a chain of steps counted by `phase`. `StartMovie` takes the first step, after
 * a fade out when it has a fade; later steps come from the continue button or from the end of
 * panel four's animation. The step after the last panel fades in with the next screen's music and
 * then calls `StartGame`, which leaves for level one or the main menu as `startLevelOne` says.
 */
#include "menus/intro/intro_popup.h"

#include <string>
#include <vector>

#include "menus/common/sounds.h"
#include "shell/game/ad_hooks.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"

namespace menus {
namespace {

// The intro symbol's frames of each panel.
struct PanelFrames {
    float from, to;
};
// `Step` picks the row by its step number, so the rows must keep the panels' order: step 2 plays
// frames 96 to 163.
constexpr std::array<PanelFrames, IntroPopup::kPanels> kPanelFrames = {
    {{0, 47}, {47, 96}, {96, 163}, {164, 211}, {212, 280}}};

}  // namespace

void IntroPopup::SetVisible() {
    Object().SetActive(true);
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        s->UpdateFla(0);
    }
}

void IntroPopup::StartMovie(bool levelOne) {
    startLevelOne = levelOne;
    Object().SetActive(true);
    auto* f = fade.Get();
    if (f == nullptr) {
        phase = 0;
        Step();
        return;
    }
    f->Object().SetActive(true);
    // The callback holds a handle, not `this`, and looks the popup up again when the fade is over.
    platform::Handle<IntroPopup> self = this;
    f->FadeOut([self]() {
        if (auto* me = self.Get()) {
            me->phase = 0;
            me->Step();
        }
    });
}

void IntroPopup::Step() {
    // `phase` moves on before anything else: steps 0 to 4 start the panels and step 5 ends the
    // intro. A further tap during the closing fade gets 6 and returns below, so `StartGame` isn't
    // run twice.
    const int at = phase++;
    if (at < kPanels) {
        auto* s = Get<animation::Fla::SymbolInstance>();
        if (at == 0 && s != nullptr) {
            s->EnableSoundEffectsOnLayers(std::vector<std::string>{"sfx", "sfx 2"});
        }
        if (auto* panel = frames[at].Get()) {
            panel->SetActive(true);
            if (auto* script = panel->Get<IntroFrameScript>()) {
                script->StartPanel();
            }
        }
        if (s != nullptr) {
            s->Play(kPanelFrames[at].from, kPanelFrames[at].to, false);
        }
        if (shell::Game::Switch()) {
            shell::Game::Shared()->FocusOnButton(frameButtons[at].Get());
        }
        return;
    }
    if (at != kPanels) {
        return;
    }
    platform::Handle<IntroPopup> self = this;
    auto end = [self]() {
        if (auto* me = self.Get()) {
            me->StartGame();
        }
    };
    if (auto* f = fade.Get()) {
        f->Object().SetActive(true);
        f->FadeIn(end, startLevelOne ? animation::Music::Chapter1 : animation::Music::Menu);
    } else {
        end();
    }
}

void IntroPopup::StartGame() {
    Object().SetActive(false);
    auto* game = shell::Game::Shared();
    if (game == nullptr) {
        return;
    }
    if (auto* profile = game->GetProfile()) {
        profile->SetIntroPlayed();
    }
    if (startLevelOne) {
        game->ShowCampaignLevel(0, 0);
        return;
    }
    game->ShowMainMenu(true);
    if (auto* ad = game->GetAd()) {
        ad->ShowBottomBanner();
    }
}

void IntroFrameScript::StartPanel() {
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        s->PlayAnimation(loopOnly ? "loop" : "play", loopOnly);
    }
}

void IntroFrameScript::AnimationFinished() {
    // A `loopOnly` panel is looping already, so just the others switch from "play" to "loop" here.
    if (auto* s = Get<animation::Fla::SymbolInstance>(); s != nullptr && !loopOnly) {
        s->PlayAnimation("loop", true);
    }
}

void IntroFrameFourScript::StartPanel() {
    if (auto* s = Get<animation::Fla::SymbolInstance>()) {
        s->Play(false);
    }
}

void IntroFrameFourScript::AnimationFinished() {
    if (auto* intro = introPopup.Get()) {
        intro->Step();
    }
}

void IntroContinueButton::OnRelease() {
    ButtonInSound();
    if (auto* intro = introPopup.Get()) {
        intro->Step();
    }
}

}  // namespace menus
