#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

using WallClock = std::chrono::system_clock;

/// The moments of the last rating and notification prompts, stored as local time in the pattern
/// "dd MMM yyyy HH:mm:ss z": English month abbreviations and the signed offset from UTC in whole
/// hours ("07 Mar 2024 18:05:09 +1").
std::string FormatPromptTime(WallClock::time_point when, int utcOffsetHours);
/// The moment a stored text names; none when it does not follow the pattern or names no real date.
std::optional<WallClock::time_point> ParsePromptTime(std::string_view text);
/// This machine's offset from UTC at that moment, in whole hours toward zero.
int LocalUtcOffsetHours(WallClock::time_point when);

}  // namespace shell
