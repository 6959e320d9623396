// The game's program: reads the command line, and runs the game's scene on the desktop host.
#include <cstdio>

#include "host/common/command_line.h"
#include "host/desktop/desktop_host.h"
#include "scenes/game.h"

int main(int argc, char** argv) {
    const host::CommandLine line = host::ParseCommandLine(argc, argv);
    if (line.exitCode >= 0) {
        std::fputs(line.message.c_str(), line.exitCode == 0 ? stdout : stderr);
        if (line.exitCode != 0) {
            std::fputc('\n', stderr);
        }
        return line.exitCode;
    }
    return host::RunDesktop(line.options, [](platform::Scene& scene, const platform::LaunchOptions& options) {
        return scenes::BuildGame(scene, options);
    });
}
