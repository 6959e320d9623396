// bench: measures the release game in a real window against a bare window on the same renderer,
// and prints `name value`, a figure a line.
#include <cstdlib>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "display.h"
#include "floor.h"
#include "game_probe.h"
#include "host/desktop/desktop_host.h"
#include "list_server.h"
#include "measure.h"
#include "minimised.h"
#include "process.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/game.h"
#include "shell/services/loading_script.h"

namespace {

// The names listed here have to stay those that RunAll prints.
constexpr const char* kUsage =
    "usage: bench\n"
    "\n"
    "Measures the game, built with the release preset, in a real 750x1334 window on a virtual\n"
    "display of its own, against a floor taken in the same run: a bare window on the same renderer\n"
    "that draws one blended full-screen layer from one mipmapped 2048-pixel texture. Prints\n"
    "`name value`, a figure a line:\n"
    "\n"
    "  frame_ratio            median frame, the worse of a board in play and the level select\n"
    "                         in a fling, over the floor's frame\n"
    "  logic_ratio            the game's own share of that frame (all but the graphics driver),\n"
    "                         over the floor's frame\n"
    "  start_ratio            process start to a main menu that takes input, over the floor's\n"
    "                         first frame\n"
    "  extra_memory_mb        resident memory after every screen, less the floor's\n"
    "  allocations_per_frame  heap allocations in a steady frame of a board or a menu\n"
    "  list_scaling           a frame of the online browser scrolling 10,000 levels, over 10\n"
    "  minimised_cpu_percent  the minimised game's share of one core\n"
    "\n"
    "and the figures that these are made of. Needs Xvfb, openbox and xdotool.\n";

constexpr double kMs = 1000;
/// Lines of a failed inner mode's output that are shown.
constexpr int kLinesShown = 20;

int Fail(const std::string& why) {
    std::fprintf(stderr, "bench: %s\n", why.c_str());
    return 1;
}

/// Runs the bench's own program in one of its inner modes and reads its figures; `started` is the
/// shared clock just before it was started. What the game logs meanwhile is shown only when the
/// mode fails, its last lines.
bool RunInner(const std::vector<std::string>& args, bench::Figures& figures, double& started,
              std::string& error) {
    // Taken before the child exists, so that the start times include creating the process.
    started = bench::MonotonicSeconds();
    // Log lines and figures arrive in one stream; Parse picks the figures out by their mark.
    bench::Child child(bench::ProgramFolder() + "/bench", args, bench::Child::Output::Merged);
    std::string out;
    const int code = child.Finish(out);
    figures = bench::Figures::Parse(out);
    if (code != 0) {
        size_t from = out.size();
        // Up to 21 searches backwards. When the output ends in a newline the first one lands on
        // it, and the other twenty each step back a line: of 25 lines, 6 to 25 are shown. With
        // fewer lines the search runs out and everything is shown.
        for (int lines = 0; lines <= kLinesShown && from != std::string::npos && from > 0; ++lines) {
            from = out.rfind('\n', from - 1);
        }
        std::fputs(out.substr(from == std::string::npos ? 0 : from + 1).c_str(), stderr);
        error = "bench " + args.front() + " exited with " + std::to_string(code);
        return false;
    }
    return true;
}

/// The game in its window, watched by the probe.
int RunGame(const std::string& dataDir) {
    // Declared before the probe, which keeps a reference to it, and so destroyed after it.
    bench::ListServer server;
    if (server.Url().empty()) {
        return Fail("the list server cannot listen on loopback");
    }
    platform::LaunchOptions launch;
    launch.dataDir = dataDir;
    launch.serverUrl = server.Url();
    host::GameScenes game;
    game.first = scenes::kBootScene;
    game.builders[scenes::kBootScene] = scenes::BuildBoot;
    game.builders[shell::LoadingScript::kMainScene] = scenes::BuildGame;
    bench::GameProbe probe(server);
    const int code = host::RunDesktop(launch, game, &probe);
    // Printed before the failure check, so the figures gathered up to a failure still come out. A
    // failed plan then gives exit code 1 whatever the host returned.
    probe.Print();
    if (!probe.Failed().empty()) {
        return Fail(probe.Failed());
    }
    return code;
}

void Print(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
}

// Runs the floor, then the game, each in a process of its own, and prints the ratios between them.
// The minimised game is measured last, so a failure there leaves the earlier figures printed.
int RunAll() {
    // Lives until this function returns, and so spans all the measurements.
    bench::PrivateDisplay display;
    std::string error;
    if (!display.Open(error)) {
        return Fail(error);
    }
    // The last argument keeps an audio driver that the caller has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    bench::Figures floor, game;
    double floorStarted = 0, gameStarted = 0;
    if (!RunInner({"--floor"}, floor, floorStarted, error)) {
        return Fail(error);
    }
    // An array and not a pointer to a literal, because mkdtemp writes the real name over the X's.
    // The new, empty folder keeps data from earlier runs out of the measurement.
    char folder[] = "/tmp/kelvarin-bench-XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        return Fail("no temporary folder");
    }
    const bool ran = RunInner({"--game", folder}, game, gameStarted, error);
    // Removed before the result is looked at, so a failed run leaves no folder behind.
    std::filesystem::remove_all(folder);
    if (!ran) {
        return Fail(error);
    }

