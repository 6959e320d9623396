/*
 * Picks the console or the phone scene from `options.console` and returns the chosen builder's
 * text unchanged; only the phone path resets the board's shared turned state, before building.
 */
#include "scenes/game.h"

#include "puzzle/board/position.h"
#include "scenes/console/console_scene.h"
#include "scenes/phone/phone_scene.h"

namespace scenes {

std::string BuildGame(platform::Scene& scene, const platform::LaunchOptions& options) {
    if (options.console) {
        return BuildConsole(scene, options);
    }
    puzzle::Position::SetTurned(false);
    return BuildPhone(scene, options);
}

}  // namespace scenes
