/*
 * Passes a line to the current scene's log service, or drops it when there is no scene or log.
 */
#include "platform/device/log.h"

#include "platform/device/device.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"

namespace platform {

void DebugLog(std::string_view line) {
    Scene* scene = Scene::CurrentOrNull();
    if (scene != nullptr && scene->GetServices().log != nullptr) {
        scene->GetServices().log->Write(std::string(line));
    }
}

}  // namespace platform
