// content_build: turns content/ into the library, atlases and copies the game loads.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "build.h"
#include "fault.h"

namespace {

constexpr const char* kUsage =
    "usage: content_build --source DIR --out DIR\n"
    "\n"
    "Builds the game's content: pictures (DIR/art/**/*.svg) into atlas pages, symbols\n"
    "(DIR/symbols/**/*.yaml) into library.xml, and copies the language table, sounds, music,\n"
    "levels and settings. Work already done is kept in OUT/.cache; unchanged files are not\n"
    "rewritten. A fault of the content is printed as file:line: message and exits 1.\n"
    "\n"
    "  --source DIR   the content folder\n"
    "  --out DIR      the output folder\n"
    "  --help         this text\n";

// Reports a fault of the command line on stderr and returns 2, which main passes on as the exit
// code, so that callers can tell it from the 1 of a failed build.
int Usage(const std::string& problem) {
    std::fprintf(stderr, "content_build: %s (try --help)\n", problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    content::BuildOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Help ends the run at once with success, unless an argument before it has already been
        // refused.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // Both options take the next argument as their value, and the increment below steps over
        // it. When an option is repeated, the last one counts.
        if (arg == "--source" || arg == "--out") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                return Usage(arg + " needs a folder");
            }
            (arg == "--source" ? options.source : options.out) = argv[++i];
            continue;
        }
        return Usage("unknown argument '" + arg + "'");
    }
    if (options.source.empty() || options.out.empty()) {
        return Usage("both --source and --out are needed");
    }
    // With an error code the check returns false for a path that cannot be examined, where the
    // other overload would throw outside the try block.
    std::error_code ec;
    if (!std::filesystem::is_directory(options.source, ec)) {
        return Usage("the source '" + options.source.string() + "' is not a folder");
    }
    try {
        auto report = content::Build(options);
        std::printf("content: %d symbols, %d pictures (%d drawn), %d atlas pages%s, %zu files written\n",
                    report.symbols, report.pictures, report.rasterised, report.pages,
                    report.packed ? " packed" : "", report.written.size());
        return 0;
    } catch (const content::Fault& fault) {
        // Printed without the program's name, so that the line begins with file:line:. Fault
        // derives from std::runtime_error, so its handler has to stand before the general one.
        std::fprintf(stderr, "%s\n", fault.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "content_build: %s\n", e.what());
        return 1;
    }
}
