#include "scenes/game.h"

#include "platform/render/camera.h"

namespace scenes {

void BuildGame(platform::Scene& /*scene*/, const platform::LaunchOptions& /*options*/) {
    auto* cameraObject = platform::SceneObject::Create("Main Camera");
    cameraObject->SetLocalPosition({36, 56.8f, -10});
    auto& camera = cameraObject->Add<platform::Camera>();
    camera.orthographicSize = 56.8f;
}

}  // namespace scenes
