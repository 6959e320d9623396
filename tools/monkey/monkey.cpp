/*
 * Drives the whole game through a random walk, one frame at a time, until the frames run out or a
 * rule breaks. Once the last gesture's wait is spent, a frame lets either the player's hand or the
 * world around the game make a move; then the game steps, the scripted server advances by the same
 * counted time and the rules are checked. The walk, the hand and the server draw from one
 * generator, so the order of draws is part of what a seed repeats. A restart replaces the game but
 * keeps the server, the rules and the tallies.
 */
#include "monkey.h"

#include <algorithm>
#include <memory>
#include <random>

#include "console/controller/switch_kelvarin.h"
#include "game_start.h"
#include "hand.h"
#include "menus/common/popup.h"
#include "puzzle/play/level_end.h"
#include "reach.h"
#include "rules.h"
#include "scripted_server.h"

namespace monkey {

namespace {

constexpr float kFrame = 1.0f / 60;
/// The scene counts a frame for at most this long, in seconds.
constexpr float kLongestCountedFrame = 0.1f;
/// Frames between looks at what the screen shows.
constexpr int kLookEvery = 15;
/// Steps of the way home (presses of the way back, or taps where it does nothing) that must
/// lead to the main menu, and the seconds between presses.
constexpr int kHomeSteps = 40;
constexpr float kBackGap = 1.5f;
/// The frames of the first start-up checks, once the main scene runs.
constexpr int kStartedAfter = 2;

// Outside the walk, so that a crash report can read it through `CurrentFrame` while a frame is
// still running.
int64_t currentFrame = 0;

/// What the world does between the player's gestures, by weight out of a thousand.
enum class World { Hand, Link, Adverts, Silence, Pause, LongFrame, Restart, GoHome };
// In the order of `World`, because the drawn index is cast straight to it; a new move needs its
// weight at the same place. The weights add up to 1000, so a restart comes up in 4 of 1000 draws.
constexpr int kWorldWeights[] = {930, 10, 20, 4, 6, 10, 4, 16};

const char* const kLinks[] = {"createnewlevel",
                              "opencloud",
                              "openrandomcloud",
                              "",
                              "?",
                              "??",
                              "kelvarin://",
                              "kelvarin://x/?",
                              "kelvarin://level.kelvarin.example/?../../data.data",
                              "kelvarin://level.kelvarin.example/?abc%00def",
                              "kelvarin://level.kelvarin.example/?ünïcødé",
                              "createnewlevel?",
                              "opencloud?x",
                              "OPENCLOUD",
                              "\xff\xfe?\x80",
                              "kelvarin://level.kelvarin.example/?2222222222",
                              "kelvarin://level.kelvarin.example/?'; --"};

// The root counts as under itself; a null `at` answers false.
bool UnderRoot(const platform::SceneObject* at, const platform::SceneObject* root) {
    for (; at != nullptr; at = at->Parent()) {
        if (at == root) {
            return true;
        }
    }
    return false;
}

bool PopupShows(platform::SceneObject& root) {
    for (menus::Popup* popup : root.GetInChildren<menus::Popup>()) {
        if (popup->Object().ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

/// The main menu on screen, alone and taking input.
bool AtHome(app::Kelvarin& game, bool console) {
    if (!game.mainMenu || !game.mainMenu->ActiveSelf() || (game.intro && game.intro->ActiveSelf()) ||
        PopupShows(*game.mainMenu)) {
        return false;
    }
    if (console) {
        // The cast relies on the console flag matching the edition that was started. Focus must
        // sit inside the menu, since the menu object can be active while another screen holds the
        // focus.
        const shell::ButtonScript* focus = static_cast<console::SwitchKelvarin&>(game).buttonInFocus.Get();
        return focus != nullptr && UnderRoot(&focus->Object(), game.mainMenu.Get());
    }
    return game.IsInputEnabled() && game.GetBackButton() == nullptr;
}

// One run from the first start to the outcome. It owns the current game and what outlasts it: the
// server, the rules and the counts.
class Walk {
public:
    explicit Walk(const Options& options) : options_(options), random_(options.seed), server_(random_) {
        if (options.console) {
            hand_ = std::make_unique<ConsoleHand>(random_);
        } else {
            hand_ = std::make_unique<PhoneHand>(random_);
        }
    }

    Outcome Go() {
        Start({});
        for (int64_t frame = 1; frame <= options_.frames && outcome_.broken.empty(); ++frame) {
            currentFrame = frame;
            outcome_.frame = frame;
            OneFrame();
        }
        // Ended after a broken rule as well; the data folder it answers is not needed any more.
        if (start_) {
            start_->End();
        }
        return outcome_;
    }

private:
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void Break(const std::string& rule) {
        // The first broken rule stands, along with the screens and focus seen at that moment;
        // later ones may only follow from it.
        if (!outcome_.broken.empty()) {
            return;
        }
        outcome_.broken = rule;
        if (app::Kelvarin* game = start_ ? start_->Game() : nullptr) {
            outcome_.showing = reach_.Showing(*game);
            const shell::ButtonScript* focus =
                options_.console ? static_cast<console::SwitchKelvarin&>(*game).buttonInFocus.Get() : nullptr;
            if (focus != nullptr) {
                outcome_.focus =
                    focus->Object().Name() + (focus->Object().ActiveInHierarchy() ? "" : " (hidden)");
            }
        }
    }

    void Start(const DataFolder& data) {
        // Each start has its own seed, yet a repeatable one: with seed 7, the start after two
        // restarts runs on 9.
        start_ =
            std::make_unique<GameStart>(options_.console, options_.seed + uint32_t(outcome_.restarts), data);
        if (!start_->Error().empty()) {
            Break("the game starts: " + start_->Error());
        }
        // The same server is attached to the new host, so it carries on across restarts.
        server_.Serve(start_->Host().http);
        // Back to 0, which also tells `OneFrame` that the game it held has been replaced.
        framesInMainScene_ = 0;
        wait_ = 0;
        homing_ = false;
        rules_.Restarted();
    }

    void Restart() {
        // Two restarts in three quit properly; the third ends the game with no notice, as a kill
        // would.
        const bool quit = Below(3) != 0;
        app::Kelvarin* game = start_->Game();
        if (quit) {
            start_->Host().Quit();
            if (game != nullptr) {
                rules_.Quitting(*game);
            }
        }
        // `game` belongs to the ended scene from here on and is only compared with null. The
        // folder is copied out before the start is destroyed and becomes the next start's data.
        const DataFolder data = start_->End();
        if (auto broken = rules_.Ended(data, quit && game != nullptr)) {
            Break(*broken);
        }
        start_.reset();
        ++outcome_.restarts;
        Start(data);
    }

    void ChangeAdverts() {
        // `Ready` stands twice among six, so a network gets it one time in three and each other
        // fill one time in six. The four networks draw independently.
        static constexpr host::AdFill kFills[] = {host::AdFill::Empty,   host::AdFill::Ready,
                                                  host::AdFill::Ready,   host::AdFill::Failing,
                                                  host::AdFill::Skipped, host::AdFill::Late};
        host::HeadlessHost& host = start_->Host();
        host.bannerNetwork.fill = kFills[Below(std::size(kFills))];
        host.interstitialNetwork.fill = kFills[Below(std::size(kFills))];
        host.videoNetwork.fill = kFills[Below(std::size(kFills))];
        host.engineAdverts.fill = kFills[Below(std::size(kFills))];
    }

    void OpenLink() {
        std::string link;
        const std::vector<std::string> ids = server_.LevelIds();
        // A third of the links name a level the server really has, if it has one; the rest come
        // from the table.
        if (Below(3) == 0 && !ids.empty()) {
            link = "kelvarin://level.kelvarin.example/?" + ids[size_t(Below(int(ids.size())))];
        } else {
            link = kLinks[Below(std::size(kLinks))];
        }
        start_->Host().phone.startUrl = link;
    }

    /// The world's move, or the player's; answers the frame's length.
    float Act(app::Kelvarin& game) {
        std::discrete_distribution<int> pick(std::begin(kWorldWeights), std::end(kWorldWeights));
        const World world = static_cast<World>(pick(random_));
        switch (world) {
            case World::Hand:
                // Only the hand sets a wait. After the other moves it stays spent, so the next
                // frame may draw again.
                wait_ = hand_->Act(*start_, game);
                break;
            case World::Link:
                OpenLink();
                break;
            case World::Adverts:
                ChangeAdverts();
                break;
            case World::Silence:
                server_.FallSilent(start_->Host().http);
                break;
            case World::Pause:
                // Minimised and back: the desktop runs no frames meanwhile, and the next one is long.
                start_->Host().Pause(true);
                start_->Host().Pause(false);
                return Uniform(1, 30);
            case World::LongFrame:
                return Uniform(0.1f, 3);
            case World::Restart:
                // The frame length answered after this goes unused, as `OneFrame` stops once it
                // sees the new start.
                Restart();
                break;
            case World::GoHome:
                // Only switches the mode; the first step home is taken on the next frame that is
                // free to act.
                homing_ = true;
                homeSteps_ = 0;
                focusAfterBack_ = nullptr;
                break;
        }
        return kFrame;
    }

    /// One step of the way home: a press of the way back once input is there, or, where the
    /// way back does nothing (the intro, a card that waits for its tap), the screen's own buttons.
    void GoHome(app::Kelvarin& game) {
        if (AtHome(game, options_.console)) {
            homing_ = false;
            return;
        }
        if (!options_.console && !game.IsInputEnabled()) {
            wait_ = 0.25f;  // the rule on input guards this wait
            return;
        }
        // Forty steps may pass without reaching the menu; the 41st breaks the rule. Waiting for
        // input above does not use up a step.
        if (++homeSteps_ > kHomeSteps) {
            Break("the main menu can always be reached again");
            return;
        }
        const shell::ButtonScript* focus =
            options_.console ? static_cast<console::SwitchKelvarin&>(game).buttonInFocus.Get() : nullptr;
        // On the console, back counts as working unless the focus is still the button it was at
        // the last press, or there is no focus when none is remembered. On the phone a back button
        // must be there.
        const bool backWorks = options_.console ? focus != focusAfterBack_ : game.GetBackButton() != nullptr;
        if (!backWorks) {
            // Forgotten, so that after this random gesture the way back is tried again if a button
            // has the focus.
            focusAfterBack_ = nullptr;
            wait_ = hand_->Act(*start_, game);
            return;
        }
        hand_->Back(*start_, game);
        // Despite its name this holds the focus from before the press took effect. It is only
        // compared, never followed, so it may outlive its button.
        focusAfterBack_ = focus;
        wait_ = options_.console ? 2 * kBackGap : kBackGap;
    }

    void OneFrame() {
        float dt = kFrame;
        app::Kelvarin* game = start_->Game();
        // Counts only frames in which the main scene exists, so the boot scene is left out. The
        // equality makes the start-up checks run once per start.
        if (game != nullptr && ++framesInMainScene_ == kStartedAfter) {
            if (auto broken = rules_.Started(*game)) {
                Break(*broken);
                return;
            }
        }
        if (game != nullptr && framesInMainScene_ >= kStartedAfter && wait_ <= 0) {
            if (homing_) {
                GoHome(*game);
            } else {
                dt = Act(*game);
                game = start_->Game();  // a restart makes a new game
                if (game == nullptr || framesInMainScene_ < kStartedAfter) {
                    return;
                }
            }
        }
        // The move itself can break a rule, in a restart or on the way home; the game is then not
        // stepped further.
        if (!outcome_.broken.empty()) {
            return;
        }
        start_->Step(dt);
        if (!start_->Error().empty()) {
            Break("the game runs: " + start_->Error());
            return;
        }
        // A 30 second frame after a pause takes only 0.1 from the wait, and the server and the
        // rules are given that same 0.1.
        const float counted = std::min(dt, kLongestCountedFrame);
        wait_ -= counted;
        server_.Advance(start_->Host().http, counted);
        // Looked up again, because the step may have changed the scene.
        game = start_->Game();
        if (game == nullptr || framesInMainScene_ < kStartedAfter) {
            return;
        }
        if (auto broken = rules_.Frame(*game, options_.console, counted)) {
            Break(*broken);
            return;
        }
        CountSolved(*game);
        if (outcome_.frame % kLookEvery == 0) {
            reach_.Look(*game);
        }
    }

    void CountSolved(app::Kelvarin& game) {
        puzzle::Playfield* board = BoardOnScreen(game);
        const bool ending = board != nullptr && board->GetLevelEnd().Running();
        // Counts the moment the ending begins, not its frames: not running, running, running, not
        // running adds one. With no board on screen the state falls back to not running, ready for
        // the next level.
        outcome_.levelsSolved += ending && !ending_;
        ending_ = ending;
    }

    const Options& options_;
    // Declared before the server and the hand, which are built with a reference to it, so it is
    // constructed first and destroyed after them.
    std::mt19937 random_;
    ScriptedServer server_;
    std::unique_ptr<Hand> hand_;
    std::unique_ptr<GameStart> start_;
    Rules rules_;
    Reach reach_;
    Outcome outcome_;
    int framesInMainScene_ = 0;
    float wait_ = 0;
    bool homing_ = false;
    int homeSteps_ = 0;
    const shell::ButtonScript* focusAfterBack_ = nullptr;
    bool ending_ = false;

public:
    const Reach& GetReach() const { return reach_; }
};

}  // namespace

int64_t CurrentFrame() {
    return currentFrame;
}

Outcome Run(const Options& options) {
    Walk run(options);
    Outcome outcome = run.Go();
    // The walk's own outcome leaves the reached screens out, so they are filled in here, for
    // broken runs as well.
    outcome.reached = run.GetReach().Reached();
    return outcome;
}

}  // namespace monkey
