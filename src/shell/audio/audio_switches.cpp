#include "shell/audio/audio_switches.h"

namespace shell {

// Until the profile lands, the switches stay on.
bool IsMusicSwitchedOn() {
    return true;
}

bool IsSoundSwitchedOn() {
    return true;
}

}  // namespace shell
