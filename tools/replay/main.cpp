// replay: plays moves on the real board, headless, one line after each move.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "puzzle/level/level_document.h"
#include "replay.h"

namespace {

constexpr const char* kUsage =
    "usage: replay [--console] [--fps 30|60] LEVEL.xml [MOVE...]\n"
    "       replay --sheet OUT.png LEVEL.xml...\n"
    "\n"
    "Plays moves on the game's real board on the headless host and prints one line after each:\n"
    "the soaps, rolls, brushes, dust left and whether the secret was found, or 'solved' or\n"
    "'failed', after which it stops. A MOVE is x,y,Direction: the board cell of a soap and a\n"
    "board direction (East, North, West, South), in both editions. Without moves it plays the\n"
    "level's stored solution. After each move it waits until nothing has moved for two seconds of\n"
    "game time (a minute at most).\n"
    "\n"
    "  --console   the console edition, whose board is turned\n"
    "  --fps N     frames a second, 30 or 60 (default 60)\n"
    "  --sheet OUT.png  draws every level's board, as the game shows it once its opening\n"
    "              has ended, on one contact sheet, ten to a row, and prints each one's place\n"
    "  --help      this text\n";

// Hands back the exit code 2, so a caller can end with "return Usage(...)". The text goes to
// stderr, which leaves stdout to the lines about the board.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "replay: %s (try --help)\n", problem.c_str());
    return 2;
}

// Reads the whole file in binary mode, so line ends reach the parser unchanged. False means either
// that the file could not be opened or that it holds more than kMaxLevelBytes; in the second case
// text has been filled all the same.
bool ReadText(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    std::ostringstream s;
    s << file.rdbuf();
    text = s.str();
    return text.size() <= puzzle::kMaxLevelBytes;
}

// Works by fixed places: argv[2] is the picture to write and the levels start at argv[3]. The
// smallest call that passes therefore has an argc of 4.
int Sheet(int argc, char** argv) {
    if (argc < 4) {
        return Usage("--sheet needs a picture to write and levels");
    }
    replay::SheetOptions options;
    for (int i = 3; i < argc; ++i) {
        std::string text;
        if (!ReadText(argv[i], text)) {
            return Usage(std::string("cannot read ") + argv[i]);
        }
        // Levels and labels grow together, so the same index in both belongs to the same file.
        options.levels.push_back(text);
        options.labels.emplace_back(argv[i]);
    }
    std::vector<uint8_t> png;
    const replay::Outcome outcome = replay::DrawSheet(options, png, std::cout);
    if (outcome.exitCode != 0) {
        std::fprintf(stderr, "replay: %s\n", outcome.error.c_str());
        return outcome.exitCode;
    }
    // The picture is opened only once the sheet has been drawn, so a malformed level leaves an
    // earlier picture of that name as it was.
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A stream that failed to open stays failed through the write, so this one test covers both.
    if (!out) {
        std::fprintf(stderr, "replay: cannot write %s\n", argv[2]);
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Only a first argument of --sheet is recognised here; further on it would count as an unknown
    // option or as a move.
    if (argc > 1 && std::string(argv[1]) == "--sheet") {
        return Sheet(argc, argv);
    }
    replay::Options options;
    std::string levelPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--console") {
            options.console = true;
        } else if (arg == "--fps") {
            if (i + 1 >= argc) {
                return Usage("--fps needs a value");
            }
            // Stepping i past the value keeps the loop from taking it for the level's path.
            const std::string value = argv[++i];
            // The value is compared as text, so std::stoi below cannot throw, and a spelling such
            // as "060" is refused.
            if (value != "30" && value != "60") {
                return Usage("--fps takes 30 or 60, not '" + value + "'");
            }
            options.fps = std::stoi(value);
        } else if (arg.starts_with("-") && levelPath.empty()) {
            // A leading dash means an option only until the level is named. After that,
            // "-1,2,East" goes on to ParseMove as a move with a negative cell, while --console and
            // --fps, tested earlier, still work.
            return Usage("unknown option '" + arg + "'");
        } else if (levelPath.empty()) {
            levelPath = arg;
        } else if (auto move = replay::ParseMove(arg)) {
            options.moves.push_back(*move);
        } else {
            return Usage("a move is x,y,Direction (East, North, West or South), not '" + arg + "'");
        }
    }
    if (levelPath.empty()) {
        return Usage("no level given");
    }
    std::ifstream file(levelPath, std::ios::binary);
    if (!file) {
        return Usage("cannot read " + levelPath);
    }
    std::ostringstream text;
    text << file.rdbuf();
    // A file of exactly kMaxLevelBytes still passes. A larger one ends with the code 2, the same
    // as a level that Run cannot parse.
    if (text.str().size() > puzzle::kMaxLevelBytes) {
        std::fprintf(stderr, "replay: malformed level: %s is larger than a level can be\n",
                     levelPath.c_str());
        return 2;
    }
    options.level = text.str();
    const replay::Outcome outcome = replay::Run(options, std::cout);
    // The lines of the moves made before the failure are already on stdout by now.
    if (outcome.exitCode != 0) {
        std::fprintf(stderr, "replay: %s\n", outcome.error.c_str());
    }
    return outcome.exitCode;
}
