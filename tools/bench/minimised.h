#pragma once

#include <string>

namespace bench {

/// Starts the real game beside the bench on the current display, lets it reach its main menu,
/// minimises its window through xdotool and measures the CPU it then uses, in percent of one core.
/// Also gives what it used before, for comparison. False, with the reason, when it cannot.
bool MeasureMinimised(double& runningPercent, double& minimisedPercent, std::string& error);

}  // namespace bench
