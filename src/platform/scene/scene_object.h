#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {

class Scene;

/// An object of the scene tree: a name, a tag, a place relative to its parent, children and
/// components. The scene owns every object; code holds raw pointers only for the moment and
/// handles for longer.
class SceneObject final : public Trackable {
public:
    /// A new active object in the current scene, under `parent` (a root when none).
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    Scene& GetScene() const { return *scene_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Activity. An object is active in the hierarchy when it and all its ancestors are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    /// Moves the object under `parent` (a root when none) as its last child, keeping its world
    /// placement when `keepWorld` is set.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    const std::vector<SceneObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject* Child(int index) const { return children_[index]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// The descendant at a slash-separated path of child names ("a/b/c"), or none.
    SceneObject* Find(std::string_view path) const;
    /// Whether `ancestor` is this object or one of its ancestors.
    bool IsUnder(const SceneObject* ancestor) const;

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first component deriving from T, in component order, or none.
    template <class T>
    T* Get() const {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        return found;
    }
    /// Components of type T on this object and its descendants, parents before children.
    template <class T>
    std::vector<T*> GetInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetInChildrenFirst(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* here = Get<T>()) {
            return here;
        }
        for (SceneObject* child : children_) {
            if (T* below = child->GetInChildrenFirst<T>(includeInactive)) {
                return below;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Removes and destroys a component at once.
    void DestroyComponent(Component* component);

    // Placement relative to the parent. Rotation angles are degrees about z.
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    void SetLocalRotationZ(float degrees);
    float LocalRotationZ() const;
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);
    /// Position in world space; setting it keeps the parent.
    glm::vec3 Position() const { return glm::vec3(LocalToWorld()[3]); }
    void SetPosition(const glm::vec3& world);
    glm::vec3 LossyScale() const;
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::mat4 LocalMatrix() const;

    // Lifetime.
    /// Destroys the object and its subtree at the end of the frame.
    void Destroy();
    /// Destroys the object and its subtree now.
    void DestroyImmediate();
    bool PendingDestroy() const { return pendingDestroy_; }
    /// A copy of the subtree with copies of all components, under `parent` (a root when none).
    /// Handles inside the subtree that lead into it point at the copies. The copy keeps the
    /// original's local placement and activity.
    SceneObject* Duplicate(SceneObject* parent = nullptr) const;

private:
    friend class Scene;
    explicit SceneObject(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void UpdateActivity(bool parentActive);
    void MarkWorldDirty();
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        for (SceneObject* child : children_) {
            child->CollectInChildren(out, includeInactive);
        }
    }
    SceneObject* CopyTree(SceneObject* parent,
                          std::vector<std::pair<const Trackable*, Trackable*>>& copies) const;

    Scene* scene_;
    std::string name_;
    std::string tag_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
};

template <class T>
T* Component::Get() const {
    return object_->Get<T>();
}

}  // namespace platform
