#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/scene/component.h"

namespace shell {

/// The reminders: cancelled when the game starts, and three scheduled each time the application
/// is paused (day 1 at 17:00, day 3 at 09:00, day 5 at 17:00, local time), replacing the ones
/// before. Resuming leaves them scheduled.
class Notifications final : public platform::Component {
    KEL_COMPONENT(Notifications)
public:
    using Clock = std::chrono::system_clock;

    static constexpr const char* kTitle = "Kelvarin";
    static constexpr const char* kMessage =
        "Your soaps are ready and waiting for your help in the battle for cleanliness!";

    /// The wall clock; the system's when none is set.
    std::function<Clock::time_point()> clock;

    void CancelNotifications();
    /// A reminder at local midnight today plus `day` days, `hour` hours and `minutes` minutes.
    void ScheduleLocalNotification(int day, int hour, int minutes, const std::string& message);
    void AskForPersmission() {}

    /// The local moment at midnight of `now`'s day plus the given days, hours and minutes.
    static Clock::time_point LocalTime(Clock::time_point now, int day, int hour, int minutes);

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    Clock::time_point Now() const { return clock ? clock() : Clock::now(); }
};

}  // namespace shell
