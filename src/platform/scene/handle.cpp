/*
 * Links clone scopes per thread through previous_, and Finish points the handles copied inside a
 * scope at the copies of their targets.
 */
#include "platform/scene/handle.h"

#include <algorithm>

namespace platform::detail {

namespace {
thread_local CloneFixups* active = nullptr;
}

CloneFixups* CloneFixups::Active() {
    return active;
}

void CloneFixups::Register(void* handle, Retarget retarget) {
    handles_.push_back({handle, retarget});
}

Trackable* CloneFixups::CopyOf(const Trackable* original) const {
    auto it = std::lower_bound(copies_.begin(), copies_.end(), original,
                               [](const auto& entry, const Trackable* key) { return entry.first < key; });
    return it != copies_.end() && it->first == original ? it->second : nullptr;
}

CloneScope::CloneScope() : previous_(active) {
    active = &fixups_;
}

CloneScope::~CloneScope() {
    active = previous_;
}

void CloneScope::Finish(std::vector<std::pair<const Trackable*, Trackable*>> copies) {
    // Handles copied from here on no longer register.
    active = previous_;
    // CopyOf does a binary search, so the pairs must be in order of original before the first
    // retarget.
    std::sort(copies.begin(), copies.end());
    fixups_.copies_ = std::move(copies);
    for (const auto& entry : fixups_.handles_) {
        entry.retarget(entry.handle, nullptr, fixups_);
    }
    fixups_.handles_.clear();
}

}  // namespace platform::detail
