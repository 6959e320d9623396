#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Reads the whole file; false when it cannot.
bool ReadFile(const std::filesystem::path& path, std::string& out);

/// Writes the bytes unless the file already holds exactly them, so that timestamps move only on
/// change. Makes the folder. Returns whether it wrote. Throws std::runtime_error when it cannot.
bool WriteIfChanged(const std::filesystem::path& path, std::string_view bytes);

/// A 64-bit FNV-1a hash, for cache keys.
uint64_t Hash(std::string_view bytes, uint64_t seed = 0xcbf29ce484222325ull);
std::string HexHash(uint64_t hash);

/// Regular files under `root` with the extension (".svg"), sorted by their path relative to it.
/// A missing root gives none.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& root, const std::string& extension,
                                             bool recursive = true);

}  // namespace content
