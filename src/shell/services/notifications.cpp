/*
 * Schedules local reminders when the application is paused and cancels the old ones at start and
 * before each new set. Each reminder is worked out as a local calendar time, then handed to the
 * phone service as a delay in seconds. Without a phone service the calls do nothing but log.
 */
#include "shell/services/notifications.h"

#include <ctime>

#include "platform/device/log.h"
#include "platform/device/phone.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "shell/game/game.h"
#include "shell/profile/player_profile.h"
#include "shell/profile/prompt_time.h"

namespace shell {

namespace {

struct Reminder {
    int day, hour, minutes;
};
constexpr Reminder kReminders[] = {{1, 17, 0}, {3, 9, 0}, {5, 17, 0}};

/// The profile's answer (always yes: the prompt that would ask is never shown).
bool NotificationsAllowed() {
    Game* game = Game::Shared();
    PlayerProfile* profile = game != nullptr ? game->GetProfile() : nullptr;
    // With no game or profile to ask, reminders count as allowed.
    return profile == nullptr || profile->NotificationsAllowed();
}

}  // namespace

Notifications::Clock::time_point Notifications::LocalTime(Clock::time_point now, int day, int hour,
                                                          int minutes) {
    const std::time_t t = Clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The day may run past the month's end, as mktime carries it over: 30 January plus 3 days is
    // 33 January, which becomes 2 February.
    local.tm_mday += day;
    local.tm_hour = hour;
    local.tm_min = minutes;
    local.tm_sec = 0;
    local.tm_isdst = -1;  // the offset of that day, not of today
    return Clock::from_time_t(std::mktime(&local));
}

void Notifications::CancelNotifications() {
    if (platform::PhoneServices* phone = platform::Device().phone) {
        phone->CancelAllNotifications();
    }
}

void Notifications::ScheduleLocalNotification(int day, int hour, int minutes, const std::string& message) {
    const Clock::time_point now = Now();
    const Clock::time_point at = LocalTime(now, day, hour, minutes);
    // Paused at 18:00, the reminder for day 1 at 17:00 is 23 hours away, or 82800 seconds, if the
    // clocks do not change that night.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(at - now).count();
    platform::DebugLog("Reminder at {0}: {1}", FormatPromptTime(at, LocalUtcOffsetHours(at)), message);
    if (platform::PhoneServices* phone = platform::Device().phone) {
        phone->ScheduleNotification(static_cast<int>(seconds), kTitle, message);
    }
}

void Notifications::Start() {
    CancelNotifications();
}

void Notifications::OnApplicationPause(bool paused) {
    if (!paused) {
        return;
    }
    // Cancelling comes before the permission check, so earlier reminders go even when no new ones
    // may be set, and repeated pauses do not pile them up.
    CancelNotifications();
    if (!NotificationsAllowed()) {
        return;
    }
    for (const Reminder& r : kReminders) {
        ScheduleLocalNotification(r.day, r.hour, r.minutes, kMessage);
    }
}

}  // namespace shell
