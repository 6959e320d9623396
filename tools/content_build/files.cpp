/*
 * Reads whole files, writes them when their bytes differ, hashes bytes and lists files by
 * extension. WriteIfChanged reads the old file back through ReadFile to compare it. Hash and
 * HexHash are pure, and their results depend on nothing but their arguments.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace content {

bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = std::move(buffer).str();
    return !in.bad();
}

bool WriteIfChanged(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    // The size is compared first, so a file of another length is not read. A missing file sets ec
    // and goes on to the write.
    if (std::filesystem::file_size(path, ec) == bytes.size() && !ec) {
        std::string old;
        if (ReadFile(path, old) && old == bytes) {
            return false;
        }
    }
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    // Write beside and rename, so that a reader never sees half a file.
    auto temporary = path;
    temporary += ".part";
    {
        // The inner scope closes the stream before the rename. A failed open also shows up at the
        // flush below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
    return true;
}

// The seed lets calls be chained: Hash(b, Hash(a)) equals the hash of a followed by b.
uint64_t Hash(std::string_view bytes, uint64_t seed) {
    uint64_t h = seed;
    for (unsigned char c : bytes) {
        h = (h ^ c) * 0x100000001b3ull;
    }
    return h;
}

std::string HexHash(uint64_t hash) {
    static const char digits[] = "0123456789abcdef";
    std::string s(16, '0');
    // Fills from the right, lowest four bits first, so 0x1f gives fourteen zeros and then "1f".
    for (int i = 15; i >= 0; --i, hash >>= 4) {
        s[i] = digits[hash & 15];
    }
    return s;
}

std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& root, const std::string& extension,
                                             bool recursive) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        return found;
    }
    auto take = [&](const std::filesystem::directory_entry& entry) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            found.push_back(entry.path());
        }
    };
    if (recursive) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            take(entry);
        }
    } else {
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            take(entry);
        }
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace content
