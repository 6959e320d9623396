#pragma once

#include "game_driver.h"
#include "walker.h"

namespace tour {

/// The phone's online levels, against the level server's own protocol in this process: an own
/// level built, proven and uploaded under a chosen name, its share popup, the browser with the
/// server's levels, that level played from its card and liked, and the browser's new counts.
void OnlineWalk(driver::GameDriver& game, Walker& walk);

}  // namespace tour
