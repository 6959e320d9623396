#pragma once

#include <string>

namespace online {

/// A row's title as the player reads it. The level server names its lists in English ("Inbox",
/// "My levels", "Top 10", "Recent"); a name that the language table knows, under
/// "cloud_segment_" and the name in lower case with "_" for anything but letters and digits,
/// shows in the player's language, and any other name shows as the server sent it.
std::string SegmentTitle(const std::string& name);

}  // namespace online
