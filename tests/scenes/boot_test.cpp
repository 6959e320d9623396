#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "../support/pictures.h"
#include "app/kelvarin.h"
#include "host/headless/headless_host.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/phone/phone_scene.h"
#include "shell/services/loading_script.h"

namespace {

// A load that stands still where it is put.
class HeldLoad final : public platform::SceneLoad {
public:
    float progress = 0.6f;
    float Progress() const override { return progress; }
    bool IsDone() const override { return false; }
};

TEST(BootScene, FillsItsBarThenGivesWayToTheMainMenu) {
    host::HeadlessHost host;
    host.device.systemLanguage = "English";
    host.Scenes().Add(shell::LoadingScript::kMainScene, scenes::BuildPhone);
    ASSERT_EQ(scenes::BuildBoot(host.GetScene(), host.Launch()), "");
    auto* loading = host.GetScene().FindObject("Boot")->Get<shell::LoadingScript>();
    auto held = std::make_shared<HeldLoad>();
    loading->loadScene = [held](const std::string&) { return held; };
    host.GetScene().Wire();
    host.Step(2);
    EXPECT_FLOAT_EQ(loading->slider->Value(), 0.6f);
    host::test::SavePicture(host, "boot");

    // Again, with the host's own loading: the main scene takes over once built.
    host::HeadlessHost game;
    game.device.systemLanguage = "English";
    game.Scenes().Add(shell::LoadingScript::kMainScene, scenes::BuildPhone);
    ASSERT_EQ(scenes::BuildBoot(game.GetScene(), game.Launch()), "");
    game.GetScene().Wire();
    game.Step(3);
    EXPECT_EQ(game.SceneError(), "");
    auto* kelvarin = game.GetScene().FindObject("Kelvarin");
    ASSERT_NE(kelvarin, nullptr) << "the main scene runs";
    EXPECT_EQ(game.GetScene().FindObject("Boot"), nullptr) << "the boot scene is gone";
    game.Step(60);
    EXPECT_TRUE(kelvarin->Get<app::Kelvarin>()->mainMenu->ActiveSelf());
}

}  // namespace

namespace {

// As on the desktop: the boot screen keeps running frames while the main scene is built on its
// own thread (a run under ThreadSanitizer checks that the two share nothing unguarded).
TEST(BootScene, KeepsRunningWhileTheMainSceneIsBuiltBesideIt) {
    host::HeadlessHost game;
    game.device.systemLanguage = "English";
    game.Scenes().waitForLoads = false;
    game.Scenes().Add(shell::LoadingScript::kMainScene, scenes::BuildPhone);
    ASSERT_EQ(scenes::BuildBoot(game.GetScene(), game.Launch()), "");
    game.GetScene().Wire();
    int bootFrames = 0;
    for (; bootFrames < 6000 && game.GetScene().FindObject("Kelvarin") == nullptr; ++bootFrames) {
        game.Step();
        (void)game.Picture();  // the boot screen is drawn meanwhile
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(game.SceneError(), "");
    ASSERT_NE(game.GetScene().FindObject("Kelvarin"), nullptr) << "after " << bootFrames << " boot frames";
    game.Step(30);
}

}  // namespace
