#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace level_server {

/// Fills `count` bytes with random ones.
using RandomBytes = std::function<void(uint8_t* into, size_t count)>;
/// The system's cryptographic source, which a real server always uses; only an in-process test
/// server that must repeat its runs gives a seeded one.
void SystemRandomBytes(uint8_t* into, size_t count);

/// A player's secret: 128 bits from the system's cryptographic source, as 32 lower-case hex
/// digits. Whoever holds it may rename the player, like for them and replace their levels.
std::string NewUserId(const RandomBytes& random = SystemRandomBytes);
bool IsUserId(std::string_view text);

/// A level's public id, also the end of its share link: 10 characters from 31 digits and letters
/// without look-alikes (about 49 random bits), so ids cannot be walked in order.
std::string NewLevelId(const RandomBytes& random = SystemRandomBytes);
/// What a level id may look like: ids that this server hands out, and no more.
bool IsLevelId(std::string_view text);

}  // namespace level_server
