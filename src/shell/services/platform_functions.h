#pragma once

#include <string>

namespace shell {

/// Small questions to the host.
class PlatformFunctions {
public:
    PlatformFunctions() = delete;
    /// Whether the user's own music plays, so the game's keeps quiet.
    static bool IsUserMusicPlaying();
};

/// Pictures handed to the system's gallery: nothing on this platform.
class NativeSave {
public:
    NativeSave() = delete;
    static void SaveScreenshot(const std::string& /*path*/) {}
};

}  // namespace shell
