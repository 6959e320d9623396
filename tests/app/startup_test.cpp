/*
 * Checks what the controller does while the scene starts and which screens its show calls leave
 * active. Most start-up cases call Wire and Step themselves instead of app.Start, since the device
 * settings, the stray button or the autosave must be in place before the components start. The
 * outcome is read from the fixture's log, the active screen roots, the music clip and the
 * analytics counts. The Screens cases begin with a normal start and then switch between screens.
 */
#include <gtest/gtest.h>

#include "fixture.h"
#include "puzzle/board/position.h"

namespace app::test {
namespace {

/// Puts an autosaved level into the store once it has loaded, before the controller starts.
class AutosaveSeed final : public platform::Component {
    KEL_COMPONENT(AutosaveSeed)
public:
    // The priority puts this between the loading of the save data and the controller's start. Any
    // later, the controller would find no autosave and open the main menu.
    int StartPriority() const override { return shell::start_order::kSharedInstances; }
    void Start() override {
        platform::XmlDocument doc;
        doc.Parse(R"(<tiles><tile x="1" y="2" type="Soap" color="0" /></tiles>)");
        Get<shell::SaveData>()->SaveXML(Kelvarin::kAutosave, doc, shell::SaveData::Storage::Permanent);
    }
};

TEST(StartUp, ADebugBuildSwitchesAnalyticsOffInsteadOfSayingTheGameStarted) {
    AppGame app;
    app.Build();
    // Set after Build but before Wire, so that the flag is already true when the controller
    // starts.
    app.host.device.debugBuild = true;
    app.host.GetScene().Wire();
    app.host.Step();
    EXPECT_EQ(app.host.analytics.Count("GameStarted"), 0);
    EXPECT_FALSE(app.host.analytics.enabled);
}

TEST(StartUp, OpensTheMainMenuWithMenuMusicAndNoBackButton) {
    AppGame app;
    app.Build();
    // A button is set beforehand so that the null check below proves that start-up clears it, not
    // merely that none was ever set.
    auto& stray = app.AddScroller("stray");
    app.game->SetBackButton(&stray);
    app.host.GetScene().Wire();
    app.host.Step();

    EXPECT_EQ(app.log, (Log{"menu plain"}));
    EXPECT_TRUE(app.Active(app.game->mainMenu));
    for (auto* root : {&app.game->campaignLevels, &app.game->editor, &app.game->editorLevels,
                       &app.game->cloud, &app.game->playfield, &app.game->intro}) {
        EXPECT_FALSE(app.Active(*root)) << (*root)->Name();
    }
    EXPECT_EQ(app.music->musicPlayer()->clip, app.music->menuMusic);
    EXPECT_EQ(app.game->GetBackButton(), nullptr);
    EXPECT_EQ(app.host.analytics.Count("GameStarted"), 1);
    EXPECT_EQ(shell::Game::Shared(), app.game);
    const glm::vec3 camera = app.game->gameCamera->Object().Position();
    EXPECT_FLOAT_EQ(camera.x, 36.0f);
    EXPECT_FLOAT_EQ(camera.y, 56.8f);

    // The back key then has no button to press and sends the game to the background.
    app.host.input.Key(app.Next(), platform::Key::Escape);
    // The key is scripted for the coming frame and has no effect until that frame is stepped.
    app.Step();
    EXPECT_EQ(app.host.phone.movedToBackground, 1);
}

TEST(StartUp, AnAutosavedLevelOpensInTheEditorAsANewOwnLevel) {
    AppGame app;
    app.Build();
    app.controller->Add<AutosaveSeed>();
    app.host.GetScene().Wire();
    app.host.Step();

    // The first own level has number 0 in its file name, while its display name counts from one,
    // hence 000000 beside 001.
    const std::string file = "EditorLevels000000.xml";
    EXPECT_EQ(app.log, (Log{"play editor " + file + " '' 5", "edit editor " + file + " '' 5",
                            "edit takes no solution", "edit activate editor", "editor reset"}));
    EXPECT_TRUE(app.Active(app.game->editor));
    EXPECT_FALSE(app.Active(app.game->mainMenu));
    EXPECT_EQ(app.game->loadedLevelData.mapType, shell::LoadedLevelData::MapType::Editor);
    EXPECT_EQ(app.game->loadedLevelData.levelID, file);
    EXPECT_EQ(app.game->loadedLevelData.levelName, "my level 001");
    // Both assertions guard the lines after them, which read through loaded and take its first
    // tile.
    ASSERT_TRUE(app.editorField->loaded);
    ASSERT_EQ(app.editorField->loaded->tiles.size(), 1u);
    EXPECT_EQ(app.editorField->loaded->tiles[0].Cell(), puzzle::Position(1, 2));
    // The two records differ here: loaded holds the autosaved tile, while withoutValidation holds
    // the text of an empty document.
    EXPECT_EQ(app.editorField->withoutValidation, puzzle::LevelDocument{}.ToText());
    EXPECT_EQ(app.music->musicPlayer()->clip, app.music->chapter2Music) << "the editor's music";
}

TEST(StartUp, ALanguageOutsideTheNineOpensTheLanguagePage) {
    // German is the counter-case: the menu opens first for both languages, and only the unknown
    // one adds the language page.
    for (const auto& [language, page] : {std::pair{"Klingon", true}, std::pair{"German", false}}) {
        AppGame app;
        app.Build();
        app.host.device.systemLanguage = language;
        app.host.GetScene().Wire();
        app.host.Step();
        Log expected{"menu plain"};
        if (page) {
            expected.push_back("menu languages");
        }
        EXPECT_EQ(app.log, expected) << language;
    }
}

TEST(StartUp, TheTextureSizeChoosesTheFrameRateAndTheBoardOriginIsSet) {
    struct Row {
        int textureSize, fps;
        float step;
    };
    // The limit lies between 2048 and 2049: sizes up to 2048 run at 30 frames a second, larger
    // ones at 60, and the fixed step is one divided by that rate. No Step is needed, as Wire alone
    // already sets these values.
    for (const Row& row : {Row{1024, 30, 1.0f / 30}, Row{2048, 30, 1.0f / 30}, Row{2049, 60, 1.0f / 60}}) {
        AppGame app;
        app.Build();
        app.host.device.maxTextureSize = row.textureSize;
        app.host.GetScene().Wire();
        const platform::SceneTime& time = app.host.GetScene().Time();
        EXPECT_EQ(time.targetFrameRate, row.fps) << row.textureSize;
        EXPECT_FLOAT_EQ(time.fixedDeltaTime, row.step) << row.textureSize;
        EXPECT_EQ(puzzle::Position::Offset(), glm::vec3(95.85f, -919.0f, 0.0f));
    }
}

TEST(Screens, TheCampaignBeforeTheIntroShowsTheIntroThatStartsLevelOne) {
    AppGame app;
    app.Build();
    app.Start();
    app.game->ShowCampaignLevels();
    EXPECT_EQ(app.log, (Log{"intro visible", "intro movie level one"}));
    EXPECT_FALSE(app.Active(app.game->campaignLevels));
    EXPECT_TRUE(app.Active(app.game->intro));

    app.log.clear();
    // The same app goes on, so the second call must also switch off the intro that the first one
    // left active.
    app.profile->SetIntroPlayed();
    app.game->ShowCampaignLevels();
    EXPECT_EQ(app.log, (Log{"select activate", "select show"}));
    EXPECT_TRUE(app.Active(app.game->campaignLevels));
    EXPECT_FALSE(app.Active(app.game->intro));
}

TEST(Screens, TheMainMenuBehindACoverKeepsTheMusic) {
    AppGame app;
    app.Build();
    app.Start();
    app.game->ShowEditorLevels();
    EXPECT_EQ(app.log, (Log{"list activate"}));
    app.music->PlayEditorMusic();
    // The music needs some frames to change over. The assertion below makes sure that the editor's
    // music really plays before the menu is shown.
    app.Step(120);
    ASSERT_EQ(app.music->musicPlayer()->clip, app.music->chapter2Music);
    app.game->ShowMainMenu(true);
    // Waits as long as before, so that a wrong change to the menu music would have time to show.
    app.Step(120);
    EXPECT_EQ(app.music->musicPlayer()->clip, app.music->chapter2Music);
    EXPECT_TRUE(app.Active(app.game->mainMenu));
    EXPECT_FALSE(app.Active(app.game->editorLevels));
}

}  // namespace
}  // namespace app::test
