#pragma once

#include <string>
#include <string_view>

namespace level_server {

/// A player's secret: 128 bits from the system's cryptographic source, as 32 lower-case hex
/// digits. Whoever holds it may rename the player, like for them and replace their levels.
std::string NewUserId();
bool IsUserId(std::string_view text);

/// A level's public id, also the end of its share link: 10 characters from 31 digits and letters
/// without look-alikes (about 49 random bits), so ids cannot be walked in order.
std::string NewLevelId();
/// What a level id may look like: ids that this server hands out, and no more.
bool IsLevelId(std::string_view text);

}  // namespace level_server
