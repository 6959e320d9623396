/*
 * Builds, moves, copies and destroys the tree of scene objects. A parent owns its children and
 * deletes them with itself, while objects without a parent stand in the scene's root list. An
 * object is active in the hierarchy when its own flag and its parent's state both say so;
 * UpdateActivity carries changes down the tree and tells the scene which components go live or
 * stop. Only local placement is stored as truth: the world matrix is a cache filled on reading, so
 * every change of placement must call MarkWorldDirty. Destroy waits for the end of the frame,
 * whereas DestroyImmediate runs the last hooks and deletes the object at once.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/scene.h"

namespace platform {

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    Scene& scene = parent ? parent->GetScene() : Scene::Current();
    auto* object = new SceneObject(scene, std::move(name));
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
        // There are no components to wake yet, so the state is simply copied.
        object->activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        scene.AddRoot(object);
    }
    return object;
}

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    for (SceneObject* child : children_) {
        child->parent_ = nullptr;
        delete child;
    }
    children_.clear();
    // Components go in reverse order of attachment.
    while (!components_.empty()) {
        // clear() would promise no order of destruction.
        components_.pop_back();
    }
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    UpdateActivity(parent_ == nullptr || parent_->activeInHierarchy_);
}

// The walk ends wherever the result stays the same: when a parent wakes, a child whose own flag is
// off remains inactive, and so does everything below it.
void SceneObject::UpdateActivity(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    if (now) {
        if (scene_->Wired()) {
            // By index: Awake may add components, which moves the vector.
            for (size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
                Component* c = components_[i].get();
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                // Awake may have disabled the component or deactivated this object, so both are
                // read again.
                if (c->enabled_ && activeInHierarchy_) {
                    scene_->ComponentLive(c, true);
                }
            }
        }
        // By index: a child's Awake may add children here.
        for (size_t i = 0; i < children_.size(); ++i) {  // NOLINT(modernize-loop-convert)
            // Passes the state as it is now, which a hook above may have turned off.
            children_[i]->UpdateActivity(activeInHierarchy_);
        }
    } else {
        // By index, as above: stopping a task may add components or children.
        for (size_t i = 0; i < components_.size(); ++i) {  // NOLINT(modernize-loop-convert)
            Component* c = components_[i].get();
            // Also for components that are not live, since a disabled one can still hold tasks.
            c->StopAllTasks();
            if (c->live_) {
                scene_->ComponentLive(c, false);
            }
        }
        for (size_t i = 0; i < children_.size(); ++i) {  // NOLINT(modernize-loop-convert)
            children_[i]->UpdateActivity(false);
        }
    }
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    if (parent == parent_) {
        // Still moves it to the end, like a fresh parenting.
        if (parent) {
            auto& siblings = parent->children_;
            siblings.erase(std::find(siblings.begin(), siblings.end(), this));
            siblings.push_back(this);
        }
        return;
    }
    // A copy taken before the links change, because the cached matrix will be worked out anew
    // under the new parent.
    const glm::mat4 world = LocalToWorld();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        scene_->RemoveRoot(this);
    }
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        scene_->AddRoot(this);
    }
    if (keepWorld) {
        // The placement that gives the old world matrix under the new parent. With an unrotated,
        // unscaled parent at x = 3, an object at world x = 5 gets local x = 2.
        const glm::mat4 local = parent ? glm::inverse(parent->LocalToWorld()) * world : world;
        localPosition_ = glm::vec3(local[3]);
        glm::vec3 sx(local[0]), sy(local[1]), sz(local[2]);
        localScale_ = glm::vec3(glm::length(sx), glm::length(sy), glm::length(sz));
        // The lengths of the columns are the scale, and the columns divided by them the rotation.
        // A column of length zero has no direction, so the plain axis stands in and nothing is
        // divided by zero.
        const glm::mat3 rot(localScale_.x > 0 ? sx / localScale_.x : glm::vec3(1, 0, 0),
                            localScale_.y > 0 ? sy / localScale_.y : glm::vec3(0, 1, 0),
                            localScale_.z > 0 ? sz / localScale_.z : glm::vec3(0, 0, 1));
        // A mirrored placement keeps its mirror in the x scale.
        if (glm::determinant(rot) < 0) {
            // A quaternion cannot hold a mirror. Negating both the x scale and the x column
            // cancels out and leaves a proper rotation: a scale of (1, -1, 1) becomes (-1, 1, 1)
            // with a half turn about z.
            localScale_.x = -localScale_.x;
            localRotation_ = glm::quat_cast(glm::mat3(-rot[0], rot[1], rot[2]));
        } else {
            localRotation_ = glm::quat_cast(rot);
        }
    }
    MarkWorldDirty();
    // Last, so that hooks woken by the move see the new parent and placement.
    UpdateActivity(parent == nullptr || parent->activeInHierarchy_);
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after the object has been taken out. In a, b, c, moving a to 1 gives b,
// a, c, and any index from 2 up puts it at the end.
void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, const_cast<SceneObject*>(this));
}

// Walks down one name at a time, and inactive objects are found too. Empty parts are skipped, so
// "a//b/" means "a/b" and an empty path gives this object. Among children of the same name only
// the first is followed, even if the rest of the path exists only under another.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (name.empty()) {
            continue;
        }
        const SceneObject* next = nullptr;
        for (SceneObject* child : at->children_) {
            if (child->name_ == name) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return const_cast<SceneObject*>(at);
}

// An object counts as under itself.
bool SceneObject::IsUnder(const SceneObject* ancestor) const {
    for (const SceneObject* at = this; at; at = at->parent_) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Owner and list entry are in place before Awake, so the hook can reach its object and
    // siblings.
    c->object_ = this;
    components_.push_back(std::move(component));
    // Otherwise Awake waits for Scene::Wire or for the object to become active.
    if (scene_->Wired() && activeInHierarchy_) {
        c->awoken_ = true;
        c->Awake();
        if (c->enabled_ && activeInHierarchy_ && c->object_ == this) {
            scene_->ComponentLive(c, true);
        }
    }
}

// A component that is not on this object is ignored. OnDisable comes before OnDestroy, and one
// that was never awake hears neither.
void SceneObject::DestroyComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end()) {
        return;
    }
    component->StopAllTasks();
    if (component->live_) {
        scene_->ComponentLive(component, false);
    }
    if (component->awoken_) {
        component->OnDestroy();
    }
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
}

void SceneObject::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkWorldDirty();
}

void SceneObject::SetLocalRotation(const glm::quat& q) {
    localRotation_ = q;
    MarkWorldDirty();
}

void SceneObject::SetLocalRotationZ(float degrees) {
    SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

float SceneObject::LocalRotationZ() const {
    // Comes back between -180 and 180 degrees, so 270 set through SetLocalRotationZ reads as about
    // -90.
    return glm::degrees(glm::eulerAngles(localRotation_).z);
}

void SceneObject::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkWorldDirty();
}

void SceneObject::SetPosition(const glm::vec3& world) {
    // The w of 1 makes the parent's translation count, as it must for a point.
    SetLocalPosition(parent_ ? glm::vec3(glm::inverse(parent_->LocalToWorld()) * glm::vec4(world, 1))
                             : world);
}

// Lengths carry no sign, so a mirror is lost: an unparented object scaled by (-2, 1, 1) reads as
// (2, 1, 1).
glm::vec3 SceneObject::LossyScale() const {
    const glm::mat4& m = LocalToWorld();
    return glm::vec3(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])),
                     glm::length(glm::vec3(m[2])));
}

glm::mat4 SceneObject::LocalMatrix() const {
    glm::mat4 m = glm::mat4_cast(localRotation_);
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right: points are
    // scaled first, then rotated, then moved.
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = glm::vec4(localPosition_, 1);
    return m;
}

// Climbs only as far as the first ancestor whose cache is valid. The reference points at that
// cache, so its contents change when the matrix is next rebuilt.
const glm::mat4& SceneObject::LocalToWorld() const {
    if (worldDirty_) {
        world_ = parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
        worldDirty_ = false;
    }
    return world_;
}

// Reading a matrix refreshes the parent before the child, which is why the walk can pass over
// children that are already dirty.
void SceneObject::MarkWorldDirty() {
    if (worldDirty_) {
        // Descendants are dirty already whenever this one is, except after a reparenting.
        for (SceneObject* child : children_) {
            if (!child->worldDirty_) {
                child->MarkWorldDirty();
            }
        }
        return;
    }
    worldDirty_ = true;
    for (SceneObject* child : children_) {
        child->MarkWorldDirty();
    }
}

void SceneObject::Destroy() {
    // Repeated calls queue the object once.
    if (!pendingDestroy_) {
        pendingDestroy_ = true;
        scene_->QueueDestroy(this);
    }
}

void SceneObject::DestroyImmediate() {
    // Deactivate first so that every live component hears OnDisable, then OnDestroy, deepest first.
    if (activeInHierarchy_) {
        const bool self = activeSelf_;
        SetActive(false);
        // Only the object's own flag is put back; activeInHierarchy_ stays false while the
        // OnDestroy hooks run.
        activeSelf_ = self;
    }
    struct Walk {
        static void Destroyed(SceneObject* o) {
            for (SceneObject* child : o->children_) {
                Destroyed(child);
            }
            for (auto& c : o->components_) {
                c->StopAllTasks();
                // A component that never woke gets no OnDestroy.
                if (c->awoken_) {
                    c->OnDestroy();
                }
            }
        }
    };
    Walk::Destroyed(this);
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_ = nullptr;
    } else {
        scene_->RemoveRoot(this);
    }
    // Frees the whole subtree, so the caller's pointer is dead after this call. Handles to the
    // object read as none from here on.
    delete this;
}

SceneObject* SceneObject::Duplicate(SceneObject* parent) const {
    // Must exist before the first Clone, since handles register only while a scope is active.
    detail::CloneScope scope;
    std::vector<std::pair<const Trackable*, Trackable*>> copies;
    SceneObject* copy = CopyTree(parent, copies);
    // A handle that led to an object or component inside the subtree now leads to its copy; one
    // that led outside keeps its target.
    scope.Finish(std::move(copies));
    // Activity and creation hooks come once every reference points where it should.
    copy->activeInHierarchy_ = false;
    // With the state forced to false, an active copy counts as a change and its components wake in
    // the usual order. A copy whose own flag is off stays asleep.
    copy->UpdateActivity(parent == nullptr || parent->activeInHierarchy_);
    return copy;
}

SceneObject* SceneObject::CopyTree(SceneObject* parent,
                                   std::vector<std::pair<const Trackable*, Trackable*>>& copies) const {
    auto* copy = new SceneObject(*scene_, name_);
    copies.emplace_back(this, copy);
    copy->tag_ = tag_;
    copy->activeSelf_ = activeSelf_;
    // Not taken from the original or the parent, so that no part of the copy counts as awake
    // before Duplicate activates it.
    copy->activeInHierarchy_ = false;
    copy->localPosition_ = localPosition_;
    copy->localRotation_ = localRotation_;
    copy->localScale_ = localScale_;
    if (parent) {
        copy->parent_ = parent;
        parent->children_.push_back(copy);
    } else {
        scene_->AddRoot(copy);
    }
    for (const auto& c : components_) {
        std::unique_ptr<Component> cc = c->Clone();
        cc->object_ = copy;
        // Handles inside the component registered by address. The component stays where it is on
        // the heap when its unique_ptr moves, so those addresses remain valid.
        copies.emplace_back(c.get(), cc.get());
        copy->components_.push_back(std::move(cc));
    }
    for (SceneObject* child : children_) {
        child->CopyTree(copy, copies);
    }
    return copy;
}

}  // namespace platform
