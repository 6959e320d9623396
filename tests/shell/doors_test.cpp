/*
 * Checks how the running game is reached from outside: the record of the level last loaded, the
 * Shared() instances that live as long as their scene, and the prompt that leads on to the next
 * level. Where a game is needed, ShellGame is built first, components are added to its controller
 * or to new objects, and Start() runs before the calls under test.
 */
#include <gtest/gtest.h>

#include "shell/game/game.h"
#include "shell/game/level_downloader.h"
#include "shell/game/loaded_level_data.h"
#include "shell/services/notification_popup.h"
#include "shell/services/store_links.h"
#include "shell/services/url_handler.h"
#include "shell_game.h"
#include "symbols.h"

namespace shell::test {
namespace {

using MapType = LoadedLevelData::MapType;

TEST(LoadedLevelData, EachSourceKeepsTheOthersFields) {
    LoadedLevelData data;
    // NumTypes stands for nothing loaded yet.
    EXPECT_EQ(data.LoadType(), MapType::NumTypes);
    EXPECT_EQ(data.LevelID(), "");
    data.CampaignLoaded(2, 7);
    data.EditorLoaded("EditorLevels000003.xml", "tub");
    EXPECT_EQ(data.LoadType(), MapType::Editor);
    EXPECT_EQ(data.SelectedChapter(), 2);
    EXPECT_EQ(data.SelectedLevel(), 7);
    data.CloudLoaded("abc", "shower");
    // Only the load type, chapter and level change here; the id and name of the cloud level stay
    // readable, so a caller has to look at LoadType() first.
    data.CampaignLoaded(0, 1);
    EXPECT_EQ(data.LoadType(), MapType::Campaign);
    EXPECT_EQ(data.LevelID(), "abc");
    EXPECT_EQ(data.LevelName(), "shower");
    EXPECT_EQ(int(MapType::Cloud), 2);
}

TEST(Doors, SharedInstancesReadNoneOnceTheirSceneHasEnded) {
    {
        // The inner scope destroys the game while the test goes on, so the calls after it show
        // that Shared() then gives null and not a pointer to a component that is gone.
        ShellGame game;
        game.controller->Add<RecordingDownloader>();
        game.controller->Add<StoreLinks>();
        platform::SceneObject::Create("links")->Add<URLHandler>();
        game.Start();
        EXPECT_EQ(Game::Shared(), game.game);
        EXPECT_EQ(animation::FadeHost::Shared(), game.game) << "the controller is the fades' host too";
        EXPECT_FALSE(Game::Switch());
        game.game->switchVersion = true;
        EXPECT_TRUE(Game::Switch());
        EXPECT_NE(LevelDownloader::Shared(), nullptr);
        EXPECT_NE(SoundPlayer::Shared(), nullptr);
        EXPECT_NE(URLHandler::Shared(), nullptr);
        EXPECT_NE(StoreLinks::Shared(), nullptr);
    }
    EXPECT_EQ(Game::Shared(), nullptr);
    EXPECT_EQ(animation::FadeHost::Shared(), nullptr);
    EXPECT_FALSE(Game::Switch());
    EXPECT_EQ(LevelDownloader::Shared(), nullptr);
    EXPECT_EQ(SoundPlayer::Shared(), nullptr);
    EXPECT_EQ(URLHandler::Shared(), nullptr);
    EXPECT_EQ(StoreLinks::Shared(), nullptr);
    // The prices are static and still answer without a game.
    EXPECT_EQ(Game::GetOneHelpPrice(), 5);
    EXPECT_EQ(Game::GetChapterUnlockPrice(), 10);
    EXPECT_EQ(Game::GetNumberOfSecretForAd(), 5);
}

TEST(Doors, TheFadesMusicReachesTheMusicPlayerThroughTheController) {
    ShellGame game;
    // Without a clip set here, the comparison below could hold between two nulls.
    game.music->chapter3Music = game.Clip("chapter3", "music");
    game.Start();
    animation::FadeHost::Shared()->SwitchToMusic(animation::Music::Chapter3);
    animation::FadeHost::Shared()->SetMusicVolume(0.5f);
    EXPECT_EQ(game.music->musicPlayer()->clip, game.music->chapter3Music);
    EXPECT_EQ(game.music->musicPlayer()->volume, 0.5f);
}

TEST(NotificationPopup, ClosingGoesOnToTheNextCampaignLevel) {
    ShellGame game;
    auto& loader = AddLoader({"square"});
    auto symbol = Symbol("prompt", {Layer("art", {Span(0, 10, {Picture("square")})})});
    auto& player = AddPlayer(loader, symbol, "prompt");
    auto& prompt = player.Object().Add<NotificationPopup>();
    auto* finish = platform::SceneObject::Create("finish");
    prompt.gameFinishScreen = finish;
    // Inactive from the start, so that Show has to activate it.
    player.Object().SetActive(false);
    game.Start();
    prompt.Show();
    EXPECT_TRUE(player.Object().ActiveSelf());
    EXPECT_TRUE(player.playing);
    game.Step(30);
    prompt.OnYes();
    EXPECT_TRUE(prompt.close);
    // OnYes only marks the prompt as closing; the flag clears some steps later, and the next level
    // is checked after that.
    ASSERT_TRUE(game.host.StepUntil([&] { return !prompt.close; }, 60));
    EXPECT_FALSE(finish->ActiveSelf());
    // The whole list is compared, so a second recorded call would fail the test too.
    EXPECT_EQ(game.game->calls, (std::vector<std::string>{"NextCampaignLevel"}));
}

}  // namespace
}  // namespace shell::test
