#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace shell {

using Bytes = std::vector<uint8_t>;
/// A stored byte array. Once in a table it is never changed in place, so tables and snapshots can
/// share it across threads.
using SharedBytes = std::shared_ptr<const Bytes>;
/// Name (compared exactly) to bytes.
using SaveTable = std::map<std::string, SharedBytes>;

/// The container file: the format number 1, the two entry counts, the entries of the permanent
/// table, then those of the temporary one, padded with zeros to the end of the write buffer. All
/// integers are 32-bit signed little-endian, except each name's length, a 7-bit varint. Only the
/// entries' data are scrambled.
namespace container {

inline constexpr int32_t kFormatNumber = 1;
/// The write buffer starts this large and doubles, so a small container still fills it.
inline constexpr size_t kInitialBufferSize = 1u << 20;

/// The whole write buffer, zero tail included. Entries too large for the format are left out.
Bytes Write(const SaveTable& permanent, const SaveTable& temporary, uint32_t scrambleValue);

struct ReadResult {
    SaveTable permanent;
    SaveTable temporary;
    /// Every declared entry was read whole; otherwise the tables hold those read before the fault.
    bool complete = false;
    /// What was wrong, for the log; empty when complete.
    std::string fault;
};

/// Reads what the file declares, never past its end: counts and lengths are checked against the
/// bytes that remain before anything is allocated for them. The zero tail is not looked at.
ReadResult Read(std::span<const uint8_t> file, uint32_t scrambleValue);

}  // namespace container

}  // namespace shell
