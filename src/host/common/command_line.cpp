/*
 * Turns the argument vector into a CommandLine holding either options to run with or an exit code
 * and message to stop with. ParseCommandLine walks the arguments once, left to right, and returns
 * at the first fault, so later arguments are not looked at. Defaults that depend on several
 * options are settled after the loop.
 */
#include "host/common/command_line.h"

#include <cstdlib>
#include <string_view>

namespace host {

namespace {

constexpr int kUsageFault = 2;
constexpr int kMaxScreenSide = 16384;
// The console edition's picture when no size is given, in pixels.
constexpr int kConsoleScreenWidth = 1280;
constexpr int kConsoleScreenHeight = 720;

// Splits at the first x, so "750x1334" gives 750 and 1334, while "1x2x3" fails on the x left in
// the height. The width may already be written when the height is refused; the caller then returns
// a fresh Fault and drops it.
bool ParseScreen(std::string_view text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    auto side = [](std::string_view s, int& out) {
        // Five digits at most keep v at 99999 or below, so the sum can't overflow before the range
        // test; six or more, even with leading zeros, are refused.
        if (s.empty() || s.size() > 5) {
            return false;
        }
        int v = 0;
        for (char c : s) {
            if (c < '0' || c > '9') {
                return false;
            }
            v = v * 10 + (c - '0');
        }
        out = v;
        return v > 0 && v <= kMaxScreenSide;
    };
    return side(text.substr(0, x), width) && side(text.substr(x + 1), height);
}

// Starts from a new CommandLine, so options parsed before the fault are not returned.
CommandLine Fault(const std::string& why) {
    CommandLine c;
    c.exitCode = kUsageFault;
    c.message = "kelvarin: " + why + " (see kelvarin --help)";
    return c;
}

}  // namespace

std::string UsageText() {
    return "usage: kelvarin [--console] [--screen WxH] [--data-dir DIR] [--server URL] [LINK]\n"
           "\n"
           "  --console        play the controller edition\n"
           "  --screen WxH     the game's picture, whose proportions the window keeps (default 750x1334)\n"
           "  --data-dir DIR   keep the saved game and settings in DIR\n"
           "                   (default $XDG_DATA_HOME/kelvarin or ~/.local/share/kelvarin, and\n"
           "                   kelvarin-console there for the controller edition)\n"
           "  --server URL     the level server to use\n"
           "  LINK             a kelvarin:// link to open; a running game on the same data folder takes it\n";
}

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    bool optionsEnded = false;
    bool haveLink = false;
    bool screenGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // A lone "-" or an empty argument is not an option and is taken as the link, as is an
        // argument after "--".
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            if (arg == "--") {
                optionsEnded = true;
                continue;
            }
            std::string_view name = arg;
            std::string value;
            bool inlineValue = false;
            // Splits "--screen=750x1334" into name and value at the first =, so a URL value may
            // contain more of them.
            if (const size_t eq = arg.find('='); eq != std::string_view::npos) {
                name = arg.substr(0, eq);
                value = std::string(arg.substr(eq + 1));
                inlineValue = true;
            }
            auto takeValue = [&]() -> bool {
                if (inlineValue) {
                    return true;
                }
                if (i + 1 >= argc) {
                    return false;
                }
                // i is captured by reference, so advancing it here keeps the loop from reading the
                // value again as an option or link.
                value = argv[++i];
                return true;
            };
            if (name == "--help" || name == "-h") {
                result.exitCode = 0;
                result.message = UsageText();
                return result;
            } else if (name == "--console" && !inlineValue) {
                result.options.console = true;
            } else if (name == "--screen") {
                screenGiven = true;
                if (!takeValue()) {
                    return Fault("--screen needs a size such as 750x1334");
                }
                if (!ParseScreen(value, result.options.screenWidth, result.options.screenHeight)) {
                    return Fault("--screen takes WIDTHxHEIGHT in pixels, such as 750x1334, not \"" + value +
                                 "\"");
                }
            } else if (name == "--data-dir") {
                if (!takeValue() || value.empty()) {
                    return Fault("--data-dir needs a folder");
                }
                result.options.dataDir = value;
            } else if (name == "--server") {
                if (!takeValue() || value.empty()) {
                    return Fault("--server needs a URL");
                }
                if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) {
                    return Fault("--server takes an http:// or https:// URL, not \"" + value + "\"");
                }
                result.options.serverUrl = value;
            } else {
                // "--console=1" ends here too, since that option accepts no value.
                return Fault("unknown option " + std::string(name));
            }
            continue;
        }
        if (haveLink) {
            return Fault("only one LINK may be given");
        }
        haveLink = true;
        result.options.link = std::string(arg);
    }
    // Decided after the loop, so "--console --screen 800x600" and the reverse order both keep
    // 800x600.
    if (result.options.console && !screenGiven) {
        // The console edition's screens are wide.
        result.options.screenWidth = kConsoleScreenWidth;
        result.options.screenHeight = kConsoleScreenHeight;
    }
    return result;
}

}  // namespace host
