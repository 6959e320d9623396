/*
 * Takes a level from the last resting soap to the finish screen. ObjectFinished checks the soaps
 * at each report and, once all are finished, stores the result and starts the timers. Step then
 * sends the soaps off one by one, waits, and picks the screen by the kind of level. PickupDust and
 * PickupStar earn the other two results during play, so they must come before the solving report
 * to count in the record.
 */
#include "puzzle/play/level_end.h"

#include <algorithm>

#include "animation/player/symbol_instance.h"
#include "platform/render/renderer.h"
#include "puzzle/faces/soap_presenter.h"
#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/star.h"
#include "puzzle/play/playfield.h"
#include "puzzle/play/shell_links.h"

namespace puzzle {

namespace {
/// The most campaign levels there are; the last played level counts up to it.
constexpr int kLastCampaignLevel = 100;
}  // namespace

void LevelEnd::Reset() {
    star0Earned = star1Earned = star2Earned = false;
    starPickedUp = false;
    dustPickedUp_ = false;
}

void LevelEnd::ObjectFinished(platform::SceneObject& piece) {
    Playfield& board = *board_;
    // Soaps that come to rest in one step each report; the level is solved once.
    if (star0Earned) {
        return;
    }
    board.allSoapFinished =
        std::all_of(board.soaps.begin(), board.soaps.end(), [](const Soap* s) { return s->IsFinished(); });
    if (board.allSoapFinished) {
        star0Earned = true;
        // A value other than zero makes Running() true at once, but Step leaves it untouched until
        // the last soap has flown. Two soaps thus take about 1.1 + 0.5 + 2.5 = 4.1 seconds.
        levelEndWaitTime = kFinishWait;
        currentSpaceship = 0;
        // Starts at 0.5 - 1.1 = -0.6, so the first soap waits 1.1 seconds to pass the interval;
        // later ones start from 0.
        currentSpaceshipTime = kFlightInterval - kFirstFlight;
        ValidationData& record = board.recordingValidationData;
        record.finished = true;
        record.allDustCleared = star1Earned;
        record.allSecretFound = star2Earned;
        // A test play proves an own level only with all dust cleaned and, where secrets are
        // enabled, the secret found.
        if (board.validationInProgress && star1Earned && (!SecretEnabled() || star2Earned)) {
            board.SavaValidatedEditorMap();
        }
        // The player's result counts a level that never had dust as cleaned: otherwise a
        // campaign level without dust could never be plainly done. The record keeps the rule's
        // flag, which the editor's proof of a level relies on.
        const bool noDustAtAll = !dustPickedUp_ && board.dusts.empty();
        if (shell::Game* game = shell_links::Game()) {
            game->LevelFinished(star1Earned || noDustAtAll, star2Earned);
        }
        return;
    }
    const Soap* soap = piece.Get<Soap>();
    // A soap that no brush pushed is reported to every brush, with true for the first alone. The
    // return leaves the next hint to a later report.
    if (soap != nullptr && !soap->pushByBrush && !board.brushes.empty()) {
        for (size_t i = 0; i < board.brushes.size(); ++i) {
            board.brushes[i]->SoapFinisehd(i == 0);
        }
        return;
    }
    if (board.hints_.helpNeeded) {
        board.ShowNextHelp();
    }
}

void LevelEnd::PickupDust(Dust& dust, Soap* soap) {
    dustPickedUp_ = true;
    dust.PickedUp(soap);
    auto& left = board_->dusts;
    // Only the list of dust still to clean shrinks; the finish screens get dustsOnMap instead.
    left.erase(std::remove(left.begin(), left.end(), &dust), left.end());
    if (left.empty()) {
        star1Earned = true;
    }
}

void LevelEnd::PickupStar(Star& star, std::string_view soundLayer) {
    // The secret counts once, so a second pickup repeats neither the haptics nor the sound.
    if (star2Earned) {
        return;
    }
    board_->Impact(Haptic::Heavy);
    shell_links::HideBanner();
    star2Earned = true;
    starPickedUp = true;
    FaceOf<StarFace>(star.Object()).SetShown(true);
    star.PickUp(soundLayer);
}

void LevelEnd::Step(float dt) {
    Playfield& board = *board_;
    if (currentSpaceship < static_cast<int>(board.soaps.size())) {
        currentSpaceshipTime += dt;
        if (currentSpaceshipTime > kFlightInterval) {
            if (auto* face = board.soaps[currentSpaceship]->Object().Get<SoapPresenter>()) {
                face->StartSpaceship();
            }
            ++currentSpaceship;
            currentSpaceshipTime = 0.0f;
        }
        return;
    }
    // The clamp ends at exactly 0, which the comparison below and Running() rely on. Step must not
    // be called after that, or it would hand over to the finish screen again.
    levelEndWaitTime = std::clamp(levelEndWaitTime - dt, 0.0f, 100.0f);
    if (levelEndWaitTime != 0.0f) {
        return;
    }
    if (board.validSign && star0Earned && star1Earned && (!SecretEnabled() || star2Earned)) {
        board.validSign->SetActive(true);
    }
    const std::span<Dust* const> dusts(board.dustsOnMap);
    switch (shell_links::LoadType()) {
        case shell_links::MapType::Campaign:
            if (shell::PlayerProfile* profile = shell_links::Profile()) {
                // Counts up by one and stays at the cap: 99 becomes 100, and 100 stays 100.
                profile->SetLastPlayedCampaignLevel(
                    std::min(profile->LastPlayedCampaignLevel() + 1, kLastCampaignLevel));
            }
            if (board.gameFinishScreen) {
                board.gameFinishScreen->SetStars(true, starPickedUp, dusts);
            }
            break;
        case shell_links::MapType::Editor:
            if (board.editorFinishScreen) {
                board.editorFinishScreen->Show(starPickedUp, dusts);
            }
            break;
        case shell_links::MapType::Cloud:
            if (board.gameFinishScreen) {
                board.gameFinishScreen->ShowCloudFinished(true, starPickedUp, dusts);
            }
            break;
        default:
            break;
    }
}

}  // namespace puzzle
