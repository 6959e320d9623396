// monkey: random input and faults against the whole game; exit 1 with the broken rule.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

#include "monkey.h"

// Weak, so the program links without a sanitizer too; the address is then null, which `main` tests
// before the call.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

constexpr const char* kUsage =
    "usage: monkey [--console] --seed N --frames N\n"
    "\n"
    "Plays the game headless for N frames with random taps, drags, keys, links, pauses, restarts,\n"
    "long frames, advert endings and server faults, and checks after every frame that it keeps its\n"
    "rules. Prints the screens it reached; on a broken rule prints what showed, the rule, the seed\n"
    "and the frame, and exits 1. A seed repeats its run.\n"
    "\n"
    "  --console   the console edition\n"
    "  --seed N    the run's random seed\n"
    "  --frames N  how many frames to run\n"
    "  --help      this text\n";

// A copy of the run's seed at file level, because the death callback and the signal handler are
// handed no run to ask.
uint32_t seed = 0;

int Usage(const std::string& problem) {
    std::fprintf(stderr, "monkey: %s (try --help)\n", problem.c_str());
    return 2;
}

// `stoll` throws on text without leading digits and on values out of range, and both end as false.
// Comparing `used` with the length turns down trailing text such as "12x", and the last test turns
// down "-1". `value` may have been written even when the answer is false.
bool Number(const char* text, long long& value) {
    try {
        size_t used = 0;
        value = std::stoll(text, &used);
        return used == std::string(text).size() && value >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

/// A crash or a sanitizer's report: the seed and frame that lead to it, in async-safe calls only.
void ReportDeath() {
    // The fixed text takes 66 characters and the two numbers at most 30 more, so the line fits and
    // `n` stays within the buffer.
    char line[160];
    const int n = std::snprintf(line, sizeof line,
                                "monkey: broken rule: no crash or sanitizer report (seed %u, frame %lld)\n",
                                seed, static_cast<long long>(monkey::CurrentFrame()));
    if (n > 0) {
        (void)!write(2, line, static_cast<size_t>(n));
    }
}

void OnSignal(int signal) {
    ReportDeath();
    // With the default action back in place, the second raise ends the process by the same signal,
    // so the caller sees a crash and not an ordinary exit code.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
    monkey::Options options;
    bool seedGiven = false, framesGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        long long value = 0;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--console") {
            options.console = true;
        } else if (arg == "--seed" || arg == "--frames") {
            if (i + 1 >= argc || !Number(argv[i + 1], value)) {
                return Usage(arg + " takes a whole number");
            }
            ++i;
            if (arg == "--seed") {
                // Kept modulo 2^32, so 4294967297 runs as seed 1. The reports print the reduced
                // number, which repeats the same run.
                options.seed = static_cast<uint32_t>(value);
                seedGiven = true;
            } else {
                options.frames = value;
                framesGiven = true;
            }
        } else {
            return Usage("unknown argument '" + arg + "'");
        }
    }
    // Flags and not values are tested, since 0 is a valid seed and a valid frame count.
    if (!seedGiven || !framesGiven) {
        return Usage("--seed and --frames are needed");
    }
    // Set before the callback and the handlers are installed, so a report from the run names the
    // right seed.
    seed = options.seed;
    if (__sanitizer_set_death_callback != nullptr) {
        __sanitizer_set_death_callback(ReportDeath);
    }
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
        std::signal(signal, OnSignal);
    }

    const auto began = std::chrono::steady_clock::now();
    const monkey::Outcome outcome = monkey::Run(options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    std::printf("reached %zu:", outcome.reached.size());
    for (const std::string& screen : outcome.reached) {
        std::printf(" %s;", screen.c_str());
    }
    std::printf("\nframes %lld, restarts %d, levels solved %d, %.0f frames a second\n",
                static_cast<long long>(outcome.frame), outcome.restarts, outcome.levelsSolved,
                seconds > 0 ? static_cast<double>(outcome.frame) / seconds : 0.0);
    if (!outcome.broken.empty()) {
        std::printf("showing:");
        for (const std::string& screen : outcome.showing) {
            std::printf(" %s;", screen.c_str());
        }
        if (!outcome.focus.empty()) {
            std::printf(" focus on %s", outcome.focus.c_str());
        }
        std::printf("\nmonkey: broken rule: %s (seed %u, frame %lld)\n", outcome.broken.c_str(), options.seed,
                    static_cast<long long>(outcome.frame));
        return 1;
    }
    return 0;
}
