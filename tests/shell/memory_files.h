/*
 * Keeps named files in a map and can fail a chosen call, limit the room for data or run a hook
 * first. The file operations, those on an open File included, pass through Enter, which runs the
 * hook, counts the call and uses up a pending failure; only then do they take the lock and touch
 * the map. Put and Get skip Enter, so a test can prepare and inspect files without being counted
 * or failed.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/files.h"

namespace shell::testing {

/// A data folder in memory that can fail any chosen call, or run out of room. Safe to use from the
/// store's writer and the test at once.
class MemoryFiles final : public platform::Files {
public:
    enum class Op { Exists, Read, Open, Write, Sync, Close, Rename, Remove, Copy };
    using Bytes = std::vector<uint8_t>;

    /// Makes the next call of that kind fail.
    void FailNext(Op op) {
        std::lock_guard held(lock_);
        // Requests add up: two for the same kind fail the next two calls of it.
        failing_[op] += 1;
    }
    /// Writes beyond this many bytes in all fail after writing what fits; none for no limit.
    void SetFreeSpace(std::optional<size_t> bytes) {
        std::lock_guard held(lock_);
        // Replaces whatever was left of an earlier limit. Writes use it up, and removing or
        // emptying files gives nothing back.
        freeSpace_ = bytes;
    }
    /// Runs before every call, outside the folder's lock, so a test can hold the writer in place.
    void SetBeforeCall(std::function<void(Op)> hook) {
        std::lock_guard held(lock_);
        beforeCall_ = std::move(hook);
    }
    int Calls(Op op) const {
        std::lock_guard held(lock_);
        auto it = calls_.find(op);
        return it == calls_.end() ? 0 : it->second;
    }

    void Put(const std::string& name, Bytes data) {
        std::lock_guard held(lock_);
        files_[name] = std::move(data);
    }
    std::optional<Bytes> Get(const std::string& name) const {
        std::lock_guard held(lock_);
        auto it = files_.find(name);
        return it == files_.end() ? std::nullopt : std::optional<Bytes>(it->second);
    }

    std::string DataPath() const override { return "/memory/data"; }
    std::string TemporaryPath() const override { return "/memory/tmp"; }

    bool Exists(const std::string& name) const override {
        if (!Enter(Op::Exists)) {
            return false;
        }
        std::lock_guard held(lock_);
        return files_.contains(name);
    }
    std::optional<Bytes> Read(const std::string& name) const override {
        if (!Enter(Op::Read)) {
            return std::nullopt;
        }
        // The lock is not held here, because Get takes it and std::mutex must not be locked twice
        // by one thread.
        return Get(name);
    }
    std::unique_ptr<platform::WritableFile> OpenForWriting(const std::string& name) override {
        if (!Enter(Op::Open)) {
            return nullptr;
        }
        std::lock_guard held(lock_);
        // The old content is gone on opening, not on closing; an open that fails in Enter leaves
        // it untouched.
        files_[name].clear();
        return std::make_unique<File>(*this, name);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        if (!Enter(Op::Rename)) {
            return false;
        }
        std::lock_guard held(lock_);
        auto it = files_.find(from);
        if (it == files_.end()) {
            return false;
        }
        Bytes data = std::move(it->second);
        files_.erase(it);
        files_[to] = std::move(data);
        return true;
    }
    bool Remove(const std::string& name) override {
        if (!Enter(Op::Remove)) {
            return false;
        }
        std::lock_guard held(lock_);
        return files_.erase(name) > 0;
    }
    bool Copy(const std::string& from, const std::string& to) override {
        if (!Enter(Op::Copy)) {
            return false;
        }
        std::lock_guard held(lock_);
        auto it = files_.find(from);
        if (it == files_.end()) {
            return false;
        }
        files_[to] = it->second;
        return true;
    }

private:
    class File final : public platform::WritableFile {
    public:
        File(MemoryFiles& folder, std::string name) : folder_(folder), name_(std::move(name)) {}
        bool Write(const uint8_t* data, size_t size) override {
            if (!folder_.Enter(Op::Write)) {
                return false;
            }
            std::lock_guard held(folder_.lock_);
            // With 10 bytes free, a write of 8 fits; a following write of 5 stores 2, leaves 0
            // free and returns false. A failure from Enter stores nothing.
            size_t room = size;
            if (folder_.freeSpace_) {
                room = std::min(size, *folder_.freeSpace_);
                *folder_.freeSpace_ -= room;
            }
            Bytes& file = folder_.files_[name_];
            file.insert(file.end(), data, data + room);
            return room == size;
        }
        // Written bytes are in the map already, so Sync and Close only count and can fail.
        bool Sync() override { return folder_.Enter(Op::Sync); }
        bool Close() override { return folder_.Enter(Op::Close); }

    private:
        // The folder must outlive its open files, whose bytes it holds under name_.
        MemoryFiles& folder_;
        std::string name_;
    };

    // Counts the call and tells whether it may go on.
    bool Enter(Op op) const {
        std::function<void(Op)> hook;
        {
            std::lock_guard held(lock_);
            // Copied under the lock but called outside it, so the hook may block or use the folder
            // itself without a deadlock.
            hook = beforeCall_;
        }
        if (hook) {
            hook(op);
        }
        std::lock_guard held(lock_);
        // Counted before the failure check, so Calls includes the calls that fail.
        calls_[op] += 1;
        if (auto it = failing_.find(op); it != failing_.end() && it->second > 0) {
            it->second -= 1;
            return false;
        }
        return true;
    }

    mutable std::mutex lock_;
    std::map<std::string, Bytes> files_;
    // Mutable, like the counts, because the const calls Exists and Read also pass through Enter.
    mutable std::map<Op, int> failing_;
    mutable std::map<Op, int> calls_;
    std::optional<size_t> freeSpace_;
    std::function<void(Op)> beforeCall_;
};

}  // namespace shell::testing