    const double floorFrame = floor.Get("frame_ms");
    // Both readings are of the same clock: started at 100.00 and shown at 100.25 gives 250 ms.
    const double floorFirst = (floor.Get("first_frame_at") - floorStarted) * kMs;
    Print("floor_frame_ms", floorFrame);
    Print("floor_first_frame_ms", floorFirst);
    Print("floor_memory_mb", floor.Get("memory_mb"));

    // The longer frame decides, and logic_ratio then uses the same series, even if the other one
    // has more logic time. With 6 ms for the board, 5 for the fling and 2 for the floor,
    // frame_ratio is 3.
    const bool boardWorse = game.Get("board_frame_ms") >= game.Get("fling_frame_ms");
    const std::string worse = boardWorse ? "board" : "fling";
    Print("board_frame_ms", game.Get("board_frame_ms"));
    Print("board_logic_ms", game.Get("board_logic_ms"));
    Print("board_draw_calls", game.Get("board_draw_calls"));
    Print("fling_frame_ms", game.Get("fling_frame_ms"));
    Print("fling_logic_ms", game.Get("fling_logic_ms"));
    Print("fling_draw_calls", game.Get("fling_draw_calls"));
    Print("frame_ratio", game.Get(worse + "_frame_ms") / floorFrame);
    Print("logic_ratio", game.Get(worse + "_logic_ms") / floorFrame);

    // Ends when the menu takes input, not at the game's first picture.
    const double start = (game.Get("menu_at") - gameStarted) * kMs;
    Print("start_ms", start);
    Print("start_ratio", start / floorFirst);

    Print("memory_mb", game.Get("memory_mb"));
    Print("extra_memory_mb", game.Get("memory_mb") - floor.Get("memory_mb"));

    Print("menu_allocations", game.Get("menu_allocations"));
    // Comes from the board at rest before its first move, while the frame times above come from
    // the board in play.
    Print("board_allocations", game.Get("board_steady_allocations"));
    Print("allocations_per_frame",
          std::max(game.Get("menu_allocations"), game.Get("board_steady_allocations")));

    Print("list_10_frame_ms", game.Get("list_10_frame_ms"));
    Print("list_10000_frame_ms", game.Get("list_10000_frame_ms"));
    // Near 1 when the length of the list does not matter; 6 ms against 5 gives 1.2.
    Print("list_scaling", game.Get("list_10000_frame_ms") / game.Get("list_10_frame_ms"));

    double running = 0, minimised = 0;
    if (!bench::MeasureMinimised(running, minimised, error)) {
        return Fail(error);
    }
    Print("running_cpu_percent", running);
    Print("minimised_cpu_percent", minimised);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        return RunAll();
    }
    if (args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // The inner modes, which the bench starts itself as programs of their own.
    if (args[0] == "--floor" && args.size() == 1) {
        return bench::RunFloor();
    }
    // The argument is the data folder that RunAll made. Without it the call falls through to the
    // message below.
    if (args[0] == "--game" && args.size() == 2) {
        return RunGame(args[1]);
    }
    std::fprintf(stderr, "bench: no option '%s' (try --help)\n", args[0].c_str());
    // Sets a wrong command line apart from a failed measurement, which returns 1.
    return 2;
}
