#include "scenes/game.h"

#include "scenes/phone/phone_scene.h"

namespace scenes {

std::string BuildGame(platform::Scene& scene, const platform::LaunchOptions& options) {
    return BuildPhone(scene, options);
}

}  // namespace scenes
