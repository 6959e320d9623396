/*
 * Makes user and level ids from a caller-supplied random source and checks the shape of received
 * ones. The checks test length and letters only, not whether an id was ever issued.
 */
#include "ids.h"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace level_server {

namespace {

constexpr std::string_view kHex = "0123456789abcdef";
constexpr std::string_view kLevelAlphabet = "23456789abcdefghjkmnpqrstuvwxyz";  // 31 letters
constexpr size_t kUserBytes = 16;
constexpr size_t kLevelIdLength = 10;

template <size_t N>
std::array<uint8_t, N> Bytes(const RandomBytes& random) {
    std::array<uint8_t, N> bytes{};
    random(bytes.data(), N);
    return bytes;
}

}  // namespace

void SystemRandomBytes(uint8_t* into, size_t count) {
    size_t got = 0;
    while (got < count) {
        // The call may deliver fewer bytes than asked or be interrupted by a signal, so the loop
        // goes on from what it has.
        const ssize_t n = getrandom(into + got, count - got, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("no random source");
        }
        got += static_cast<size_t>(n);
    }
}

std::string NewUserId(const RandomBytes& random) {
    std::string id;
    for (uint8_t b : Bytes<kUserBytes>(random)) {
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    return id;
}

bool IsUserId(std::string_view text) {
    // The length test also keeps out empty text, which the letter search alone would accept.
    return text.size() == 2 * kUserBytes && text.find_first_not_of(kHex) == std::string_view::npos;
}

std::string NewLevelId(const RandomBytes& random) {
    std::string id;
    while (id.size() < kLevelIdLength) {
        // Unused bytes are discarded; another draw is needed only when more than six of the
        // sixteen are rejected.
        for (uint8_t b : Bytes<16>(random)) {
            // Rejection sampling keeps every letter equally likely.
            if (b < 248 && id.size() < kLevelIdLength) {
                // 248 is 8 times 31, so each letter stands for eight byte values; byte 40 gives
                // index 9, "b".
                id += kLevelAlphabet[b % kLevelAlphabet.size()];
            }
        }
    }
    return id;
}

bool IsLevelId(std::string_view text) {
    return text.size() == kLevelIdLength && text.find_first_not_of(kLevelAlphabet) == std::string_view::npos;
}

}  // namespace level_server
