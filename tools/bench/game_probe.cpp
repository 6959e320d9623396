/*
 * Drives the game through a list of steps and times its frames meanwhile. The constructor only
 * queues the steps as closures; BeforeFrame then runs the current one once a frame, sends the
 * mouse events that are due and starts the allocation count, and AfterFrame stops the count and
 * files the frame under the series that recording_ names. A step that returns true hands over to
 * the next on the following frame, and a text in failed_ ends the plan. The closures hold `this`,
 * so the probe has to stay where it was built.
 */
#include "game_probe.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "allocations.h"
#include "app/kelvarin.h"
#include "game_driver.h"
#include "list_server.h"
#include "measure.h"
#include "online/browser/cloud_play.h"
#include "puzzle/level/level_document.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/motion_snapshot.h"
#include "puzzle/play/play_screen_link.h"
#include "puzzle/play/playfield.h"
#include "shell/profile/player_profile.h"

namespace bench {

namespace {

constexpr int kSecond = 60;  // frames, at the game's pace on this renderer
/// A step that has not finished after this many frames has failed.
constexpr int kStepLimit = 90 * kSecond;
// A drag presses on frame 0, moves on frames 1 to 5 and releases on frame 6.
constexpr int kDragFrames = 6;
/// Gestures, in world units (a board cell is about ten).
constexpr float kSwipeLength = 8;
// Taken to each side of the middle, so a fling travels 40 units in all.
constexpr float kFlingLength = 20;
constexpr float kListDrag = 25;
/// Frames without motion after which a board is at rest.
constexpr int kStillFrames = kSecond / 2;
constexpr int kChapters = 5;

// Null while there is no play screen or it holds no playfield. Callers look the board up again on
// each frame instead of keeping the pointer.
puzzle::Playfield* Board(app::Kelvarin& game) {
    auto* link = game.playfield ? game.playfield->Get<puzzle::PlayScreenLink>() : nullptr;
    return link != nullptr ? link->playfield.Get() : nullptr;
}

// Searches depth first, in tree order. An inactive object ends the search of its whole branch, so
// a card under a hidden parent is passed over.
platform::SceneObject* FirstCard(platform::SceneObject& at) {
    if (!at.ActiveInHierarchy()) {
        return nullptr;
    }
    if (at.Get<online::CloudLevelElement>() != nullptr) {
        return &at;
    }
    for (platform::SceneObject* child : at.Children()) {
        if (platform::SceneObject* found = FirstCard(*child)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

GameProbe::GameProbe(ListServer& server) : server_(server) {
    Plan();
}

void GameProbe::Plan() {
    Then([this](app::Kelvarin& game) {
        if (game.mainMenu && game.mainMenu->ActiveSelf() && game.IsInputEnabled()) {
            // The end of the start time. The bench's outer process subtracts its own reading from
            // just before the launch, which works because both read the same monotonic clock.
            values_["menu_at"] = MonotonicSeconds();
            return true;
        }
        return false;
    });
    Wait(2 * kSecond);
    Record("menu", 2 * kSecond);

    // Every chapter open and every level done, so that the level select shows all it can.
    Visit(
        [](app::Kelvarin& game) {
            shell::PlayerProfile* profile = game.GetProfile();
            for (int chapter = 0; chapter < kChapters; ++chapter) {
                profile->UnlockChapter(chapter + 1);
                for (int level = 0; level < shell::PlayerProfile::kLevelsPerChapter; ++level) {
                    profile->SetLevelStatus(chapter, level, shell::PlayerProfile::LevelStatus::Done);
                }
            }
            game.ShowCampaignLevels();
        },
        3 * kSecond);
    // Two flings to the left, then two to the right, all into one series: 4 times 90 frames.
    for (float way : {-1.0f, -1.0f, 1.0f, 1.0f}) {
        Fling(way);
    }

    PlayFullestBoard();

    // The other screens, once each.
    Visit([](app::Kelvarin& game) { game.ShowEditorLevels(); }, 3 * kSecond);
    Visit([](app::Kelvarin& game) { game.ShowEditor(); }, 3 * kSecond);
    Visit([](app::Kelvarin& game) { game.ShowCloudLevels(); }, 4 * kSecond);
    Visit([](app::Kelvarin& game) { game.ShowIntro(false); }, 4 * kSecond);
    Visit([](app::Kelvarin& game) { game.ShowMainMenu(true); }, 3 * kSecond);
    Then([this](app::Kelvarin& game) { return TapName(game, "button_options"); });
    Wait(2 * kSecond);
    Then([this](app::Kelvarin& game) { return TapName(game, "button_close.xml"); });
    Wait(2 * kSecond);
    Then([this](app::Kelvarin&) {
        // Read before the lists are scrolled, so that the 10,000 levels do not weigh on the
        // figure.
        values_["memory_mb"] = ResidentMb();
        return true;
    });

    // Taken in turns, so that a change in the machine's load weighs on both lists alike.
    for (int round = 0; round < 2; ++round) {
        ScrollList(10, "list_10");
        ScrollList(10000, "list_10000");
    }
}

// stepFrames_ is 0 on a step's first call, so Wait(120) returns false 120 times and ends on the
// call after.
void GameProbe::Wait(int frames) {
    Then([this, frames](app::Kelvarin&) { return stepFrames_ >= frames; });
}

// Names the series for exactly `frames` frames: with 60, the calls at stepFrames_ 0 to 59 set it
// and the next one clears it before its own frame is filed. Repeated calls with one name add to
// the same series.
void GameProbe::Record(const std::string& series, int frames) {
    Then([this, series, frames](app::Kelvarin&) {
        recording_ = stepFrames_ < frames ? series : std::string();
        return recording_.empty();
    });
}

void GameProbe::Visit(std::function<void(app::Kelvarin&)> show, int frames) {
    Then([show = std::move(show)](app::Kelvarin& game) {
        show(game);
        return true;
    });
    Wait(frames);
}

void GameProbe::Fling(float way) {
    Then([this, way](app::Kelvarin& game) {
        const glm::vec3 middle = Middle(game);
        Drag(middle - glm::vec3(way * kFlingLength, 0, 0), middle + glm::vec3(way * kFlingLength, 0, 0));
        return true;
    });
    // Starts on the frame after the press, so it takes in the moves, the release and what the
    // screen does for the rest of the 90 frames.
    Record("fling", kSecond + kSecond / 2);
}

// Each call files 480 frames, four passes of two gestures at 60 frames each. Those 60 frames also
// outlast a drag's six, so one gesture has been released before the next presses.
void GameProbe::ScrollList(int levels, const std::string& series) {
    Visit(
        [this, levels](app::Kelvarin& game) {
            // Set before the screen is shown, since the server reads the number when the list is
            // requested.
            server_.SetLevels(levels);
            game.ShowCloudLevels();
        },
        5 * kSecond);
    for (int i = 0; i < 4; ++i) {
        // Down the list a page and back, then the first row on screen sideways and back: the same
        // motion on both lists, so that only their length differs.
        const float way = i % 2 == 0 ? 1.0f : -1.0f;
        Then([this, way](app::Kelvarin& game) {
            const glm::vec3 middle = Middle(game);
            // With `way` at 1 the finger goes from 12.5 units below the middle to 12.5 above it,
            // and the next pass goes back.
            Drag(middle - glm::vec3(0, way * kListDrag / 2, 0),
                 middle + glm::vec3(0, way * kListDrag / 2, 0));
            return true;
        });
        Record(series, kSecond);
        Then([this, way](app::Kelvarin&) {
            platform::SceneObject* card = nullptr;
            for (platform::SceneObject* root : scene_->Roots()) {
                // Once a card is found the remaining roots are no longer searched, so the first in
                // root order wins.
                card = card != nullptr ? card : FirstCard(*root);
            }
            glm::vec3 at{0};
            if (card == nullptr || !driver::GameDriver::Middle(*card, at)) {
                failed_ = "the online browser shows no level";
                return true;
            }
            Drag(at, at - glm::vec3(way * kListDrag, 0, 0));
            return true;
        });
        Record(series, kSecond);
    }
}

void GameProbe::PlayFullestBoard() {
    struct Play {
        std::vector<puzzle::ValidationData::Step> steps;
        size_t next = 0;
        int settle = 0;
        int still = 0;
        std::vector<float> last;
    };
    // Shared, because the step that picks the level fills it and the step that plays it reads it,
    // both long after this function has returned.
    auto play = std::make_shared<Play>();
    // The campaign level with the most pieces among those with a stored solution.
    Then([this, play](app::Kelvarin& game) {
        int chapter = -1, level = -1;
        size_t most = 0;
        for (int c = 0; c < kChapters && game.levelSelect; ++c) {
            const std::vector<std::string>& texts = game.levelSelect->ChapterLevels(c);
            for (size_t l = 0; l < texts.size(); ++l) {
                const puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(texts[l]);
                size_t pieces = 0;
                for (size_t at = texts[l].find("<tile"); at != std::string::npos;
                     at = texts[l].find("<tile", at + 1)) {
                    ++pieces;
                }
                // Strictly more, so of two levels with the same count the earlier one is kept. The
                // steps are copied out because `parsed` lives only for this pass of the loop.
                if (parsed && parsed.document->solution && pieces > most) {
                    most = pieces;
                    chapter = c;
                    level = static_cast<int>(l);
                    play->steps = parsed.document->solution->steps;
                }
            }
        }
        // Chapter is still -1 when no level qualified or there is no level select; testing it
        // first keeps that index out of the call.
        if (chapter < 0 || !game.ShowCampaignLevel(chapter, level)) {
            failed_ = "no campaign level with a solution could be started";
        }
        values_["board_chapter"] = chapter + 1;
        values_["board_level"] = level + 1;
        values_["board_pieces"] = static_cast<double>(most);
        return true;
    });
    Then([](app::Kelvarin& game) {
        puzzle::Playfield* board = Board(game);
        return board != nullptr && game.IsInputEnabled() && board->CanMove() && !board->IsOpening();
    });
    Wait(kSecond);
    Record("board_steady", 2 * kSecond);
    // Plays one stored move at a time, and swipes again only once the board has come to rest. The
    // whole solution is a single step of the plan, so all its moves share one limit of 5400
    // frames; a move takes at least 38.
    Then([this, play](app::Kelvarin& game) {
        // Indexed by the numeric value of a step's direction, so the order here has to match that
        // enum.
        static const glm::vec3 kWay[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
        puzzle::Playfield* board = Board(game);
        // Tested before anything else: the end of the level stops the recording, even with stored
        // moves left over.
        if (board == nullptr || board->GetLevelEnd().Running()) {
            recording_.clear();
            values_["board_moves"] = static_cast<double>(play->next);
            return true;
        }
        // The pauses between moves are filed as well as the motion.
        recording_ = "board";
        if (play->settle > 0) {
            --play->settle;
            return false;
        }
        std::vector<float> now = puzzle::MotionSnapshot(*board);
        // Counts frames in a row with an identical snapshot; one changed number starts it again
        // from 0. At 30 the board counts as still.
        play->still = now == play->last ? play->still + 1 : 0;
        play->last = std::move(now);
        if (play->still < kStillFrames || !board->CanMove() || board->GetRestart().Running() ||
            board->IsOpening()) {
            return false;
        }
        // Reached only when the board has rested after the last move without the level ending.
        if (play->next >= play->steps.size()) {
            failed_ = "the stored solution did not solve the level";
            return true;
        }
        const auto& step = play->steps[play->next++];
        for (puzzle::Soap* soap : board->Soaps()) {
            // A soap that has an actor is matched by the actor's next cell, any other by its own.
            const puzzle::Position cell = soap->actor ? soap->actor->nextPosition : soap->position;
            if (cell.x == step.position.x && cell.y == step.position.y) {
                const glm::vec3 at = soap->Object().Position();
                Drag(at, at + kSwipeLength * kWay[static_cast<int>(step.direction)]);
                // The release goes out six frames from now. Eight frames are let pass, so the
                // first new snapshot is taken on the ninth, after the gesture is over.
                play->settle = kDragFrames + 2;
                play->still = 0;
                return false;
            }
        }
        failed_ = "no soap where the stored solution moves one";
        return true;
    });
}

glm::vec3 GameProbe::Middle(app::Kelvarin& game) const {
    // The point at the centre of the view, brought to z = 0.
    return game.gameCamera->Object().Position() * glm::vec3(1, 1, 0);
}

// Queues a left-button event for `frame` frames from now. The pixel is worked out here, so a
// camera that moves during a drag does not shift the points already queued.
void GameProbe::Push(Uint32 type, glm::vec3 world, int frame) {
    const glm::vec3 pixel = game_->gameCamera->WorldToScreenPoint(world);
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    SDL_Event e{};
    e.type = type;
    // SDL counts y from the top of the window, hence the flip: in a window 1334 high, 1000 becomes
    // 334.
    const int x = static_cast<int>(std::lround(pixel.x)), y = static_cast<int>(std::lround(height - pixel.y));
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(window_);
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    pending_.emplace_back(frame_ + frame, e);
}

void GameProbe::Drag(glm::vec3 from, glm::vec3 to) {
    Push(SDL_MOUSEBUTTONDOWN, from, 0);
    for (int i = 1; i < kDragFrames; ++i) {
        // Evenly spaced: a 40-unit fling moves about 6.7 units a frame. The last sixth has no
        // motion event of its own; the release carries the end point.
        Push(SDL_MOUSEMOTION, from + (to - from) * (float(i) / kDragFrames), i);
    }
    Push(SDL_MOUSEBUTTONUP, to, kDragFrames);
}

// Returns true even when the object is missing, as failed_ then keeps any later step from running.
bool GameProbe::TapName(app::Kelvarin& game, const std::string& name) {
    platform::SceneObject* object = driver::GameDriver::Find(*scene_, name);
    glm::vec3 at{0};
    if (object == nullptr || !driver::GameDriver::Middle(*object, at)) {
        failed_ = "no " + name + " to tap";
        return true;
    }
    (void)game;
    Push(SDL_MOUSEBUTTONDOWN, at, 0);
    Push(SDL_MOUSEBUTTONUP, at, 1);
    return true;
}

void GameProbe::BeforeFrame(platform::Scene& scene, SDL_Window& window) {
    ++frame_;
    window_ = &window;
    // The game is looked up again only when the scene changes. In a scene without that object
    // game_ is null and the plan stands still, with no frames counted against the step.
    if (&scene != scene_) {
        scene_ = &scene;
        platform::SceneObject* controller = scene.FindObject("Kelvarin");
        game_ = controller != nullptr ? controller->Get<app::Kelvarin>() : nullptr;
    }
    if (game_ != nullptr && at_ < plan_.size() && failed_.empty()) {
        if (plan_[at_](*game_)) {
            ++at_;
            stepFrames_ = 0;
        } else if (++stepFrames_ > kStepLimit) {
            failed_ = "step " + std::to_string(at_ + 1) + " of the plan did not finish";
        }
    }
    // Runs after the step, so a press queued for offset 0 goes out on this same frame. Events due
    // together leave in the order they were queued.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->first <= frame_) {
            SDL_PushEvent(&it->second);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Comes last, so that the step, its strings and the queue are not counted as the game's
    // allocations.
    allocationsBefore_ = Allocations();
    CountAllocations(true);
}

bool GameProbe::AfterFrame(platform::Scene&, const host::FrameTimes& times) {
    // Comes first, before the series below grow and allocate.
    CountAllocations(false);
    if (!recording_.empty()) {
        Series& s = series_[recording_];
        s.whole.push_back(times.whole);
        s.logic.push_back(times.whole - times.driver);
        s.allocations.push_back(static_cast<double>(Allocations() - allocationsBefore_));
        s.drawCalls.push_back(times.drawCalls);
    }
    // False once the last step is done or one has failed.
    return failed_.empty() && at_ < plan_.size();
}

void GameProbe::Print() const {
    for (const auto& [name, value] : values_) {
        std::printf("%s %s %.6f\n", kFigureMark, name.c_str(), value);
    }
    for (const auto& [name, s] : series_) {
        // The names join up as series and figure, such as fling_frame_ms, and the bench's outer
        // process looks them up by that spelling. Times are kept in seconds and printed in
        // milliseconds.
        const std::pair<const char*, double> figures[] = {{"frames", double(s.whole.size())},
                                                          {"frame_ms", Median(s.whole) * 1000},
                                                          {"logic_ms", Median(s.logic) * 1000},
                                                          {"allocations", Median(s.allocations)},
                                                          {"draw_calls", Median(s.drawCalls)}};
        for (const auto& [what, value] : figures) {
            std::printf("%s %s_%s %.3f\n", kFigureMark, name.c_str(), what, value);
        }
    }
    std::fflush(stdout);
}

}  // namespace bench
