/*
 * Plays the game on a headless host by feeding it touches and stepping frames. World points go
 * through the game's camera to pixels, a touch is queued for the host's next frame, and it plays
 * out only as Run steps the host, so touch and run come in pairs. The constructor builds and wires
 * the scene; without a controller game_ stays null and Error() is not empty, so ask Error() before
 * playing. Swipe also watches the board until it rests, and a stored solution is a chain of such
 * swipes.
 */
#include "game_driver.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "puzzle/level/level_document.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/motion_snapshot.h"
#include "puzzle/play/play_screen_link.h"
#include "puzzle/play/playfield.h"
#include "scenes/phone/phone_scene.h"

namespace driver {

namespace {

constexpr float kFrame = 1.0f / 60;
/// A swipe's length, in world units; a cell is about ten.
constexpr float kSwipeLength = 8;
constexpr int kDragFrames = 6;
/// How often a move's end is looked for, and how long a move may take at most, in seconds.
constexpr float kSettleSeconds = 0.25f;
constexpr float kLongestMove = 20;
/// A board that has not moved for this long, in seconds, is at rest.
constexpr float kStillSeconds = 0.5f;

// A function of its own because host_ is built in the constructor's initializer list, where the
// launch size must already be known.
host::HeadlessOptions HostOptions(const DriverOptions& options) {
    host::HeadlessOptions host;
    host.launch.screenWidth = options.width;
    host.launch.screenHeight = options.height;
    return host;
}

// Looks at the object before its children. An inactive object ends the search of its whole branch,
// so an active child below it is not found either.
platform::SceneObject* FindIn(platform::SceneObject* at, const std::string& name) {
    if (!at->ActiveInHierarchy()) {
        return nullptr;
    }
    if (at->Name() == name) {
        return at;
    }
    for (platform::SceneObject* child : at->Children()) {
        if (auto* found = FindIn(child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

GameDriver::GameDriver(const DriverOptions& options) : host_(HostOptions(options)) {
    host_.device.systemLanguage = options.language;
    error_ = scenes::BuildPhone(host_.GetScene(), host_.Launch());
    platform::SceneObject* controller = host_.GetScene().FindObject("Kelvarin");
    // An error from the build is kept, as it came first and says more than the missing controller.
    // Either way game_ is null only when error_ is set.
    if (controller == nullptr || (game_ = controller->Get<app::Kelvarin>()) == nullptr) {
        if (error_.empty()) {
            error_ = "the scene has no main controller";
        }
        return;
    }
    host_.GetScene().Wire();
}

void GameDriver::Run(float seconds) {
    // Rounded, not cut, because the float division may land just under a whole number: 0.5 seconds
    // must give 30 frames, not 29.
    host_.Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame);
}

glm::vec2 GameDriver::Pixel(glm::vec3 world) const {
    return glm::vec2(game_->gameCamera->WorldToScreenPoint(world));
}

void GameDriver::TapWorld(glm::vec3 world) {
    host_.input.Tap(host_.NextFrame(), Pixel(world));
    Run(0.5f);
}

bool GameDriver::Middle(platform::SceneObject& object, glm::vec3& middle) {
    platform::Bounds bounds{};
    bool any = false;
    for (auto* renderer : object.GetInChildren<platform::MeshRenderer>()) {
        if (!renderer->HasGeometry()) {
            continue;
        }
        // The first box is taken as it is. Growing the empty one instead would pull the origin in:
        // a mesh from x 10 to 12 would get its middle at 6, not 11.
        if (!any) {
            bounds = renderer->WorldBounds();
            any = true;
        } else {
            bounds.Encapsulate(renderer->WorldBounds());
        }
    }
    middle = bounds.Center();
    return any;
}

bool GameDriver::Tap(const std::string& name) {
    platform::SceneObject* object = Find(name);
    glm::vec3 middle{0};
    if (object == nullptr || !Middle(*object, middle)) {
        return false;
    }
    TapWorld(middle);
    return true;
}

void GameDriver::Drag(glm::vec3 from, glm::vec3 to) {
    // The drag's six frames are part of the two seconds run below.
    host_.input.Drag(host_.NextFrame(), Pixel(from), Pixel(to), kDragFrames);
    Run(2);
}

bool GameDriver::WaitForInput(float seconds) {
    // Time passes in whole quarters of a second, so a limit of 0.6 can run 0.75. With a limit of
    // zero nothing runs and the present state is returned.
    for (float waited = 0; waited < seconds && !game_->IsInputEnabled(); waited += kSettleSeconds) {
        Run(kSettleSeconds);
    }
    return game_->IsInputEnabled();
}

bool GameDriver::Swipe(int x, int y, puzzle::Direction direction) {
    // Indexed by the number of the direction, so the order must stay that of puzzle::Direction:
    // right, up, left, down.
    static const glm::vec3 kWay[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
    auto* link = game_->playfield ? game_->playfield->Get<puzzle::PlayScreenLink>() : nullptr;
    puzzle::Playfield* board = link != nullptr ? link->playfield.Get() : nullptr;
    if (board == nullptr) {
        return false;
    }
    for (puzzle::Soap* soap : board->Soaps()) {
        // With an actor, the cell is the one the simulation has the soap heading for or standing
        // on, not where it is drawn. The touch below uses the drawn place, since that is what a
        // finger would hit.
        const puzzle::Position cell = soap->actor ? soap->actor->nextPosition : soap->position;
        if (cell.x != x || cell.y != y) {
            continue;
        }
        const glm::vec3 at = soap->Object().Position();
        host_.input.Drag(host_.NextFrame(), Pixel(at),
                         Pixel(at + kSwipeLength * kWay[static_cast<int>(direction)]), kDragFrames);
        // Plays the drag itself first, so that the first snapshot is not taken before the swipe
        // was made.
        Run(kDragFrames * kFrame);
        // The move is over once nothing has moved for a while and the board takes moves again,
        // or when the level is ending.
        std::vector<float> last = puzzle::MotionSnapshot(*board);
        float still = 0;
        for (float waited = 0; waited < kLongestMove && !board->GetLevelEnd().Running();
             waited += kSettleSeconds) {
            Run(kSettleSeconds);
            std::vector<float> now = puzzle::MotionSnapshot(*board);
            // Any change starts the count again. If motion ends after 0.6 seconds, the snapshots
            // at 0.25, 0.5 and 0.75 differ, those at 1.0 and 1.25 match the one before, and the
            // wait can end at 1.25.
            still = now == last ? still + kSettleSeconds : 0;
            last = std::move(now);
            if (still >= kStillSeconds && board->CanMove() && !board->GetRestart().Running() &&
                !board->IsOpening()) {
                break;
            }
        }
        // True means that a soap was there and was swiped. It is also returned when the board did
        // not move or the longest wait ran out.
        return true;
    }
    return false;
}

std::vector<puzzle::ValidationData::Step> GameDriver::StoredSolution(int chapter, int level) const {
    const shell::CampaignScreen* select = game_->levelSelect.Get();
    if (select == nullptr) {
        return {};
    }
    const std::vector<std::string>& levels = select->ChapterLevels(chapter);
    if (level < 0 || level >= static_cast<int>(levels.size())) {
        return {};
    }
    const puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(levels[level]);
    if (!parsed || !parsed.document->solution) {
        return {};
    }
    return parsed.document->solution->steps;
}

bool GameDriver::PlayStoredSolution(int chapter, int level) {
    const auto steps = StoredSolution(chapter, level);
    // Only swipes: the level must already be open on the board. A failed step leaves the board as
    // the earlier steps made it.
    for (const auto& step : steps) {
        if (!Swipe(step.position.x, step.position.y, step.direction)) {
            return false;
        }
    }
    return !steps.empty();
}

platform::SceneObject* GameDriver::Find(const std::string& name) {
    return Find(host_.GetScene(), name);
}

platform::SceneObject* GameDriver::Find(const platform::Scene& scene, const std::string& name) {
    for (platform::SceneObject* root : scene.Roots()) {
        if (auto* found = FindIn(root, name)) {
            return found;
        }
    }
    return nullptr;
}

bool GameDriver::Save(const std::string& path) {
    return host_.SavePng(path);
}

}  // namespace driver
