/*
 * Saves a file by writing and syncing a temporary beside it, then renaming that over the target.
 */
#include "platform/device/files.h"

namespace platform {

bool Files::WriteAtomically(const std::string& name, const std::vector<uint8_t>& data) {
    const std::string temporary = name + ".tmp";
    auto file = OpenForWriting(temporary);
    if (!file) {
        return false;
    }
    const bool written = file->Write(data.data(), data.size()) && file->Sync();
    // Closes even after a failed write, before the temporary is removed.
    const bool closed = file->Close();
    if (!written || !closed) {
        Remove(temporary);
        return false;
    }
    return Rename(temporary, name);
}

}  // namespace platform
