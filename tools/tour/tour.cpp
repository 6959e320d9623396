#include "tour.h"

#include <cstdio>
#include <functional>

#include "console_walk.h"
#include "online_walk.h"
#include "shell/profile/player_profile.h"
#include "walker.h"

namespace tour {

namespace {

void MainMenuAndOptions(driver::GameDriver& game, Walker& walk) {
    walk.Run(3);
    walk.Check(game.Shows(game.Game().mainMenu), "the game did not start on the main menu");
    walk.Shot("main-menu");
    walk.Tap("button_options", "on the main menu");
    walk.Shot("options");
    walk.Tap("options_language_button.xml", "on the options");
    walk.Shot("options-language");
    walk.Tap("button_next.xml", "on the language page");
    walk.Tap("button_reset.xml", "on the options");
    walk.Shot("options-reset");
    walk.Tap("button_no.xml", "on the reset question");
    walk.Tap("button_close.xml", "on the options");
}

void IntroAndFirstLevels(driver::GameDriver& game, Walker& walk) {
    walk.Tap("button_play", "on the main menu", 2);
    walk.Check(game.Shows(game.Game().intro), "the first play did not start the intro");
    // Each panel waits for its button, but the fourth plays through into the fifth.
    for (int panel = 1; panel <= 5 && walk.Failed().empty() && !game.Shows(game.Game().playfield); ++panel) {
        walk.Run(2.5f);
        if (game.Find("button_continue.xml") != nullptr) {
            walk.Shot("intro-" + std::to_string(panel));
            walk.Tap("button_continue.xml", "on the intro", 0);
        }
    }
    walk.Run(3);
    walk.Check(game.Shows(game.Game().playfield), "the intro did not lead to the first level");
    walk.Shot("level-1-1-tip");
    game.TapWorld(walk.Middle());
    walk.Run(1.5f);
    walk.Shot("level-1-1");
    walk.Check(game.PlayStoredSolution(0, 0), "the first level's solution could not be played");
    walk.WaitFor("button_next.xml", 10);
    walk.Run(1);
    walk.Shot("level-1-1-result");
    walk.Tap("button_next.xml", "on the result", 3);
    // The second level brings in the dust and the secret: a card before it starts, one once the
    // dust is clean and one once the secret is found.
    walk.Shot("level-1-2-tip-dust");
    game.TapWorld(walk.Middle());
    walk.Run(1.5f);
    walk.Shot("level-1-2");
    int cards = 0;
    for (const auto& step : game.StoredSolution(0, 1)) {
        // A move onto the secret holds input back until the secret's card shows, a moment after
        // input comes back.
        game.WaitForInput(5);
        walk.Run(0.5f);
        if (game.Find("tutorial") != nullptr && walk.Failed().empty()) {
            walk.Shot(++cards == 1 ? "level-1-2-tip-secret" : "level-1-2-tip-secrets-buy");
            game.TapWorld(walk.Middle());
            walk.Run(1.5f);
            game.WaitForInput(5);
        }
        walk.Check(game.Swipe(step.position.x, step.position.y, step.direction),
                   "the second level's solution could not be played");
    }
    game.WaitForInput(5);
    walk.Run(0.5f);
    if (game.Find("tutorial") != nullptr && walk.Failed().empty()) {
        walk.Shot(++cards == 1 ? "level-1-2-tip-secret" : "level-1-2-tip-secrets-buy");
        game.TapWorld(walk.Middle());
        walk.Run(1.5f);
    }
    walk.Check(cards == 2, "the second level's tutorial did not show its three cards");
    walk.WaitFor("button_next.xml", 10);
    walk.Run(1);
    walk.Shot("level-1-2-result");
    walk.Tap("button_next.xml", "on the result", 3);
    walk.Shot("level-1-3");
}

void Shops(driver::GameDriver& game, Walker& walk) {
    // Help costs more secrets than the first levels give, so the secrets shop offers five for a
    // video; the help shop behind it then shows them, and the help itself comes for a video.
    walk.Tap("button_help", "in the level");
    walk.Shot("level-1-3-help-shop");
    walk.Tap("button_help_secrets.xml", "on the help shop");
    walk.Shot("level-1-3-secrets-shop");
    walk.Tap("button_secrets_watch.xml", "on the secrets shop");
    walk.Tap("button_close.xml", "on the secrets shop");
    walk.Shot("level-1-3-help-shop-five-more");
    walk.Tap("button_help_watch.xml", "on the help shop", 2);
    walk.Check(game.Game().IsHelpBought(), "the help shop's video did not buy the help");
    walk.Shot("level-1-3-help");
}

void LevelSelect(driver::GameDriver& game, Walker& walk) {
    walk.Tap("button_back", "in the level", 3);
    walk.Check(game.Shows(game.Game().campaignLevels),
               "the level's back button did not lead to the level select");
    walk.Shot("level-select");
    const glm::vec3 middle = walk.Middle();
    // With two levels done, level 4 waits to be opened by an advert.
    walk.Tap("level locked_anim.xml_1", "on the first chapter's page");
    walk.Shot("level-select-skip-level");
    walk.Tap("button_close.xml", "on the skip-a-level popup");
    // The secrets counter's bubble opens the secrets shop over the level select.
    walk.Tap("secretsShop", "on the level select");
    walk.Shot("level-select-secrets-shop");
    walk.Tap("button_close.xml", "on the secrets shop");
    // A fling to the next page, a locked chapter.
    game.Drag(middle + glm::vec3(20, 0, 0), middle - glm::vec3(20, 0, 0));
    walk.Run(1);
    walk.Shot("level-select-chapter-2");
    walk.Tap("chapterLock2", "on the second chapter's page");
    walk.Shot("level-select-open-chapter");
    walk.Tap("button_close.xml", "on the open-a-chapter popup");
    walk.Tap("button_back", "on the level select", 2);
    walk.Check(game.Shows(game.Game().mainMenu),
               "the level select's back button did not lead to the main menu");
}

void Editor(driver::GameDriver& game, Walker& walk) {
    walk.Tap("button_editor", "on the main menu", 3);
    walk.Check(game.Shows(game.Game().editorLevels), "the editor button did not open the own levels");
    walk.Shot("editor-levels-welcome");
    walk.Tap("tutorialBubble", "on the own levels", 1.5f);
    walk.Shot("editor-levels-new-level");
    walk.Tap("button_new_level", "on the own levels", 3);
    walk.Check(game.Shows(game.Game().editor), "the new-level button did not open the editor");
    walk.Shot("editor-tutorial-drag");
    // The tutorial's six pages in the editor, each closed by a tap on its bubble.
    for (int page = 0; page < 6; ++page) {
        walk.Tap("tutorialBubble", "in the editor", 1.2f);
    }
    // A soap dragged up from the shelf onto cell (1, 4); the piece floats above the finger.
    glm::vec3 item{0};
    if (platform::SceneObject* soapItem = game.Find("editor_item_soap"); soapItem != nullptr) {
        item = soapItem->Position() * glm::vec3(1, 1, 0);
    }
    game.Drag(item, Stage(183.85f, -527));
    walk.Run(1);
    walk.Shot("editor-soap");
    walk.Tap("button_test_play", "in the editor", 3);
    walk.Check(game.Shows(game.Game().playfield), "the play button did not start a test play");
    walk.Shot("editor-test-play");
    walk.Check(game.Swipe(1, 4, puzzle::East), "the test play has no soap on (1, 4)");
    walk.Run(6);
    walk.Shot("editor-not-proven");
    walk.Tap("button_back_editor.xml", "on the test play's result", 3);
    walk.Check(game.Shows(game.Game().editor), "the result's back button did not return to the editor");
    walk.Tap("button_back", "in the editor");
    walk.Shot("editor-keep-changes");
    walk.Tap("button_yes.xml", "on the keep-your-changes box", 3);
    walk.Check(game.Shows(game.Game().editorLevels), "saving did not return to the own levels");
    walk.Shot("editor-levels-upload-hint");
    walk.Tap("tutorialBubble", "on the own levels", 1.5f);
    walk.Tap("button_back", "on the own levels", 3);
    walk.Check(game.Shows(game.Game().mainMenu), "the own levels' back button did not lead to the main menu");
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
    // Every advert network has an advert for the shops.
    game.Host().engineAdverts.fill = host::AdFill::Ready;
    Walker walk(game, options, saved);
    MainMenuAndOptions(game, walk);
    Editor(game, walk);
    OnlineWalk(game, walk);
    IntroAndFirstLevels(game, walk);
    Shops(game, walk);
    LevelSelect(game, walk);
    return walk.Failed();
}

}  // namespace tour
