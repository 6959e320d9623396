#include "puzzle/play/robo_play.h"

#include "animation/fade/fade_script.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/playfield.h"
#include "puzzle/play/shell_links.h"

namespace puzzle {

namespace {
constexpr int kChapters = 5;
constexpr int kLevels = 20;
constexpr float kPopupWait = 1.5f;
constexpr float kSettle = 0.5f;
constexpr float kNextButtonWait = 2.5f;
/// The run waits this long, at random, before each move, as a player would.
constexpr float kMoveWaitLow = 0.8f;
constexpr float kMoveWaitHigh = 1.1f;
/// The campaign result's tally has shown everything.
constexpr int kTallyShown = 2;

bool CampaignLoaded() {
    return shell_links::LoadType() == shell_links::MapType::Campaign;
}
}  // namespace

void RoboPlay::Log(const std::string& line) const {
    if (platform::Log* log = platform::Device().log) {
        log->Write(line);
    }
}

bool RoboPlay::TutorialShows() const {
    return playfield && playfield->tutorialPopup && playfield->tutorialPopup->Object().ActiveSelf();
}

bool RoboPlay::InputEnabled() {
    shell::Game* game = shell::Game::Shared();
    return game == nullptr || game->IsInputEnabled();
}

void RoboPlay::Update() {
    if (isPlaying) {
        isPlaying = false;
        StartTask(Run());
    }
}

platform::Task RoboPlay::Run() {
    Log("Wait to start a level");
    co_await platform::WaitUntil{CampaignLoaded};
    currentChapter = shell_links::Loaded()->selectedChapter;
    currentLevel = shell_links::Loaded()->selectedLevel;
    co_await platform::WaitSeconds{kSettle};
    // Through the chapter it starts in and every one after it, to the campaign's last level.
    while (currentChapter < kChapters) {
        while (currentLevel < kLevels) {
            if (!playfield) {
                co_return;
            }
            Log("Wait to finish fade");
            co_await platform::WaitUntil{[this]() {
                Playfield* b = playfield.Get();
                return b == nullptr || !b->fade || !b->fade->Object().ActiveSelf();
            }};
            Log("Start help");
            while (TutorialShows()) {
                co_await platform::WaitSeconds{kPopupWait};
                if (playfield && playfield->tutorialPopup) {
                    playfield->tutorialPopup->Input();
                }
            }
            co_await platform::WaitSeconds{kSettle};
            Log("Playing");
            while (playfield && playfield->LoadedValidation() && playfield->LoadedValidation()->HasStep()) {
                // A level's tutorial may show a card at any move, as a player would see it: read,
                // then closed, before the next move.
                if (TutorialShows()) {
                    co_await platform::WaitSeconds{kPopupWait};
                    if (playfield && playfield->tutorialPopup) {
                        playfield->tutorialPopup->Input();
                    }
                    continue;
                }
                if (!playfield->CanMove() || !InputEnabled()) {
                    co_await platform::NextFrame{};
                    continue;
                }
                const float wait =
                    kMoveWaitLow + platform::Scene::Current().RandomValue() * (kMoveWaitHigh - kMoveWaitLow);
                co_await platform::WaitSeconds{wait};
                if (!playfield || !playfield->LoadedValidation() ||
                    !playfield->LoadedValidation()->HasStep()) {
                    break;
                }
                if (TutorialShows() || !playfield->CanMove() || !InputEnabled()) {
                    continue;  // a card came up meanwhile
                }
                Position cell;
                Direction direction = NumDirections;
                int color = 0;
                playfield->LoadedValidation()->GetStep(cell, direction, color);
                Soap* soap = nullptr;
                for (platform::SceneObject* o : playfield->Select(cell)) {
                    if (Soap* s = o->Get<Soap>()) {
                        soap = s;
                    }
                }
                if (soap != nullptr) {
                    // The record holds board directions; the move takes the player's, which the
                    // console's turned board turns.
                    playfield->MoveSoap(*soap, Position::Turned() ? TurnForConsole(direction) : direction);
                }
                co_await platform::NextFrame{};
            }
            co_await platform::WaitUntil{[this]() {
                Playfield* b = playfield.Get();
                return b == nullptr ||
                       (b->gameFinishScreen && b->gameFinishScreen->CampaignFinishShown(kTallyShown));
            }};
            Log("Soaps finished, waiting for next button");
            co_await platform::WaitSeconds{kNextButtonWait};
            const int playedChapter = currentChapter;
            const int playedLevel = currentLevel;
            // After a chapter's last level its completed card shows first, as the result's way-on
            // button has it; the card's own way-on goes on from there, below.
            const bool completed = playfield && playfield->gameFinishScreen && playedLevel == kLevels - 1 &&
                                   playfield->gameFinishScreen->ShowCompleted();
            if (shell::Game* game = shell::Game::Shared();
                !completed && game != nullptr && !game->AskForRate()) {
                game->NextCampaignLevel();
            }
            Log(platform::Format("DONE chapter: {0} currentLevel: {1}", currentChapter, currentLevel));
            if (playedChapter == kChapters - 1 && playedLevel == kLevels - 1) {
                break;  // the campaign's last level: its completed card stays on screen
            }
            // A prompt shown instead goes on to the next level once closed; then the next level
            // must have loaded before it is played.
            const int nextChapter = playedLevel + 1 < kLevels ? playedChapter : playedChapter + 1;
            const int nextLevel = playedLevel + 1 < kLevels ? playedLevel + 1 : 0;
            while (!shell_links::IsCampaignLevel(nextChapter, nextLevel)) {
                co_await platform::WaitSeconds{kPopupWait};
                if (playfield && playfield->gameFinishScreen && playfield->gameFinishScreen->ClosePrompt()) {
                    Log("Closed a prompt");
                }
                if (!playfield) {
                    co_return;
                }
            }
            ++currentLevel;
        }
        ++currentChapter;
        currentLevel = 0;
    }
    Log("DONE");
}

}  // namespace puzzle
