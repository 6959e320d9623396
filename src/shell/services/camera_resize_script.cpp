/*
 * Widens the camera's view on screens narrower than the layout, and switches off sprites while a
 * debugging flag is set.
 */
#include "shell/services/camera_resize_script.h"

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace shell {

float CameraResizeScript::OrthographicSizeFor(float ratio) {
    // Half the width is size times ratio, held here at 56.8 * 0.5622 = 31.9 units: a ratio of 0.5
    // gives a size of 63.9.
    return ratio < kLayoutRatio ? kHalfHeight * kLayoutRatio / ratio : kHalfHeight;
}

void CameraResizeScript::Fit() {
    if (auto* camera = Object().Get<platform::Camera>()) {
        camera->orthographicSize = OrthographicSizeFor(camera->Aspect());
    }
}

void CameraResizeScript::Awake() {
    Fit();
    update = true;
}

void CameraResizeScript::Update() {
    if (update) {
        update = false;
        Fit();
    }
}

void DebugSprites::Update() {
    if (!disableSprites) {
        return;
    }
    for (platform::SpriteRenderer* sprite : Object().GetInChildren<platform::SpriteRenderer>()) {
        sprite->SetEnabled(false);
    }
}

}  // namespace shell
