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
std::array<uint8_t, N> RandomBytes() {
    std::array<uint8_t, N> bytes{};
    size_t got = 0;
    while (got < N) {
        const ssize_t n = getrandom(bytes.data() + got, N - got, 0);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("no random source");
        }
        got += static_cast<size_t>(n);
    }
    return bytes;
}

}  // namespace

std::string NewUserId() {
    std::string id;
    for (uint8_t b : RandomBytes<kUserBytes>()) {
        id += kHex[b >> 4];
        id += kHex[b & 15];
    }
    return id;
}

bool IsUserId(std::string_view text) {
    return text.size() == 2 * kUserBytes && text.find_first_not_of(kHex) == std::string_view::npos;
}

std::string NewLevelId() {
    std::string id;
    while (id.size() < kLevelIdLength) {
        for (uint8_t b : RandomBytes<16>()) {
            // Rejection sampling keeps every letter equally likely.
            if (b < 248 && id.size() < kLevelIdLength) {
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
