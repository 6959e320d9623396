// The game's program: reads the command line, and runs the game's scene on the desktop host.
#include <cstdio>

#include "host/common/command_line.h"
#include "host/desktop/desktop_host.h"
#include "scenes/boot/boot_scene.h"
#include "scenes/game.h"
#include "shell/services/loading_script.h"

int main(int argc, char** argv) {
    const host::CommandLine line = host::ParseCommandLine(argc, argv);
    if (line.exitCode >= 0) {
        std::fputs(line.message.c_str(), line.exitCode == 0 ? stdout : stderr);
        if (line.exitCode != 0) {
            std::fputc('\n', stderr);
        }
        return line.exitCode;
    }
    host::GameScenes game;
    game.first = scenes::kBootScene;
    game.builders[scenes::kBootScene] = scenes::BuildBoot;
    game.builders[shell::LoadingScript::kMainScene] = scenes::BuildGame;
    return host::RunDesktop(line.options, game);
}
