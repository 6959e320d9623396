#include "scenes/game.h"

#include "scenes/showcase/showcase_scene.h"

namespace scenes {

std::string BuildGame(platform::Scene& scene, const platform::LaunchOptions& options) {
    return BuildShowcase(scene, options);
}

}  // namespace scenes
