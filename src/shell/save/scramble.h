#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace shell {

/// The value every installation's container is scrambled with.
inline constexpr uint32_t kContainerScrambleValue = 0x6b3e9a51u;

/// The value the older container file was scrambled with, taken from the device's identifier.
uint32_t LegacyScrambleValue(std::string_view deviceId);

/// Combines the bytes by XOR with a stream drawn from a generator seeded from `value` and the
/// bytes' count, so that doing it twice gives the bytes back. Keeps stored entries from being read
/// or edited by eye; it is no protection against anyone who wants to.
void Scramble(std::span<uint8_t> bytes, uint32_t value);

}  // namespace shell
