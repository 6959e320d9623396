#pragma once

#include <cstdio>
#include <string>

#include "platform/device/device.h"

namespace host {

/// The debug log: each line to stderr (when asked) and appended to a file, `log.txt` in the data
/// folder, which starts afresh at each run.
class DebugLogFile final : public platform::Log {
public:
    /// `path` may be empty for stderr only.
    DebugLogFile(const std::string& path, bool toStderr);
    ~DebugLogFile() override;
    DebugLogFile(const DebugLogFile&) = delete;
    DebugLogFile& operator=(const DebugLogFile&) = delete;

    void Write(const std::string& line) override;

private:
    std::FILE* file_ = nullptr;
    bool toStderr_;
};

}  // namespace host
