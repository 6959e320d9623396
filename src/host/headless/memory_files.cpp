/*
 * Keeps a folder as a map from name to bytes and puts each file operation through one gate, Fails,
 * which counts the call and decides whether it is to fail. OpenForWriting hands out a MemoryFile
 * that appends straight into the owner's map, so written bytes can be read back before Close. That
 * handle refers to its owner and must not outlive it. Unsafe names are refused only after the call
 * has been counted.
 */
#include "host/headless/memory_files.h"

#include "host/common/paths.h"

namespace host {

class MemoryFile final : public platform::WritableFile {
public:
    MemoryFile(MemoryFiles& owner, std::string name) : owner_(owner), name_(std::move(name)) {}
    bool Write(const uint8_t* data, size_t size) override {
        // A closed handle is refused before the gate, so that attempt is not counted and cannot
        // use up a planned failure.
        if (closed_ || owner_.Fails(MemoryFiles::Op::Write)) {
            return false;
        }
        // All or nothing: with a limit of 10 and 8 bytes stored, 2 more fit, while 3 are refused
        // and none of them is kept.
        if (owner_.diskSize_ >= 0 && owner_.Used() + size > static_cast<size_t>(owner_.diskSize_)) {
            return false;  // the disk is full
        }
        auto& bytes = owner_.files_[name_];
        bytes.insert(bytes.end(), data, data + size);
        return true;
    }
    bool Sync() override { return !closed_ && !owner_.Fails(MemoryFiles::Op::Sync); }
    bool Close() override {
        if (closed_) {
            return false;
        }
        // Set before the gate, so a Close that is made to fail still ends the handle.
        closed_ = true;
        return !owner_.Fails(MemoryFiles::Op::Close);
    }

private:
    MemoryFiles& owner_;
    std::string name_;
    bool closed_ = false;
};

bool MemoryFiles::Fails(Op op) const {
    const size_t i = size_t(op);
    ++calls_[i];
    if (failAll_[i]) {
        return true;
    }
    if (failAt_[i] > 0 && calls_[i] == failAt_[i]) {
        return true;
    }
    return false;
}

size_t MemoryFiles::Used() const {
    size_t total = 0;
    for (const auto& [name, bytes] : files_) {
        total += bytes.size();
    }
    return total;
}

void MemoryFiles::FailNth(Op op, int n) {
    // Call counts are never reset, so the target is absolute: after 2 calls, n = 1 stores 3, call
    // 3 fails and call 4 passes.
    failAt_[size_t(op)] = calls_[size_t(op)] + n;
}

void MemoryFiles::FailAll(Op op, bool fail) {
    failAll_[size_t(op)] = fail;
}

void MemoryFiles::ClearFailures() {
    failAt_.fill(0);
    failAll_.fill(false);
    diskSize_ = -1;
}

std::string MemoryFiles::Text(const std::string& name) const {
    auto it = files_.find(name);
    return it == files_.end() ? std::string() : std::string(it->second.begin(), it->second.end());
}

bool MemoryFiles::Exists(const std::string& name) const {
    return !Fails(Op::Exists) && IsSafeRelativeName(name) && files_.count(name) != 0;
}

std::optional<std::vector<uint8_t>> MemoryFiles::Read(const std::string& name) const {
    if (Fails(Op::Read) || !IsSafeRelativeName(name)) {
        return std::nullopt;
    }
    auto it = files_.find(name);
    if (it == files_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::unique_ptr<platform::WritableFile> MemoryFiles::OpenForWriting(const std::string& name) {
    if (Fails(Op::Open) || !IsSafeRelativeName(name)) {
        return nullptr;
    }
    // An existing file is emptied on opening, even if nothing is written afterwards.
    files_[name].clear();
    return std::make_unique<MemoryFile>(*this, name);
}

bool MemoryFiles::Rename(const std::string& from, const std::string& to) {
    if (Fails(Op::Rename) || !IsSafeRelativeName(from) || !IsSafeRelativeName(to)) {
        return false;
    }
    auto it = files_.find(from);
    if (it == files_.end()) {
        return false;
    }
    // The bytes are taken out before the erase makes the iterator invalid; a file already at `to`
    // is replaced.
    std::vector<uint8_t> bytes = std::move(it->second);
    files_.erase(it);
    files_[to] = std::move(bytes);
    return true;
}

bool MemoryFiles::Remove(const std::string& name) {
    return !Fails(Op::Remove) && IsSafeRelativeName(name) && files_.erase(name) != 0;
}

bool MemoryFiles::Copy(const std::string& from, const std::string& to) {
    if (Fails(Op::Copy)) {
        return false;
    }
    // Read has its own gate, so a failure planned for Read fails the copy too and the call counts
    // under both operations.
    auto data = Read(from);
    return data && WriteAtomically(to, *data);
}

}  // namespace host
