/*
 * Sends named analytics events through the host's analytics service. The senders here and the
 * header's inline ones end in the two-argument `Event`, so the check there silences them together.
 * `GameStarted` also gives the installation a test group and uses a stored preference to remember
 * that this was done.
 */
#include "shell/services/analytics_events.h"

#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/phone.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"

namespace shell {

namespace {

std::string Flag(bool value) {
    return value ? "true" : "false";
}

}  // namespace

void AnalyticsEvents::Event(const std::string& e) {
    Event(e, {});
}

void AnalyticsEvents::Event(const std::string& e, const Parameters& parameters) {
    const platform::Services& services = platform::Device();
    // A host with no device service counts as a release build, so its events are still sent.
    if (services.analytics == nullptr || (services.device != nullptr && services.device->IsDebugBuild())) {
        return;
    }
    services.analytics->Event(e, parameters);
}

void AnalyticsEvents::GameStarted() {
    Event("GameStarted");
    platform::Preferences* preferences = platform::Device().preferences;
    if (preferences == nullptr || preferences->HasKey(kGroupPreference)) {
        return;
    }
    const int group = platform::Scene::Current().RandomRange(0, kGroups);
    Event("Group_" + std::to_string(group));
    // The key is what stops a second draw, so it is saved at once rather than left to a later
    // save.
    preferences->SetInt(kGroupPreference, group);
    preferences->Save();
}

void AnalyticsEvents::CampaignLevelStarted(int chapter, int level) {
    // Chapter 2, level 4 is sent as 2 * 20 + 4 + 1 = 45.
    Event("LevelStart", {{"level_index", std::to_string(LevelIndex(chapter, level))}});
}

void AnalyticsEvents::CampaignLevelFinished(int chapter, int level, bool alldustCleared, bool secretfound,
                                            int retries) {
    Event("LevelComplete", {{"level_index", std::to_string(LevelIndex(chapter, level))},
                            {"alldustCleared", Flag(alldustCleared)},
                            {"secretfound", Flag(secretfound)},
                            {"retries", std::to_string(retries)}});
}

}  // namespace shell
