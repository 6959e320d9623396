/*
 * Drives the link handler inside a started shell game and reads the outcome from two lists: the
 * calls the game received and the level ids the downloader was asked for. The fixture adds both
 * components first and each test then calls Start. The first tests hand links straight to the
 * handler; the later ones leave a link with the phone and let frames pass until it is picked up.
 */
#include "shell/services/url_handler.h"

#include <gtest/gtest.h>

#include "platform/device/files.h"
#include "shell/services/level_id.h"
#include "shell_game.h"

namespace shell::test {
namespace {

using Calls = std::vector<std::string>;

class UrlHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Added before any test calls Start, so that a link present at a cold start finds the
        // downloader.
        downloader = &game.controller->Add<RecordingDownloader>();
        handler = &platform::SceneObject::Create("links")->Add<URLHandler>();
    }

    ShellGame game;
    RecordingDownloader* downloader = nullptr;
    URLHandler* handler = nullptr;
};

TEST_F(UrlHandlerTest, TheFixedTextsPickAScreenAndDownloadNothing) {
    game.Start();
    handler->HandleURL("createnewlevel");
    handler->OpenURL("opencloud");
    handler->AndroidHandleOpenURL("openrandomcloud");
    EXPECT_EQ(game.game->calls, (Calls{"CreateNewLevel", "ShowCloudLevels", "GetRandomLevel"}));
    EXPECT_TRUE(downloader->downloads.empty());
    // Neither a capital nor a trailing space is forgiven, so the count stays at three.
    handler->HandleURL("OpenCloud");
    handler->HandleURL("opencloud ");
    EXPECT_EQ(game.game->calls.size(), 3u) << "only the exact texts";
}

TEST_F(UrlHandlerTest, TheTextAfterTheLastQuestionMarkIsALevelToDownload) {
    game.Start();
    handler->HandleURL("opencloud?abc123");
    EXPECT_TRUE(game.game->calls.empty()) << "not a fixed text any more";
    // Cut at the first question mark, this would ask for old?Ab-9_z.
    handler->HandleURL("kelvarin://levels.example.com/?old?Ab-9_z");
    EXPECT_EQ(downloader->downloads, (Calls{"abc123", "Ab-9_z"}));
}

TEST_F(UrlHandlerTest, OnlyAPlainLevelIdReachesTheDownload) {
    game.Start();
    for (const char* link : {"x?", "x?../../data.data", "x?a/b", "x?a b", "x?a%2Fb", "x?a.xml", "x?\xc3\xa9",
                             "x?a\nb", "x?id&userID=7"}) {
        handler->HandleURL(link);
    }
    // The limit is inclusive: one letter more is refused, the exact length goes through.
    handler->HandleURL("x?" + std::string(kMaxLevelIdLength + 1, 'a'));
    EXPECT_TRUE(downloader->downloads.empty());
    handler->HandleURL("x?" + std::string(kMaxLevelIdLength, 'a'));
    EXPECT_EQ(downloader->downloads.size(), 1u);
    EXPECT_TRUE(IsPlainLevelId("0"));
    EXPECT_FALSE(IsPlainLevelId(""));
}

TEST_F(UrlHandlerTest, AColdStartsLinkIsHandledAfterTheControllerAndTheDownloaderHaveStarted) {
    game.host.phone.startUrl = "openrandomcloud?lvl42";
    // A value left from earlier must neither replace the phone's link nor outlive the start.
    game.Preferences().SetString(URLHandler::kStartUrlPreference, "stale");
    game.Start();
    EXPECT_EQ(URLHandler::Shared(), handler);
    EXPECT_EQ(game.game->calls, (Calls{}));
    EXPECT_EQ(downloader->downloads, (Calls{"lvl42"}));
    EXPECT_FALSE(game.Preferences().HasKey(URLHandler::kStartUrlPreference));
}

TEST_F(UrlHandlerTest, ALinkThatReachesTheRunningGameIsHandledInTheNextFrame) {
    game.Start();
    game.host.phone.startUrl = "createnewlevel";
    game.Step();
    EXPECT_EQ(game.game->calls, (Calls{"CreateNewLevel"}));
    game.Step(3);
    EXPECT_EQ(game.game->calls.size(), 1u) << "each link once";
}

TEST_F(UrlHandlerTest, ALinkWaitsWhileInputIsOff) {
    game.Start();
    game.game->inputEnabled = false;  // a screen's cover is opening
    game.host.phone.startUrl = "opencloud";
    // The link is kept through these three frames, not dropped.
    game.Step(3);
    EXPECT_TRUE(game.game->calls.empty());
    game.game->inputEnabled = true;
    game.Step();
    EXPECT_EQ(game.game->calls, (Calls{"ShowCloudLevels"}));
}

}  // namespace
}  // namespace shell::test
