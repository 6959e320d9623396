#pragma once

#include <string>

namespace platform {

/// What the game was started with, as the host read it from its command line.
struct LaunchOptions {
    bool console = false;   ///< the controller edition
    int screenWidth = 750;  ///< the game's picture, whose proportions the window keeps
    int screenHeight = 1334;
    std::string dataDir;    ///< empty: the host's default
    std::string serverUrl;  ///< the level server; empty: the setting's default
    std::string link;       ///< the link the game was opened with; empty for none
    bool roboPlay = false;  ///< a test's: the automatic player plays the campaign by itself
};

}  // namespace platform
