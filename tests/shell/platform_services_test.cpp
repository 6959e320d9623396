/*
 * Checks the small services between the game and its platform: reminders, analytics, store and
 * mail links, haptics, camera fitting, a debug switch and the loading screen. The tests put a
 * component or a substitute device into a headless game, start it, trigger the service and then
 * read what the fake host recorded, such as scheduled notifications, sent events, opened links or
 * log lines. Substitutes go in before the start, so that start-up already sees them. Time is
 * controlled too: the reminders read a fixed clock, and the loading screen waits on a load whose
 * progress the test sets.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "shell/services/analytics_events.h"
#include "shell/services/camera_resize_script.h"
#include "shell/services/loading_script.h"
#include "shell/services/notifications.h"
#include "shell/services/platform_functions.h"
#include "shell/services/store_links.h"
#include "shell/services/taptic.h"
#include "shell_game.h"

namespace shell::test {
namespace {

using Clock = std::chrono::system_clock;

/// A local moment, as the device's clock shows it.
Clock::time_point Local(int year, int month, int day, int hour, int minute) {
    // The C calendar structure counts years from 1900 and months from 0, so June 2024 is stored as
    // 124 and 5.
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // A negative flag makes mktime work out for itself whether summer time applies. With 0, a
    // summer date would be read as standard time and come out an hour off in zones that change
    // their clocks.
    t.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&t));
}

// ---- Reminders

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Added before the start, because starting is what cancels the reminders left from an
        // earlier run, and the first test counts that cancellation.
        notifications = &game.controller->Add<Notifications>();
        // June has no change of summer time anywhere within the five days.
        notifications->clock = [] { return Local(2024, 6, 10, 10, 0); };
        game.Start();
    }
    // The delays in the order they were scheduled, so comparing them also checks the order of the
    // reminders.
    std::vector<int> Scheduled() const {
        std::vector<int> seconds;
        for (const auto& n : game.host.phone.notifications) {
            seconds.push_back(n.secondsFromNow);
        }
        return seconds;
    }

    ShellGame game;
    Notifications* notifications = nullptr;
};

TEST_F(NotificationsTest, StartingCancelsAndPausingSchedulesTheThreeReminders) {
    EXPECT_EQ(game.host.phone.notificationsCancelled, 1);
    EXPECT_TRUE(game.host.phone.notifications.empty());
    game.host.Pause(true);
    constexpr int kHour = 3600;
    // Each delay runs to midnight of the target day and adds the hour: 1 * 24 - 10 + 17 = 31, 3 *
    // 24 - 10 + 9 = 71 and 5 * 24 - 10 + 17 = 127 hours.
    EXPECT_EQ(Scheduled(), (std::vector<int>{31 * kHour, 71 * kHour, 127 * kHour}))
        << "day 1 at 17:00, day 3 at 09:00, day 5 at 17:00, from 10:00";
    for (const auto& n : game.host.phone.notifications) {
        EXPECT_EQ(n.message, Notifications::kMessage);
    }
    EXPECT_TRUE(game.host.log.Contains("Reminder at 11 Jun 2024 17:00:00"));
}

TEST_F(NotificationsTest, PausingTwiceLeavesExactlyThreeAndResumingKeepsThem) {
    game.host.Pause(true);
    game.host.Pause(false);
    EXPECT_EQ(game.host.phone.notifications.size(), 3u) << "resuming changes nothing";
    // One cancellation at the start and one at the first pause; resuming adds none. Each pause
    // cancels before it schedules, which is why the second one leaves three reminders and not six.
    EXPECT_EQ(game.host.phone.notificationsCancelled, 2);
    game.host.Pause(true);
    EXPECT_EQ(game.host.phone.notifications.size(), 3u);
    EXPECT_EQ(game.host.phone.notificationsCancelled, 3);
}

TEST(NotificationTimes, CountFromLocalMidnightOfToday) {
    // One minute before midnight, day 1 is still the next calendar day, though its 17:00 is only
    // 17 hours and 1 minute away. Adding 24 hours to the present moment would not give that
    // result.
    const auto late = Local(2024, 6, 10, 23, 59);
    EXPECT_EQ(Notifications::LocalTime(late, 1, 17, 0), Local(2024, 6, 11, 17, 0));
    EXPECT_EQ(Notifications::LocalTime(late, 5, 17, 30), Local(2024, 6, 15, 17, 30));
    // The day may run past the end of the month: 29 + 3 is 32 June, which becomes 2 July.
    EXPECT_EQ(Notifications::LocalTime(Local(2024, 6, 29, 1, 0), 3, 9, 0), Local(2024, 7, 2, 9, 0));
}

// ---- Analytics

/// A device of a release or a debug build, whatever this test program was built as.
class BuildDevice final : public platform::DeviceInfo {
public:
    explicit BuildDevice(bool debug) : debug_(debug) {}
    int MaxTextureSize() const override { return 4096; }
    std::string SystemLanguage() const override { return "English"; }
    std::string DeviceId() const override { return "debug"; }
    std::string PlatformName() const override { return "Linux"; }
    bool IsDebugBuild() const override { return debug_; }
    bool IsConsole() const override { return false; }

private:
    // Fixed for the object's life. It decides whether analytics are sent: the tests expect events
    // with false and none with true.
    bool debug_;
};

// Keeps the order of sending and drops the parameters, which the tests compare separately.
std::vector<std::string> Names(const host::RecordingAnalytics& analytics) {
    std::vector<std::string> names;
    for (const auto& e : analytics.events) {
        names.push_back(e.name);
    }
    return names;
}

TEST(AnalyticsEvents, SendTheirExactNamesAndParameters) {
    ShellGame game;
    BuildDevice release(false);
    // Without this, the outcome would depend on how the test program itself was built, since a
    // debug build sends no events.
    game.host.GetServices().device = &release;
    game.Start();
    AnalyticsEvents::Pause();
    AnalyticsEvents::Quit();
    AnalyticsEvents::MenuCampaignOpened();
    AnalyticsEvents::MenuEditorOpened();
    AnalyticsEvents::MenuCloudOpened();
    AnalyticsEvents::EditorLevelEdited();
    AnalyticsEvents::EditorNewLevelCreated();
    AnalyticsEvents::EditorLevelUploaded();
    AnalyticsEvents::CloudRandomLevelLoaded();
    AnalyticsEvents::CloudLevelLoaded();
    AnalyticsEvents::CloudLevelFinished();
    AnalyticsEvents::CampaignLevelStarted(1, 6);
    // Chapter and level count from 0 here, but the index sent counts from 1 across chapters of 20
    // levels: 4 * 20 + 19 + 1 = 100. In the same way, chapter 1 and level 6 above give 27.
    AnalyticsEvents::CampaignLevelFinished(4, 19, true, false, 3);
    EXPECT_EQ(
        Names(game.host.analytics),
        (std::vector<std::string>{"GamePause", "GameQuit", "MenuCampaignOpened", "MenuEditorOpened",
                                  "MenuCloudOpened", "EditorLevelEdited", "EditorNewLevelCreated",
                                  "EditorLevelUploaded", "CloudRandomLevelLoaded", "CloudRandomLevelLoaded",
                                  "CloudRandomLevelFinished", "LevelStart", "LevelComplete"}));
    using Fields = platform::Analytics::Fields;
    // Events 11 and 12 are the last two of the thirteen. They are the campaign calls, made last,
    // so a call added above them shifts both positions.
    EXPECT_EQ(game.host.analytics.events[11].fields, (Fields{{"level_index", "27"}}));
    EXPECT_EQ(
        game.host.analytics.events[12].fields,
        (Fields{
            {"level_index", "100"}, {"alldustCleared", "true"}, {"secretfound", "false"}, {"retries", "3"}}));
}

TEST(AnalyticsEvents, TheGroupIsDrawnOncePerInstallation) {
    ShellGame game;
    BuildDevice release(false);
    game.host.GetServices().device = &release;
    game.Start();
    AnalyticsEvents::GameStarted();
    // An assertion that ends the test, because the lines below index the first two events.
    ASSERT_EQ(game.host.analytics.events.size(), 2u);
    EXPECT_EQ(game.host.analytics.events[0].name, "GameStarted");
    // The default of -1 lies outside the range of groups, 0 to 8, so a group that was never stored
    // fails the next check.
    const int group = game.Preferences().GetInt(AnalyticsEvents::kGroupPreference, -1);
    EXPECT_GE(group, 0);
    EXPECT_LT(group, 9);
    EXPECT_EQ(game.host.analytics.events[1].name, "Group_" + std::to_string(group));
    // The group is already in the preferences, so this second start sends its own event and no
    // group event.
    AnalyticsEvents::GameStarted();
    EXPECT_EQ(Names(game.host.analytics),
              (std::vector<std::string>{"GameStarted", "Group_" + std::to_string(group), "GameStarted"}));
}

TEST(AnalyticsEvents, ADebugBuildSendsNone) {
    ShellGame game;
    BuildDevice debug(true);
    game.host.GetServices().device = &debug;
    game.Start();
    AnalyticsEvents::GameStarted();
    AnalyticsEvents::CampaignLevelStarted(0, 0);
    EXPECT_TRUE(game.host.analytics.events.empty());
}

// ---- Links out of the game

TEST(StoreLinks, RatingOpensTheStorePageAndTheMailEscapesSpacesAsPercent20) {
    ShellGame game;
    auto& links = game.controller->Add<StoreLinks>();
    // Holds a space and a plus sign, the two characters that form encoding and percent encoding
    // treat differently. A plus left as it is could be read back as a space, so it must become
    // %2B.
    links.version = "1.2 beta+1";
    game.Start();
    NativeRate::Rate();
    ContactMail::Open();
    EXPECT_EQ(game.host.phone.openedUrls,
              (std::vector<std::string>{
                  "https://store.example.com/apps/details?id=com.example.kelvarin",
                  "mailto:contact@example.com?subject=Contact%20Developers%201.2%20beta%2B1"}));
}

// ---- Small host questions

TEST(PlatformFunctions, AskTheHostForTheUsersMusicAndPassHapticsOn) {
    ShellGame game;
    game.Start();
    EXPECT_FALSE(PlatformFunctions::IsUserMusicPlaying());
    // Changed with no frame in between: the answer comes from the host at each call and is not
    // remembered from the first.
    game.host.phone.userMusicPlaying = true;
    EXPECT_TRUE(PlatformFunctions::IsUserMusicPlaying());
    EXPECT_FALSE(Taptic::IsSupported());
    Taptic::Impact(Taptic::ImpactFeedback::Heavy);  // the headless device ignores them
    Taptic::Retry();
}

TEST(CameraResizeScript, KeepsTheLayoutsWidthOnNarrowScreens) {
    // This screen, about 0.4615 wide for a height of 1, is narrower than the layout's 750 / 1334,
    // about 0.5622. The size therefore grows by the ratio of the two, to roughly 69.2. Wider
    // screens keep 56.8 and show more at the sides.
    EXPECT_GT(CameraResizeScript::OrthographicSizeFor(9.0f / 19.5f), 56.8f);
    EXPECT_FLOAT_EQ(CameraResizeScript::OrthographicSizeFor(3.0f / 4.0f), 56.8f);
    EXPECT_FLOAT_EQ(CameraResizeScript::OrthographicSizeFor(750.0f / 1334.0f), 56.8f);

    // A bare host instead of the game fixture, because the screen size has to be chosen before the
    // host is built.
    host::HeadlessOptions options;
    options.launch.screenWidth = 900;
    options.launch.screenHeight = 1950;
    host::HeadlessHost host(options);
    auto* object = platform::SceneObject::Create("camera");
    auto& camera = object->Add<platform::Camera>();
    object->Add<CameraResizeScript>();
    host.GetScene().Wire();
    host.Step();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 56.8f * 0.5622189f / (900.0f / 1950.0f))
        << "refit in the first frame, once the host has told the camera its size";
}

TEST(DebugSprites, SwitchesTheSpritesBelowItOff) {
    ShellGame game;
    auto* root = platform::SceneObject::Create("root");
    auto& debug = root->Add<DebugSprites>();
    auto& sprite = platform::SceneObject::Create("sprite", root)->Add<platform::SpriteRenderer>();
    game.Start();
    EXPECT_TRUE(sprite.Enabled());
    // The flag is looked at during a frame, so the change reaches the sprites with the next step
    // and not with the assignment.
    debug.disableSprites = true;
    game.Step();
    EXPECT_FALSE(sprite.Enabled());
}

// ---- The boot scene

class StepLoad final : public platform::SceneLoad {
public:
    // Moved by the test. The load counts as done from 1 upwards, so this one value drives both the
    // bar and the end of the wait.
    float progress = 0;
    float Progress() const override { return progress; }
    bool IsDone() const override { return progress >= 1; }
};

TEST(LoadingScript, ShowsTheLoadsProgressWhileItRuns) {
    ShellGame game;
    auto load = std::make_shared<StepLoad>();
    std::string asked;
    auto* boot = platform::SceneObject::Create("boot");
    auto& slider = boot->Add<ProgressSlider>();
    slider.fill = platform::SceneObject::Create("fill", boot);
    auto& loading = boot->Add<LoadingScript>();
    loading.slider = &slider;
    // The script receives the same load object the test keeps, so setting its progress below moves
    // the script's wait. No scene is really loaded.
    loading.loadScene = [&](const std::string& name) {
        asked = name;
        return load;
    };
    game.Start();
    EXPECT_EQ(asked, "Kelvarin");
    EXPECT_TRUE(loading.HasTasks());
    load->progress = 0.4f;
    game.Step();
    EXPECT_FLOAT_EQ(slider.Value(), 0.4f);
    // The bar is drawn by scaling the fill object in x, so its scale must equal the slider's
    // value.
    EXPECT_FLOAT_EQ(slider.fill->LocalScale().x, 0.4f);
    load->progress = 1;
    game.Step(2);
    EXPECT_FALSE(loading.HasTasks()) << "the wait is over";
    EXPECT_TRUE(game.host.log.Contains("Scene Kelvarin loaded"));
}

}  // namespace
}  // namespace shell::test
