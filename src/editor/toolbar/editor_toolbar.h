#pragma once

#include <glm/glm.hpp>

#include "editor/surface/editor.h"
#include "platform/render/camera.h"
#include "platform/scene/handle.h"
#include "shell/buttons/button_script.h"

namespace editor {

/// One piece item of the toolbar; its animation player shows it unselected on even frames and
/// selected on odd ones.
class EditorItem final : public platform::Component {
    KEL_COMPONENT(EditorItem)
public:
    Editor::ObjectTypes itemType = Editor::ObjectTypes::NumObjectTypes;
};

/// The strip of piece items below the editor board: it scrolls sideways with momentum, snaps the
/// nearest item to its centre, and hands a drag that leaves it upward to the editor as a new
/// piece. One button for the whole strip; it handles the four touch events itself.
class EditorToolbar : public shell::ButtonScript {
    KEL_COMPONENT(EditorToolbar)
public:
    /// The momentum state, in world units.
    class ScollerArea {
    public:
        float screenSize = 0.0f;  ///< half the visible width
        float elemSize = 0.0f;    ///< the distance between neighbouring items
        float velocity = 0.0f;
        float touchVelocity = 0.0f;
        float acceleration = 0.0f;
        float center = 0.0f;  ///< world x of the snapping point
        float magnetStrength = 0.5f;
        bool mactivated = false;

        void Init(float c, float size) {
            center = c;
            elemSize = size;
        }
        float Drag(float dt, float delta, float top, float bottom);
        float Step(float dt, float x, float top, float bottom);
        float MaxMagnetForce() const;
    };

    /// The camera's half-height, which the strip's half-width is measured against.
    static constexpr float kHalfHeight = 56.8f;
    /// The snapping point's offset from the editor's x.
    static constexpr float kCenterOffset = 36.0f;
    /// A disabled item's alpha.
    static constexpr float kDisabledAlpha = 0.2f;

    platform::Handle<platform::Camera> gameCamera;
    platform::Handle<platform::SceneObject> items;
    platform::Handle<Editor> editor;
    glm::vec3 initPosition{0.0f};
    ScollerArea scroller;
    int leftChildIdx = 0;
    int rightChildIdx = 0;
    bool started = false;
    glm::vec3 tapPosition{0.0f};
    bool tapped = false;
    glm::vec3 prevPos{0.0f};

    void Prepare();
    void ResetToolbar();
    float Left() const;
    float Right() const;
    void Scroll(float delta);
    virtual bool IsScrollEnabled() const { return true; }
    virtual void InvalidateSelection();
    void SelectItem(Editor::ObjectTypes type);
    void SetItemEnabled(Editor::ObjectTypes type, bool enabled);
    void SetStarEnabled(bool enabled) { SetItemEnabled(Editor::ObjectTypes::Star, enabled); }
    void SetTeleportEnabled(bool enabled) { SetItemEnabled(Editor::ObjectTypes::Teleport, enabled); }
    void SetDustEnabled(bool enabled) { SetItemEnabled(Editor::ObjectTypes::Dust, enabled); }
    void SetSoapEnabled(bool enabled) { SetItemEnabled(Editor::ObjectTypes::Soap, enabled); }
    void SetSoapColor(int color);
    void SetTargetColor(int color);
    void UpdateDustCount(int nDusts);

    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Cancel(const glm::vec3& position) override;
    void Release(const glm::vec3& position) override;
    void Start() override;
    void FixedUpdate() override;

private:
    /// The item nearest to the snapping point and its signed distance; none without items.
    platform::SceneObject* Nearest(float& distance) const;
    void ShowItem(platform::SceneObject& item, bool selected);
};

}  // namespace editor
