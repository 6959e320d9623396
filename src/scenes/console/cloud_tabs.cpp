// The level lists screen's two online tabs. Until they are built the screen shows its own levels
// only, and the triggers that lead there find no tab to show.
#include "scenes/console/console_parts.h"

namespace scenes::console {

void BuildCloudTabs(ConsoleParts& /*parts*/, LevelListsScreen& /*screen*/) {}

}  // namespace scenes::console
