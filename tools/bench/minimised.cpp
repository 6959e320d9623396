/*
 * Starts the game with a throwaway data folder, finds its window by polling xdotool, and turns two
 * readings of its CPU seconds into a percentage, once before and once after minimising. The order
 * of the waits matters: the window must exist before it can be minimised, and the boot and settle
 * pauses keep start-up work and the change of state out of the figures.
 */
#include "minimised.h"

#include <cstdlib>

#include <filesystem>
#include <thread>

#include "measure.h"
#include "process.h"

namespace bench {

namespace {

constexpr auto kBoot = std::chrono::seconds(8);
constexpr auto kSettle = std::chrono::seconds(2);
constexpr auto kRunningSpan = std::chrono::seconds(5);
constexpr auto kMinimisedSpan = std::chrono::seconds(10);
constexpr int kWindowTries = 100;

/// The share of a core that a process uses over a span.
double Percent(int pid, std::chrono::seconds span) {
    const double before = CpuSeconds(pid);
    std::this_thread::sleep_for(span);
    const double after = CpuSeconds(pid);
    // A negative reading from either end makes the result -1. Otherwise 1.5 CPU seconds over a
    // span of 5 give 30, and a process with several busy threads can pass 100.
    return before < 0 || after < 0 ? -1 : 100 * (after - before) / double(span.count());
}

/// The first line of what xdotool says.
std::string Xdotool(const std::vector<std::string>& args) {
    Child tool("/usr/bin/xdotool", args);
    std::string out;
    tool.Finish(out);
    return out.substr(0, out.find('\n'));
}

}  // namespace

bool MeasureMinimised(double& runningPercent, double& minimisedPercent, std::string& error) {
    char folder[] = "/tmp/kelvarin-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        error = "no temporary folder";
        return false;
    }
    // Declared before the game so that it is destroyed after it: the child is stopped first, and
    // only then is the folder it writes to deleted.
    struct Cleanup {
        std::string path;
        ~Cleanup() { std::filesystem::remove_all(path); }
    } cleanup{folder};
    Child game(ProgramFolder() + "/kelvarin", {"--data-dir", folder}, Child::Output::Quiet);
    if (!game.Started()) {
        error = "cannot start the game";
        return false;
    }
    std::string window;
    // The window appears some time after the process, so this asks up to 100 times, 100 ms apart,
    // which allows at least 10 seconds.
    for (int i = 0; i < kWindowTries && window.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window = Xdotool({"search", "--pid", std::to_string(game.Pid()), "--name", "^Kelvarin"});
    }
    if (window.empty()) {
        error = "the game opened no window";
        return false;
    }
    std::this_thread::sleep_for(kBoot);
    runningPercent = Percent(game.Pid(), kRunningSpan);
    Xdotool({"windowminimize", window});
    std::this_thread::sleep_for(kSettle);
    minimisedPercent = Percent(game.Pid(), kMinimisedSpan);
    if (minimisedPercent < 0) {
        error = "the game ended while minimised";
        return false;
    }
    return true;
}

}  // namespace bench
