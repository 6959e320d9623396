#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace platform {

/// Base of everything a handle can point at: scene objects and components. Its lifetime token
/// tells every handle when the target is gone.
class Trackable {
public:
    Trackable() = default;
    /// A copy is a new thing with a lifetime of its own.
    Trackable(const Trackable&) : token_(std::make_shared<bool>(true)) {}
    // Keeps its own token, so assigning to itself is as harmless as any other assignment.
    Trackable& operator=(const Trackable&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Trackable() { *token_ = false; }

    const std::shared_ptr<bool>& LifetimeToken() const { return token_; }

private:
    std::shared_ptr<bool> token_ = std::make_shared<bool>(true);
};

namespace detail {

/// While a subtree is duplicated, every handle copied along with it registers here, so that the
/// duplication can point the handles that lead into the subtree at the copies afterwards.
class CloneFixups {
public:
    using Retarget = void (*)(void* handle, const Trackable* original, const CloneFixups& fixups);

    static CloneFixups* Active();
    void Register(void* handle, Retarget retarget);
    /// The copy of an original inside the duplicated subtree, or none.
    Trackable* CopyOf(const Trackable* original) const;

private:
    friend class CloneScope;
    struct Entry {
        void* handle;
        Retarget retarget;
    };
    std::vector<Entry> handles_;
    std::vector<std::pair<const Trackable*, Trackable*>> copies_;  // sorted by original once filled
};

/// Makes the handles copied while it lives register for retargeting; `Finish` retargets them.
class CloneScope {
public:
    CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;
    ~CloneScope();
    void Finish(std::vector<std::pair<const Trackable*, Trackable*>> copies);

private:
    CloneFixups fixups_;
    CloneFixups* previous_;
};

}  // namespace detail

/// A reference to a scene object or component that reads as none once its target is destroyed.
/// Callbacks outlive screens, so they capture handles, never raw pointers.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) {
        Reset(other.Get());
    }
    Handle(const Handle& other) : ptr_(other.ptr_), token_(other.token_) { RegisterForClone(); }
    Handle(Handle&& other) noexcept = default;
    Handle& operator=(const Handle& other) = default;
    Handle& operator=(Handle&& other) noexcept = default;
    Handle& operator=(T* target) {
        Reset(target);
        return *this;
    }

    T* Get() const { return token_ && *token_ ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        token_ = target ? static_cast<const Trackable*>(target)->LifetimeToken() : nullptr;
    }

private:
    void RegisterForClone() {
        if (ptr_ != nullptr && detail::CloneFixups::Active() != nullptr) {
            detail::CloneFixups::Active()->Register(this, &Handle::Retarget);
        }
    }
    static void Retarget(void* self, const Trackable*, const detail::CloneFixups& fixups) {
        auto* handle = static_cast<Handle*>(self);
        if (handle->ptr_ == nullptr) {
            return;
        }
        if (Trackable* copy = fixups.CopyOf(static_cast<const Trackable*>(handle->ptr_))) {
            handle->Reset(dynamic_cast<T*>(copy));
        }
    }

    T* ptr_ = nullptr;
    std::shared_ptr<bool> token_;
};

}  // namespace platform
