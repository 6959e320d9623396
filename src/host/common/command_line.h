#pragma once

#include <string>

#include "platform/device/launch.h"

namespace host {

/// The game's command line: `kelvarin [--console] [--screen WxH] [--data-dir DIR] [--server URL] [LINK]`.
struct CommandLine {
    platform::LaunchOptions options;
    /// -1 to go on; otherwise exit at once with this code after printing `message`
    /// (to stdout for help, to stderr for a usage fault).
    int exitCode = -1;
    std::string message;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

/// The usage text printed by --help.
std::string UsageText();

}  // namespace host
