#pragma once

// The phone edition's whole scene from the built content on the headless host, stepped at 60
// frames a second and played by touches at the places a player would touch.

#include <cstdlib>
#include <string>

#include "app/kelvarin.h"
#include "host/headless/headless_host.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "puzzle/board/position.h"
#include "puzzle/pieces/soap.h"
#include "scenes/phone/phone_scene.h"
#include "shell/game/editor_tutorial.h"
#include "shell/profile/player_profile.h"

namespace scenes::test {

/// Stands in for the editor's tutorial, which gates every tap, while the scene has none.
class OpenTutorialGate final : public shell::EditorTutorial {
    KEL_COMPONENT(OpenTutorialGate)
public:
    void Awake() override { Publish(this); }
    bool IsButtonDisabled(const shell::ButtonScript*) const override { return false; }
    void EditorOpened() override {}
    void ValidLevelOpened() override {}
    void LevelListLoaded() override {}
    void LevelListLoadedWithSavedMap() override {}
    void NewLevelCreated() override {}
};

struct Phone {
    explicit Phone(int width = 750, int height = 1334, const std::string& language = "English")
        : host(Options(width, height)) {
        host.device.systemLanguage = language;
        error = scenes::BuildPhone(host.GetScene(), host.Launch());
        if (host.GetScene().FindObject("Kelvarin") != nullptr && !shell::EditorTutorial::Shared()) {
            platform::SceneObject::Create("tutorial gate")->Add<OpenTutorialGate>();
        }
        host.GetScene().Wire();
        game = host.GetScene().FindObject("Kelvarin")->Get<app::Kelvarin>();
    }
    static host::HeadlessOptions Options(int width, int height) {
        host::HeadlessOptions options;
        options.launch.screenWidth = width;
        options.launch.screenHeight = height;
        return options;
    }

    void Run(float seconds) { host.Step(static_cast<int>(seconds * 60 + 0.5f), 1.0f / 60); }
    glm::vec2 Pixel(glm::vec3 world) const { return glm::vec2(game->gameCamera->WorldToScreenPoint(world)); }
    /// Taps the world point, then lets half a second pass.
    void TapWorld(glm::vec3 world) {
        host.input.Tap(host.NextFrame(), Pixel(world));
        Run(0.5f);
    }
    /// Taps the middle of what the object draws (the first active one of that name).
    bool Tap(const std::string& name) {
        platform::SceneObject* object = Find(name);
        if (object == nullptr) {
            return false;
        }
        platform::Bounds bounds{};
        bool any = false;
        for (auto* r : object->GetInChildren<platform::MeshRenderer>()) {
            if (!r->HasGeometry()) {
                continue;
            }
            const platform::Bounds b = r->WorldBounds();
            if (!any) {
                bounds = b;
                any = true;
            } else {
                bounds.Encapsulate(b);
            }
        }
        if (!any) {
            return false;
        }
        TapWorld(bounds.Center());
        return true;
    }
    /// The first active object of that name.
    platform::SceneObject* Find(const std::string& name) {
        for (platform::SceneObject* root : host.GetScene().Roots()) {
            if (auto* found = FindIn(root, name)) {
                return found;
            }
        }
        return nullptr;
    }
    /// Swipes the soap on the board cell in a board direction, then lets the moves end.
    void Swipe(int x, int y, puzzle::Direction direction) {
        glm::vec3 at{0};
        for (auto* soap : game->playfield->GetInChildren<puzzle::Soap>()) {
            if (soap->position.x == x && soap->position.y == y) {
                at = soap->Object().Position();
            }
        }
        static const glm::vec3 kWay[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}};
        host.input.Drag(host.NextFrame(), Pixel(at), Pixel(at + 8.0f * kWay[static_cast<int>(direction)]), 6);
        Run(2);
    }
    void Save(const std::string& name) {
        if (const char* folder = std::getenv("KEL_PICTURES")) {
            host.SavePng(std::string(folder) + "/" + name + ".png");
        }
    }
    static bool Shows(const platform::Handle<platform::SceneObject>& root) {
        return root && root->ActiveSelf();
    }

    host::HeadlessHost host;
    std::string error;
    app::Kelvarin* game = nullptr;

private:
    static platform::SceneObject* FindIn(platform::SceneObject* at, const std::string& name) {
        if (!at->ActiveInHierarchy()) {
            return nullptr;
        }
        if (at->Name() == name) {
            return at;
        }
        for (platform::SceneObject* child : at->Children()) {
            if (auto* found = FindIn(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
};

}  // namespace scenes::test
