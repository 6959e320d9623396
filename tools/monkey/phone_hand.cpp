/*
 * Plays the phone's part of the random walk by queuing taps, drags and key presses in the host's
 * scripted input for the next frame. Act makes one choice per call and returns a length of time
 * that depends on what was done. Targets on the board and among the buttons are found in world
 * space and turned into pixels by Pixel, while stray taps and drags are drawn in pixels directly.
 * TapSomeButton and SolveStep answer false when they queued nothing, which lets Act pick a
 * fallback.
 */
#include <span>
#include <vector>

#include "game_driver.h"
#include "hand.h"
#include "platform/device/input.h"
#include "puzzle/pieces/soap.h"
#include "shell/buttons/button_script.h"

namespace monkey {

namespace {

constexpr int kWidth = 750, kHeight = 1334;
/// A swipe's length on the board, in world units (a cell is about ten), and its frames.
constexpr float kSwipeLength = 8;
constexpr int kSwipeFrames = 6;
/// A random drag's frames at most.
constexpr int kLongestDrag = 40;

// Swipe indexes this by the number of the puzzle::Direction, so the order must match that enum: 0
// goes along +x, 1 along +y, 2 along -x and 3 along -y.
const glm::vec3 kWay[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};

// An inactive object ends its whole branch, but a button that is disabled or closed to the user
// still has its children searched.
void CollectButtons(platform::SceneObject& at, std::vector<platform::SceneObject*>& found) {
    if (!at.ActiveInHierarchy()) {
        return;
    }
    if (auto* button = at.Get<shell::ButtonScript>();
        button != nullptr && button->Enabled() && !button->userInteractionDisabled) {
        found.push_back(&at);
    }
    for (platform::SceneObject* child : at.Children()) {
        CollectButtons(*child, found);
    }
}

// Searches depth first, parent before children, so the first active match in tree order wins; null
// when there is none.
platform::SceneObject* FindActive(platform::SceneObject& at, const std::string& name) {
    if (!at.ActiveInHierarchy()) {
        return nullptr;
    }
    if (at.Name() == name) {
        return &at;
    }
    for (platform::SceneObject* child : at.Children()) {
        if (platform::SceneObject* found = FindActive(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Without a camera the world x and y are used as pixels unchanged.
glm::vec2 Pixel(app::Kelvarin& game, glm::vec3 world) {
    return game.gameCamera ? glm::vec2(game.gameCamera->WorldToScreenPoint(world)) : glm::vec2(world);
}

}  // namespace

void PhoneHand::Tap(GameStart& start, app::Kelvarin& game, glm::vec3 world) {
    start.Host().input.Tap(start.Host().NextFrame(), Pixel(game, world));
}

void PhoneHand::Swipe(GameStart& start, app::Kelvarin& game, glm::vec3 world, puzzle::Direction direction) {
    // The end point is moved in world units and then projected, so the drag's pixel length follows
    // the camera. From (10, 20, 0) in direction 1 it ends at (10, 28, 0).
    start.Host().input.Drag(start.Host().NextFrame(), Pixel(game, world),
                            Pixel(game, world + kSwipeLength * kWay[static_cast<int>(direction)]),
                            kSwipeFrames);
}

bool PhoneHand::TapSomeButton(GameStart& start, app::Kelvarin& game) {
    if (!game.stage) {
        return false;
    }
    std::vector<platform::SceneObject*> found;
    CollectButtons(game.stage->Object(), found);
    // Only what the screen shows can be touched: other screens' buttons lie off the camera.
    std::vector<glm::vec2> places;
    // places, weights and keys grow together, one entry per button kept, so a single index serves
    // all three.
    std::vector<double> weights;
    std::vector<std::string> keys;
    for (platform::SceneObject* b : found) {
        glm::vec3 middle{0};
        if (!driver::GameDriver::Middle(*b, middle)) {
            continue;
        }
        const glm::vec2 at = Pixel(game, middle);
        // The far edges are exclusive: x = 749.5 is kept, x = 750 is dropped.
        if (at.x < 0 || at.y < 0 || at.x >= kWidth || at.y >= kHeight) {
            continue;
        }
        places.push_back(at);
        // The parent's name is part of the key, so equally named buttons under differently named
        // parents are counted apart.
        keys.push_back((b->Parent() != nullptr ? b->Parent()->Name() : std::string()) + "/" + b->Name());
        // Buttons pressed rarely are chosen more often, so that the walk reaches every screen.
        weights.push_back(1.0 / (1 + pressed_[keys.back()]));
    }
    // Must come before the draw: a discrete_distribution over no weights still yields 0, which
    // would index empty vectors.
    if (places.empty()) {
        return false;
    }
    // Two buttons pressed 0 and 3 times weigh 1 and 0.25, so they are chosen with chances of 80%
    // and 20%.
    const size_t chosen = std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_);
    ++pressed_[keys[chosen]];
    start.Host().input.Tap(start.Host().NextFrame(), places[chosen]);
    return true;
}

// Plays the next move of the level's stored solution, or taps retry when no step is left to
// follow. True means that input was queued.
bool PhoneHand::SolveStep(GameStart& start, app::Kelvarin& game, puzzle::Playfield& board) {
    const auto& solution = board.LoadedValidation();
    if (!solution || !board.CanMove()) {
        return false;
    }
    if (!solution->HasStep()) {
        // The play has left the solution: start the level again.
        if (platform::SceneObject* retry = FindActive(*game.playfield, "button_retry")) {
            glm::vec3 middle{0};
            if (driver::GameDriver::Middle(*retry, middle)) {
                Tap(start, game, middle);
                return true;
            }
        }
        // With no retry button to aim at, Act goes on to a random swipe.
        return false;
    }
    // The HasStep check above has to come first, since currentStep is used as an index here.
    const puzzle::ValidationData::Step& step = solution->steps[static_cast<size_t>(solution->currentStep)];
    for (puzzle::Soap* soap : board.Soaps()) {
        // A soap with an actor is matched by the cell its actor is heading for, yet the swipe
        // below starts from where its object is now.
        const puzzle::Position cell = soap->actor ? soap->actor->nextPosition : soap->position;
        if (cell == step.position) {
            Swipe(start, game, soap->Object().Position(), step.direction);
            return true;
        }
    }
    return false;
}

float PhoneHand::Act(GameStart& start, app::Kelvarin& game) {
    // Typing goes first; when Type reports that it acted, nothing else is queued in this call.
    if (Type(start)) {
        return Uniform(0.2f, 1);
    }
    host::ScriptedInput& input = start.Host().input;
    const int64_t frame = start.Host().NextFrame();
    puzzle::Playfield* board = BoardOnScreen(game);
    // The eight entries stand for cases 0 to 6 and the default, in that order, so a new case needs
    // its weight at the same place. Without a board the two board moves weigh 0.
    switch (Pick({40, board != nullptr ? 30 : 0, board != nullptr ? 25 : 0, 8, 5, 4, 1, 6})) {
        case 0:
            if (TapSomeButton(start, game)) {
                return Uniform(0.1f, 1.5f);
            }
            return 0.2f;
        case 1:
            if (board != nullptr && SolveStep(start, game, *board)) {
                return Uniform(0.6f, 2);
            }
            // A step that could not be played becomes a random swipe.
            [[fallthrough]];
        case 2: {
            // A missing board gives an empty span, which keeps Below from being asked for an index
            // among zero soaps.
            const auto soaps = board != nullptr ? board->Soaps() : std::span<puzzle::Soap* const>{};
            if (!soaps.empty()) {
                puzzle::Soap* soap = soaps[static_cast<size_t>(Below(static_cast<int>(soaps.size())))];
                Swipe(start, game, soap->Object().Position(), static_cast<puzzle::Direction>(Below(4)));
            }
            return Uniform(0.3f, 2);
        }
        case 3:
            input.Tap(frame, {Uniform(0, kWidth), Uniform(0, kHeight)});
            return Uniform(0.1f, 1);
        case 4:
            // The 1 added keeps the drag at one frame or longer.
            input.Drag(frame, {Uniform(0, kWidth), Uniform(0, kHeight)},
                       {Uniform(0, kWidth), Uniform(0, kHeight)}, 1 + Below(kLongestDrag));
            return Uniform(0.5f, 1.5f);
        case 5:
            input.Key(frame, platform::Key::Escape);
            return Uniform(0.2f, 1.5f);
        case 6:
            input.Key(frame, static_cast<platform::Key>(Below(static_cast<int>(platform::Key::Count))));
            return 0.1f;
        default:
            return Uniform(0.5f, 4);  // the player looks at the screen
    }
}

void PhoneHand::Back(GameStart& start, app::Kelvarin&) {
    start.Host().input.Key(start.Host().NextFrame(), platform::Key::Escape);
}

}  // namespace monkey
