#pragma once

#include <string>
#include <vector>

#include "tour.h"

namespace tour {

/// The console edition's walk: from a first start by the controller's keys alone (through the
/// keyboard emulation), through every screen and popup a player meets.
std::string ConsoleWalk(const Options& options, std::vector<std::string>& saved);

}  // namespace tour
