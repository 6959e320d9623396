/*
 * Writes log lines to stderr, a file or both, flushing the file after each line so that a crash of
 * the program loses none already written.
 */
#include "host/common/debug_log.h"

namespace host {

DebugLogFile::DebugLogFile(const std::string& path, bool toStderr) : toStderr_(toStderr) {
    if (!path.empty()) {
        // "w" empties the old log and "e" keeps child programs from inheriting the descriptor. If
        // opening fails, file_ stays null and Write skips it.
        file_ = std::fopen(path.c_str(), "we");
    }
}

DebugLogFile::~DebugLogFile() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void DebugLogFile::Write(const std::string& line) {
    if (toStderr_) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (file_ != nullptr) {
        std::fprintf(file_, "%s\n", line.c_str());
        std::fflush(file_);
    }
}

}  // namespace host
