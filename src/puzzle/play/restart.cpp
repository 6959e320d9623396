/*
 * Restarts a level after a failure or at the player's wish, as a chain driven by one timer. Retry
 * arms the timer and Step runs it down each time it is called, shaking the camera, until Cover
 * starts the fade. Covered then reloads the level out of sight, Uncover fades back, possibly after
 * an advert, and Uncovered shows or offers help. The later steps run from callbacks that may
 * outlive the board, so they hold a Handle and check it. Without a fade object the same steps run
 * directly, one after another.
 */
#include "puzzle/play/restart.h"

#include "animation/fade/fade_script.h"
#include "platform/device/device.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/faces/soap_presenter.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/playfield.h"
#include "puzzle/play/shell_links.h"
#include "shell/audio/sound_player.h"
#include "shell/services/taptic.h"

namespace puzzle {

namespace {
using Type = shell_links::MapType;

/// After an advert at a restart: a short pause, then the board may be uncovered.
platform::Task UncoverAfterAdvert(platform::Handle<Playfield> board, std::function<void()> uncover) {
    // The board may be destroyed during the wait, so the handle is tested again afterwards. The
    // uncover callback passed by Covered uses the board without a test of its own and relies on
    // this one.
    co_await platform::WaitSeconds{Restart::kAfterAdvert};
    if (board) {
        uncover();
    }
}

bool HasStep(const std::optional<ValidationData>& record) {
    return record && record->HasStep();
}
}  // namespace

// Does nothing while the board cannot go back. The timer then selects the path: -1 makes the next
// Step cover at once, 1 starts the countdown. A restart by the player also drops a pending help
// request, while one after a failure keeps it for Uncovered.
void Restart::Retry(bool retryByPlayer) {
    Playfield& board = *board_;
    if (!board.CanGoBack()) {
        return;
    }
    if (retryByPlayer) {
        retryTimer = -1.0f;
        board.hints_.helpNeeded = false;
    } else {
        shell::Taptic::Retry();
        retryTimer = 1.0f;
        for (Soap* soap : board.soaps) {
            if (auto* face = soap->Object().Get<SoapPresenter>()) {
                face->Sad();
            }
        }
        if (shell::SoundPlayer* sounds = shell::SoundPlayer::Shared()) {
            sounds->PlayFallout();
        }
    }
    // Step places the camera relative to this position, so the shake does not drift and ends
    // exactly here when the timer reaches 0.
    if (board.camera) {
        cameraRetryPosition = board.camera->LocalPosition();
    }
}

void Restart::Step(float dt) {
    Playfield& board = *board_;
    if (retryTimer == 1.0f) {
        shell_links::HideBanner();
    }
    // The timer is zeroed before Cover, so Running turns false and a later Step cannot cover a
    // second time.
    if (retryTimer == -1.0f) {
        retryTimer = 0.0f;
        Cover();
        return;
    }
    const float before = retryTimer;
    // With the default retrySpeed of 2, the countdown from 1 to 0 takes half a second, and the
    // shake shrinks with it: up to 1.6 per axis at 1, up to 0.8 at 0.5.
    retryTimer = std::clamp(retryTimer - dt * board.retrySpeed, 0.0f, 1.0f);
    if (board.camera) {
        platform::Scene& scene = platform::Scene::Current();
        const float dx = (scene.RandomValue() * 2.0f - 1.0f) * kShake * retryTimer;
        const float dy = (scene.RandomValue() * 2.0f - 1.0f) * kShake * retryTimer;
        board.camera->SetLocalPosition(cameraRetryPosition + glm::vec3(dx, dy, 0));
    }
    // Testing the crossing, not the value, covers once per countdown, even if a long frame jumps
    // over the threshold. Going from 0.4 to 0.2 covers; going on from 0.2 to 0 does not.
    if (before >= kCoverAt && retryTimer < kCoverAt) {
        Cover();
    }
}

void Restart::Cover() {
    Playfield& board = *board_;
    // Cleared first, so that permission left from an earlier restart cannot release this cover
    // before the level is rebuilt.
    retryCanFadeout = false;
    shell_links::HideBanner();
    if (animation::FadeScript* fade = board.fade.Get()) {
        platform::Handle<Playfield> self(&board);
        fade->FadeInWithoutBubble(
            [self]() {
                if (Playfield* b = self.Get()) {
                    b->restart_.Covered();
                }
            },
            [self]() {
                Playfield* b = self.Get();
                return b == nullptr || b->restart_.retryCanFadeout;
            });
    } else {
        Covered();  // a board without a cover rebuilds at once
    }
}

void Restart::Covered() {
    Playfield& board = *board_;
    const shell::LoadedLevelData* loaded = shell_links::Loaded();
    const Type type = shell_links::LoadType();
    // The restart count and both help flags are saved here and written back after LoadLevel, so
    // they survive the restart whatever the load does to them.
    const int keptRetries = nRetry;
    const bool keptBought = board.hints_.helpBought;
    const bool keptNeeded = board.hints_.helpNeeded;
    board.moveDelay = 0.0f;
    if (shell::PlayerProfile* profile = shell_links::Profile();
        profile != nullptr && type == Type::Campaign) {
        profile->LevelRetried(loaded->selectedChapter, loaded->selectedLevel);
    }
    // A copy, so the document handed to LoadLevel stays intact even if loading replaces
    // lastLoadedmap.
    const std::optional<LevelDocument> level = board.lastLoadedmap;
    const std::string levelID = type == Type::Cloud ? loaded->levelID : std::string();
    board.LoadLevel(board.fileName, level ? &*level : nullptr, levelID, board.bgColor);
    const bool editorLevel = type == Type::Editor;
    board.opening_.Play(!editorLevel);
    board.opening_.SetTimer(board.opening_.HasAnimations() && !editorLevel ? board.startAnimTimerStart
                                                                           : 0.0f);
    if (!editorLevel) {
        shell_links::DisableInput();
    }
    nRetry = keptRetries + 1;
    board.hints_.helpBought = keptBought;
    if (board.ingameMenu && board.ingameMenu->Object().ActiveInHierarchy()) {
        board.ingameMenu->Show(HasStep(board.loadedValidationData), keptBought);
    }
    if (board.editorGUI && board.editorGUI->Object().ActiveInHierarchy()) {
        board.editorGUI->Show(HasStep(board.loadedValidationData));
    }
    board.hints_.helpNeeded = keptNeeded;
    if (editorLevel) {
        shell_links::ShowTopBanner();
    } else if (shell::AdHooks* ads = shell_links::Ads()) {
        platform::Handle<Playfield> self(&board);
        // A true result means that an advert is showing: this method returns with the board still
        // covered, and the callback uncovers it later. Otherwise the code below uncovers it right
        // away.
        const bool advert = ads->LevelRestated([self](bool /*rewarded*/) {
            if (Playfield* b = self.Get()) {
                b->StartTask(UncoverAfterAdvert(self, [self]() {
                    Playfield* board = self.Get();
                    board->restart_.retryCanFadeout = true;
                    if (board->gameFinishScreen) {
                        board->gameFinishScreen->HideAdLoading();
                    }
                    if (board->ingameMenu && board->ingameMenu->Object().ActiveInHierarchy()) {
                        board->ingameMenu->UpdateDots();
                    }
                    board->restart_.Uncover();
                }));
            }
        });
        if (advert) {
            if (board.gameFinishScreen) {
                board.gameFinishScreen->ShowAdLoading();
            }
            return;
        }
    }
    retryCanFadeout = true;
    Uncover();
}

void Restart::Uncover() {
    Playfield& board = *board_;
    if (animation::FadeScript* fade = board.fade.Get()) {
        platform::Handle<Playfield> self(&board);
        fade->FadeOut([self]() {
            if (Playfield* b = self.Get()) {
                b->restart_.Uncovered();
            }
        });
    } else {
        Uncovered();
    }
}

void Restart::Uncovered() {
    Playfield& board = *board_;
    // RoboPlay waits for this object to become inactive before it plays.
    if (board.fade) {
        board.fade->Object().SetActive(false);
    }
    if (board.ingameMenu && board.ingameMenu->Object().ActiveInHierarchy()) {
        board.ingameMenu->UpdateDots();
    }
    // Help that is already due takes precedence; the restart count is left as it is.
    if (board.hints_.helpNeeded) {
        board.ShowHelp();
        return;
    }
    const shell::LoadedLevelData* loaded = shell_links::Loaded();
    if (loaded == nullptr) {
        return;
    }
    shell::PlayerProfile* profile = shell_links::Profile();
    const bool bought =
        profile != nullptr && profile->IsHelpBought(loaded->selectedChapter, loaded->selectedLevel);
    const bool offered = loaded->mapType == Type::Cloud || (loaded->mapType == Type::Campaign && !bought);
    // Covered has already counted this restart, so the fourth one gives 4 >= 4, offers help and
    // starts the count again from 0. For campaign levels, bought help suppresses the offer.
    if (offered && nRetry >= kRestartsBeforeHelp) {
        if (board.ingameMenu) {
            board.ingameMenu->ShowHelp();
        }
        nRetry = 0;
    }
}

}  // namespace puzzle
