// tour: walks through every screen and popup by input alone and saves a PNG of each.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tour.h"

namespace {

// Turns the command line into a tour::Options, makes the picture folder and hands both the options
// and an empty list to tour::Walk. Bad arguments end the run with status 2 before anything is
// created; a folder that can't be made or a walk that stops early gives status 1. The names of the
// saved pictures go to stdout and faults go to stderr, so a script can read the list by itself.
constexpr const char* kUsage =
    "usage: tour [--console] [--screen WxH] [--language NAME] DIR\n"
    "\n"
    "Plays the game from a first start by touches alone, headless, through every screen and\n"
    "popup a player meets, and saves a picture of each into DIR (made when missing), numbered in\n"
    "the order of the walk.\n"
    "\n"
    "  --console        the console edition\n"
    "  --screen WxH     the screen's size in pixels (default 750x1334)\n"
    "  --language NAME  the player's language: English, Spanish, Italian, French, German,\n"
    "                   ChineseTraditional, ChineseSimplified, Russian or Japanese (default English)\n"
    "  --help           this text\n";

int Usage(const std::string& problem) {
    std::fprintf(stderr, "tour: %s (try --help)\n", problem.c_str());
    return 2;
}

// Both numbers must use up their whole side of the first 'x': "750x1334" splits at index 3, and
// stoi then reads 3 and 4 characters. "750x1334x2" fails because stoi stops after 4 of the 6
// characters left. Width and height may already be overwritten when this returns false, so a
// caller must not go on with them.
bool ParseScreen(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    try {
        size_t used = 0;
        width = std::stoi(text.substr(0, x), &used);
        if (used != x) {
            return false;
        }
        height = std::stoi(text.substr(x + 1), &used);
        return used == text.size() - x - 1 && width >= 64 && height >= 64 && width <= 8192 && height <= 8192;
    } catch (const std::exception&) {
        // stoi throws both for text without a number and for one too big for an int.
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    static const std::vector<std::string> kLanguages = {
        "English",           "Spanish", "Italian", "French", "German", "ChineseTraditional",
        "ChineseSimplified", "Russian", "Japanese"};
    tour::Options options;
    bool screenGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--console") {
            options.console = true;
        } else if (arg == "--screen") {
            screenGiven = true;
            // The bounds test comes first, so argv is not read past its last argument.
            if (i + 1 >= argc || !ParseScreen(argv[i + 1], options.width, options.height)) {
                return Usage("--screen takes a size such as 750x1334");
            }
            ++i;
        } else if (arg == "--language") {
            if (i + 1 >= argc) {
                return Usage("--language needs a name");
            }
            options.language = argv[++i];
            bool known = false;
            for (const auto& name : kLanguages) {
                known = known || name == options.language;
            }
            if (!known) {
                return Usage("no language is named '" + options.language + "'");
            }
        } else if (arg.starts_with("-")) {
            return Usage("unknown option '" + arg + "'");
        } else if (options.folder.empty()) {
            options.folder = arg;
        } else {
            return Usage("one folder only");
        }
    }
    if (options.folder.empty()) {
        return Usage("no folder for the pictures");
    }
    // Decided after the loop so that --screen wins whether it stands before or after --console.
    if (options.console && !screenGiven) {
        // The console edition's screens are wide.
        options.width = 1280;
        options.height = 720;
    }
    std::error_code ec;
    // With an error code passed in, a folder that already exists is no error.
    std::filesystem::create_directories(options.folder, ec);
    if (ec) {
        std::fprintf(stderr, "tour: cannot make %s: %s\n", options.folder.c_str(), ec.message().c_str());
        return 1;
    }
    std::vector<std::string> saved;
    const std::string failed = tour::Walk(options, saved);
    // Printed before the failure is looked at, so a walk that broke off still lists the pictures
    // it took.
    for (const auto& file : saved) {
        std::printf("%s\n", file.c_str());
    }
    if (!failed.empty()) {
        std::fprintf(stderr, "tour: %s\n", failed.c_str());
        return 1;
    }
    return 0;
}
