// The finger (or the mouse) and the back key, turned into the button model's gestures.

#include "animation/stage/stage.h"
#include "app/kelvarin.h"
#include "platform/device/input.h"
#include "platform/device/phone.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "shell/buttons/button_script.h"
#include "shell/game/editor_tutorial.h"

namespace app {

void Kelvarin::Update() {
    UpdateFrame();
}

void Kelvarin::UpdateFrame() {
    UpdateTouchInput();
    const platform::Services& services = GetScene().GetServices();
    if (!inputHandlingEnabled || services.input == nullptr || !services.input->BackKeyDown()) {
        return;
    }
    if (ButtonScript* back = backButton.Get()) {
        // The back key is neither hit-tested nor gated by the editor tutorial.
        const glm::vec3 origin(0.0f);
        back->Tap(origin);
        back->Release(origin);
    } else if (services.phone != nullptr) {
        services.phone->MoveToBackground();
    }
}

void Kelvarin::UpdateTouchInput() {
    const platform::Input* input = GetScene().GetServices().input;
    if (!inputHandlingEnabled || input == nullptr) {
        return;
    }
    if (input->TouchSupported()) {
        const std::vector<platform::Touch>& touches = input->Touches();
        if (touches.empty()) {
            return;
        }
        const platform::Touch& first = touches.front();
        const glm::vec3 at(first.position, 0.0f);
        switch (first.phase) {
            case platform::TouchPhase::Began:
                Tap(at);
                break;
            case platform::TouchPhase::Moved:
            case platform::TouchPhase::Stationary:
                Touch(at);
                break;
            case platform::TouchPhase::Ended:
            case platform::TouchPhase::Canceled:
                Release(at);
                break;
        }
    } else if (input->MousePresent()) {
        const bool down = input->MouseButton(0);
        const glm::vec3 at(input->MousePosition(), 0.0f);
        if (down) {
            if (prevMouse) {
                Touch(at);
            } else {
                Tap(at);
            }
        } else if (prevMouse) {
            Release(at);
        }
        prevMouse = down;
    }
}

glm::vec3 Kelvarin::ToWorld(const glm::vec3& screen) const {
    return gameCamera ? gameCamera->ScreenToWorldPoint(screen) : screen;
}

void Kelvarin::Tap(const glm::vec3& position) {
    const glm::vec3 world = ToWorld(position);
    lastHandledButton = nullptr;
    ownerIsParentInput_ = false;
    auto* button = stage ? dynamic_cast<ButtonScript*>(stage->Select(world)) : nullptr;
    if (button == nullptr) {
        return;
    }
    // Without an editor tutorial in the scene the gate is shut: the tutorial is part of every
    // main scene, so a scene without one is incomplete.
    const shell::EditorTutorial* tutorial = shell::EditorTutorial::Shared();
    if (tutorial == nullptr || tutorial->IsButtonDisabled(button)) {
        return;
    }
    lastHandledButton = button;
    button->Tap(world);
}

void Kelvarin::Touch(const glm::vec3& position) {
    ButtonScript* owner = lastHandledButton.Get();
    if (owner == nullptr) {
        return;
    }
    const glm::vec3 world = ToWorld(position);
    // The button the gesture began on keeps it only while the finger stays on it; a parent input
    // that took the gesture over keeps it wherever the finger goes.
    const animation::StageButton* under = nullptr;
    if (!ownerIsParentInput_ && stage) {
        under = stage->Select(world);
    }
    if (owner->userInteractionDisabled || (!ownerIsParentInput_ && under == nullptr)) {
        owner->Cancel(world);
        lastHandledButton = nullptr;
        return;
    }
    if (!ownerIsParentInput_ && under != owner) {
        HandOver(world);
        return;
    }
    owner->Touch(world);
    if (owner->userInteractionDisabled) {
        HandOver(world);
    }
}

void Kelvarin::HandOver(const glm::vec3& world) {
    ButtonScript* owner = lastHandledButton.Get();
    owner->Cancel(world);
    ButtonScript* parent = owner->parentInput.Get();
    lastHandledButton = parent;
    ownerIsParentInput_ = parent != nullptr;
    if (parent != nullptr) {
        parent->Tap(world);
    }
}

void Kelvarin::Release(const glm::vec3& position) {
    // The owner stays until the next Tap. One whose screen went away under the finger (a link's
    // level, an advert's end) is not released: its operation would start from a hidden screen.
    if (ButtonScript* owner = lastHandledButton.Get();
        owner != nullptr && owner->Object().ActiveInHierarchy()) {
        owner->Release(ToWorld(position));
    }
}

}  // namespace app
