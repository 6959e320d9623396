/*
 * Turns two environment variables into the switches of a test run; a value that is unset or
 * refused leaves the default.
 */
#include "host/desktop/test_switches.h"

#include <cstdlib>
#include <string_view>

#include "platform/scene/scene.h"

namespace host {

TestSwitches ReadTestSwitches() {
    TestSwitches switches;
    const char* robo = std::getenv("KEL_ROBO_PLAY");
    switches.roboPlay = robo != nullptr && std::string_view(robo) == "1";
    if (const char* step = std::getenv("KEL_FIXED_STEP"); step != nullptr) {
        char* end = nullptr;
        const float seconds = std::strtof(step, &end);
        // The whole text must be a number: "0.02s" is refused, and NaN fails the comparisons.
        if (end != step && *end == '\0' && seconds > 0 && seconds <= platform::Scene::kMaxFrameTime) {
            switches.fixedStep = seconds;
        }
    }
    return switches;
}

}  // namespace host
