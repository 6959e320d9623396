/*
 * Checks the console's options screen and the language page inside it: which button holds the
 * focus, which language is marked and what stays open after closing. SetUp builds both screens
 * hidden, and the tests open them with Show. Focus changes are checked at once, while an object is
 * expected to be inactive only after half a second, once its closing has run.
 */
#include <gtest/gtest.h>

#include "../menus/menus_fixture.h"
#include "console/menus/switch_main_menu.h"

namespace console {
namespace {

using Language = animation::FLALoader::Language;
using menus::test::Labelled;

/// The options screen with its language page: nine language buttons in a ring.
class ConsoleMenusTest : public ::testing::Test, public menus::test::MenusScene {
protected:
    void SetUp() override {
        game->console = true;
        auto card = Add(Labelled("card", {{"optionsLoadIn", 0, 6}}, 6));
        auto choice = Add(Labelled("language", {}, 18));
        auto plain = Add(Labelled("button", {}, 13));

        auto& optionsPlayer = Player(card, "options");
        options = &optionsPlayer.Object().Add<SwitchOptionsMenu>();
        // The loop runs over the addresses of the members, so each assignment fills the menu's own
        // field and not a copy.
        for (auto* b : {&options->rewatchIntroButton, &options->dataButton, &options->rumbleButton,
                        &options->mainMenuOptionsButton}) {
            *b = &Player(plain, "button").Object().Add<shell::ButtonScript>();
        }
        languageButton =
            &Player(plain, "language button", &optionsPlayer.Object()).Object().Add<shell::ButtonScript>();
        auto& pagePlayer = Player(card, "languages", &optionsPlayer.Object());
        page = &pagePlayer.Object().Add<SwitchOptionsLanguageMenu>();
        page->optionsMenu = options;
        page->optionsLanguageButton = languageButton;
        options->optionsLanguageSelect = page;
        for (int i = 0; i < 9; ++i) {
            auto& p = Player(choice, "lang" + std::to_string(i), &pagePlayer.Object());
            auto& button = p.Object().Add<SwitchLanguageButton>();
            // A language owns two neighbouring frames of the 18-frame symbol, the plain one and
            // the marked one: language 4 has frames 8 and 9.
            button.firstFrame = 2.0f * i;
            auto& behaviour = p.Object().Add<SwitchOptionsLanguageButton>();
            behaviour.language = Language(i);
            behaviour.switchOptionsLanguageMenu = page;
            behaviour.optionsLanguageSelect = page;
            behaviour.optionsMenu = options;
            // Each new button is linked from the one before it; the last link back to the front is
            // made after the loop, when all nine exist.
            if (!ring.empty()) {
                ring.back()->nextButton = &button;
            }
            ring.push_back(&button);
        }
        ring.back()->nextButton = ring.front();
        page->englishButton = ring.front();
        optionsPlayer.Object().SetActive(false);
        host.Step();
    }

    SwitchOptionsMenu* options = nullptr;
    SwitchOptionsLanguageMenu* page = nullptr;
    shell::ButtonScript* languageButton = nullptr;
    std::vector<SwitchLanguageButton*> ring;
};

TEST_F(ConsoleMenusTest, TheLanguagePageMarksAndFocusesTheChosenLanguage) {
    profile->SetLanguage(Language::Spanish);
    options->Show();
    EXPECT_EQ(game->focus, options->rewatchIntroButton.Get());
    RunFor(0.5f);
    // The marks are deliberately set wrong, with the chosen language unmarked and another one
    // marked, so the page must set them from the profile when it opens.
    ring[int(Language::Spanish)]->Deselect();
    ring[3]->Select();  // a stale mark from before
    page->Show();
    for (int i = 0; i < 9; ++i) {
        const bool chosen = i == int(Language::Spanish);
        // The marked frame is one past the button's first frame, so this also fails if a second
        // language stays marked.
        EXPECT_EQ(ring[i]->Symbol()->FirstFrame(), ring[i]->firstFrame + (chosen ? 1 : 0)) << i;
    }
    EXPECT_EQ(game->focus, ring[int(Language::Spanish)]);

    ring[int(Language::Spanish)]->OnKeyB();
    EXPECT_EQ(game->focus, languageButton) << "back closes the page";
    RunFor(0.5f);
    EXPECT_FALSE(page->Object().ActiveSelf());
    EXPECT_TRUE(options->Object().ActiveSelf()) << "the options stay open";
}

TEST_F(ConsoleMenusTest, ClosingTheOptionsLeavesNoBackButtonAndFocusesTheMenusOptionsButton) {
    options->Show();
    RunFor(0.5f);
    // A back button is set beforehand, so the null below shows that Hide removed it and not that
    // there never was one.
    game->SetBackButton(languageButton);
    options->Hide();
    EXPECT_EQ(game->GetBackButton(), nullptr);
    EXPECT_EQ(game->focus, options->mainMenuOptionsButton.Get());
    RunFor(0.5f);
    EXPECT_FALSE(options->Object().ActiveSelf());
}

}  // namespace
}  // namespace console
