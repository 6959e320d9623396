#include "shell/save/scramble.h"

namespace shell {

namespace {

// SplitMix64: small, fast, and its stream is fixed by its definition, so files read back the same
// on every compiler and machine.
class StreamGenerator {
public:
    explicit StreamGenerator(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

private:
    uint64_t state_;
};

}  // namespace

uint32_t LegacyScrambleValue(std::string_view deviceId) {
    // FNV-1a over the identifier's bytes.
    uint32_t hash = 0x811c9dc5u;
    for (char c : deviceId) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 0x01000193u;
    }
    return hash;
}

void Scramble(std::span<uint8_t> bytes, uint32_t value) {
    StreamGenerator generator((static_cast<uint64_t>(value) << 32) ^ static_cast<uint64_t>(bytes.size()));
    size_t i = 0;
    while (i < bytes.size()) {
        uint64_t word = generator.Next();
        // Eight stream bytes a draw, lowest first.
        for (int k = 0; k < 8 && i < bytes.size(); ++k, ++i) {
            bytes[i] ^= static_cast<uint8_t>(word);
            word >>= 8;
        }
    }
}

}  // namespace shell
