#pragma once

// The console edition's whole scene on the headless host, played by the keyboard emulation.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../support/pictures.h"
#include "console/campaign/switch_level_select.h"
#include "console/controller/switch_kelvarin.h"
#include "host/headless/headless_host.h"
#include "menus/finish/campaign_finish_screen.h"
#include "menus/ingame/tutorial_popup.h"
#include "puzzle/board/direction.h"
#include "puzzle/board/position.h"
#include "puzzle/level/validation_data.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/playfield.h"
#include "scenes/console/console_scene.h"
#include "shell/profile/player_profile.h"

namespace scenes::test {

using Key = platform::Key;

// The console edition's whole scene from the built content on the headless host, stepped at 60
// frames a second, played with the keyboard emulation only.
struct Console {
    explicit Console(const std::map<std::string, std::vector<uint8_t>>* files = nullptr) : host(Options()) {
        host.device.systemLanguage = "English";
        if (files != nullptr) {
            host.files.Contents() = *files;
        }
        error = scenes::BuildConsole(host.GetScene(), host.Launch());
        host.GetScene().Wire();
        game = host.GetScene().FindObject("Kelvarin")->Get<console::SwitchKelvarin>();
    }
    ~Console() { puzzle::Position::SetTurned(false); }
    static host::HeadlessOptions Options() {
        host::HeadlessOptions options;
        options.launch.console = true;
        options.launch.screenWidth = 1280;
        options.launch.screenHeight = 720;
        return options;
    }
    void Run(float seconds) { host.StepFor(seconds); }
    void Press(Key key, float after = 0.3f) {
        host.input.Key(host.NextFrame(), key);
        Run(after);
    }
    void Save(const std::string& name) { host::test::SavePicture(host, name); }
    bool Shows(const platform::Handle<platform::SceneObject>& root) const {
        return root && root->ActiveSelf();
    }
    /// From the main menu, with the intro seen before, to the campaign's level select.
    void OpenLevelSelect() {
        Run(1);
        Profile()->SetIntroPlayed();
        Press(Key::Return, 3);
    }
    puzzle::Playfield* Board() const { return game->playfield->GetInChildrenFirst<puzzle::Playfield>(true); }
    console::SwitchLevelSelect* Select() const {
        return game->campaignLevels->Get<console::SwitchLevelSelect>();
    }
    shell::PlayerProfile* Profile() const { return game->GetProfile(); }
    menus::CampaignFinishScreen* Result() const {
        return game->playfield->GetInChildrenFirst<menus::CampaignFinishScreen>(true);
    }

    bool TutorialShows() const {
        auto* card = game->playfield->GetInChildrenFirst<menus::TutorialPopup>(true);
        return card != nullptr && card->Object().ActiveInHierarchy();
    }
    /// Waits for the board to rest, closing with A the tutorial cards that open meanwhile.
    bool Ready() {
        for (int i = 0; i < 8; ++i) {
            for (int press = 0; press < 4 && TutorialShows(); ++press) {
                Press(Key::A, 1);
            }
            if (!Settle()) {
                return false;
            }
            if (!TutorialShows()) {
                return true;
            }
        }
        return false;
    }
    /// Waits until nothing has moved on the board for half a second (a teleport's soap rests
    /// for a moment between its ends), no restart runs and the game takes input again (a move
    /// onto a tutorial's secret holds it until the secret's card shows).
    bool Settle() {
        int still = 0;
        return host.StepUntil(
            [&] {
                puzzle::Playfield* b = Board();
                const bool rest =
                    b->CanMove() && !b->GetRestart().Running() && !b->IsOpening() && game->IsInputEnabled();
                still = rest ? still + 1 : 0;
                return still > kRestFrames;
            },
            60 * 60, 1.0f / 60);
    }
    static constexpr int kRestFrames = 30;
    /// Plays the loaded level's stored solution by the keys alone: A chooses the soap, an arrow
    /// slides it the way the turned board shows it.
    void PlaySolution(const puzzle::ValidationData& solution) {
        for (const auto& step : solution.steps) {
            ASSERT_TRUE(Ready());
            puzzle::Playfield* board = Board();
            puzzle::Soap* wanted = nullptr;
            for (puzzle::Soap* soap : board->Soaps()) {
                if (soap->actor && soap->actor->position == step.position && soap->GetColor() == step.color) {
                    wanted = soap;
                }
            }
            std::string seen;
            for (puzzle::Soap* soap : board->Soaps()) {
                seen += " " + std::to_string(soap->GetColor()) + "@" +
                        (soap->actor ? std::to_string(soap->actor->position.x) + "," +
                                           std::to_string(soap->actor->position.y)
                                     : "-");
            }
            ASSERT_NE(wanted, nullptr) << "no soap of colour " << step.color << " on " << step.position.x
                                       << "," << step.position.y << "; soaps:" << seen;
            for (size_t i = 0;
                 i <= board->Soaps().size() && board->switchSoapSelector->SelectedSoap() != wanted; ++i) {
                Press(Key::A, 0.05f);
                Ready();
            }
            ASSERT_EQ(board->switchSoapSelector->SelectedSoap(), wanted);
            static const Key kArrow[] = {Key::Right, Key::Up, Key::Left, Key::Down};
            Press(kArrow[puzzle::TurnForConsole(step.direction)], 0.1f);
            if (board->GetLevelEnd().Running()) {
                return;
            }
        }
    }

    host::HeadlessHost host;
    std::string error;
    console::SwitchKelvarin* game = nullptr;
};

}  // namespace scenes::test
