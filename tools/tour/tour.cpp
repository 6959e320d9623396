#include "tour.h"

#include <cstdio>
#include <functional>

#include "console_walk.h"
#include "game_driver.h"
#include "platform/render/camera.h"
#include "shell/profile/player_profile.h"

namespace tour {

namespace {

/// One walk: each step is an action a player takes, then a picture of what it led to.
class Walker {
public:
    Walker(driver::GameDriver& game, const Options& options, std::vector<std::string>& saved)
        : game_(game), options_(options), saved_(saved) {}

    /// Taps an object by name; a missing one ends the walk with a reason.
    void Tap(const std::string& name, const std::string& where) {
        if (!failed_.empty()) {
            return;
        }
        if (!game_.Tap(name)) {
            failed_ = "no " + name + " to tap " + where;
        }
    }
    void Run(float seconds) {
        if (failed_.empty()) {
            game_.Run(seconds);
        }
    }
    void Check(bool reached, const std::string& what) {
        if (failed_.empty() && !reached) {
            failed_ = what;
        }
    }
    void Shot(const std::string& name) {
        if (!failed_.empty()) {
            return;
        }
        ++shots_;
        const std::string file = (shots_ < 10 ? "0" : "") + std::to_string(shots_) + "-" + name + ".png";
        if (!game_.Save(options_.folder + "/" + file)) {
            failed_ = "cannot write " + options_.folder + "/" + file;
            return;
        }
        saved_.push_back(file);
    }
    /// The middle of the screen, in world units.
    glm::vec3 Middle() const { return game_.Game().gameCamera->Object().Position() * glm::vec3(1, 1, 0); }
    const std::string& Failed() const { return failed_; }

private:
    driver::GameDriver& game_;
    const Options& options_;
    std::vector<std::string>& saved_;
    std::string failed_;
    int shots_ = 0;
};

void MainMenuAndOptions(driver::GameDriver& game, Walker& walk) {
    walk.Run(3);
    walk.Check(game.Shows(game.Game().mainMenu), "the game did not start on the main menu");
    walk.Shot("main-menu");
    walk.Tap("button_options", "on the main menu");
    walk.Run(1);
    walk.Shot("options");
    walk.Tap("options_language_button.xml", "on the options");
    walk.Run(1);
    walk.Shot("options-language");
    walk.Tap("button_next.xml", "on the language page");
    walk.Run(1);
    walk.Tap("button_reset.xml", "on the options");
    walk.Run(1);
    walk.Shot("options-reset");
    walk.Tap("button_no.xml", "on the reset question");
    walk.Run(1);
    walk.Tap("button_close.xml", "on the options");
    walk.Run(1);
}

void IntroAndFirstLevels(driver::GameDriver& game, Walker& walk) {
    walk.Tap("button_play", "on the main menu");
    walk.Run(2);
    walk.Check(game.Shows(game.Game().intro), "the first play did not start the intro");
    // Each panel waits for its button, but the fourth plays through into the fifth.
    for (int panel = 1; panel <= 5 && walk.Failed().empty() && !game.Shows(game.Game().playfield); ++panel) {
        walk.Run(2.5f);
        if (game.Find("button_continue.xml") != nullptr) {
            walk.Shot("intro-" + std::to_string(panel));
            walk.Tap("button_continue.xml", "on the intro");
        }
    }
    walk.Run(3);
    walk.Check(game.Shows(game.Game().playfield), "the intro did not lead to the first level");
    walk.Shot("level-1-1-tip");
    game.TapWorld(walk.Middle());
    walk.Run(1.5f);
    walk.Shot("level-1-1");
    walk.Check(game.PlayStoredSolution(0, 0), "the first level's solution could not be played");
    walk.Run(5);
    walk.Shot("level-1-1-result");
    walk.Tap("button_next.xml", "on the result");
    walk.Run(3);
    // The second level brings in the dust and the secret: a card before it starts, one once the
    // dust is clean and one once the secret is found.
    walk.Shot("level-1-2-tip-dust");
    game.TapWorld(walk.Middle());
    walk.Run(1.5f);
    walk.Shot("level-1-2");
    int cards = 0;
    for (const auto& step : game.StoredSolution(0, 1)) {
        walk.Check(game.Swipe(step.position.x, step.position.y, step.direction),
                   "the second level's solution could not be played");
        if (game.Find("tutorial") != nullptr && walk.Failed().empty()) {
            walk.Shot(++cards == 1 ? "level-1-2-tip-secret" : "level-1-2-tip-secrets-buy");
            game.TapWorld(walk.Middle());
            walk.Run(1.5f);
        }
    }
    walk.Check(cards == 2, "the second level's tutorial did not show its three cards");
    walk.Run(5);
    walk.Shot("level-1-2-result");
    walk.Tap("button_next.xml", "on the result");
    walk.Run(3);
    walk.Shot("level-1-3");
}

void LevelSelect(driver::GameDriver& game, Walker& walk) {
    walk.Tap("button_back", "in the level");
    walk.Run(3);
    walk.Check(game.Shows(game.Game().campaignLevels),
               "the level's back button did not lead to the level select");
    walk.Shot("level-select");
    const glm::vec3 middle = walk.Middle();
    // Level 3 waits to be opened by an advert.
    walk.Tap("level locked_anim.xml_0", "on the first chapter's page");
    walk.Run(1);
    walk.Shot("level-select-skip-level");
    walk.Tap("button_close.xml", "on the skip-a-level popup");
    walk.Run(1);
    // A fling to the next page, a locked chapter.
    game.Drag(middle + glm::vec3(20, 0, 0), middle - glm::vec3(20, 0, 0));
    walk.Run(1);
    walk.Shot("level-select-chapter-2");
    walk.Tap("chapterLock2", "on the second chapter's page");
    walk.Run(1);
    walk.Shot("level-select-open-chapter");
    walk.Tap("button_close.xml", "on the open-a-chapter popup");
    walk.Run(1);
    walk.Tap("button_back", "on the level select");
    walk.Run(2);
    walk.Check(game.Shows(game.Game().mainMenu),
               "the level select's back button did not lead to the main menu");
}

}  // namespace

std::string Walk(const Options& options, std::vector<std::string>& saved) {
    if (options.console) {
        return ConsoleWalk(options, saved);
    }
    driver::GameDriver game({options.width, options.height, options.language});
    if (!game.Error().empty()) {
        return game.Error();
    }
    Walker walk(game, options, saved);
    MainMenuAndOptions(game, walk);
    IntroAndFirstLevels(game, walk);
    LevelSelect(game, walk);
    return walk.Failed();
}

}  // namespace tour
