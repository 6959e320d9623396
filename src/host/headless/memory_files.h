#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/device/files.h"

namespace host {

/// A data folder in memory that fails on demand: the Nth call of an operation, every call of
/// one, or writes past a disk size. Nothing touches the disk.
class MemoryFiles final : public platform::Files {
public:
    enum class Op { Exists, Read, Open, Write, Sync, Close, Rename, Remove, Copy, Count };

    std::string DataPath() const override { return "/memory/data"; }
    std::string TemporaryPath() const override { return "/memory/tmp"; }
    bool Exists(const std::string& name) const override;
    std::optional<std::vector<uint8_t>> Read(const std::string& name) const override;
    std::unique_ptr<platform::WritableFile> OpenForWriting(const std::string& name) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& name) override;
    bool Copy(const std::string& from, const std::string& to) override;

    /// The `n`th call of `op` from now on fails (1 = the next one).
    void FailNth(Op op, int n);
    /// Every call of `op` fails while set.
    void FailAll(Op op, bool fail = true);
    /// Writes fail once the folder would hold more than `bytes`; -1 lifts the limit.
    void SetDiskSize(long long bytes) { diskSize_ = bytes; }
    void ClearFailures();
    /// Calls of `op` so far, failed ones included.
    int Calls(Op op) const { return calls_[size_t(op)]; }

    /// Direct access for tests.
    std::map<std::string, std::vector<uint8_t>>& Contents() { return files_; }
    void Put(const std::string& name, const std::string& text) {
        files_[name].assign(text.begin(), text.end());
    }
    std::string Text(const std::string& name) const;

private:
    friend class MemoryFile;
    /// Counts the call and says whether it is to fail.
    bool Fails(Op op) const;
    size_t Used() const;

    std::map<std::string, std::vector<uint8_t>> files_;
    mutable std::array<int, size_t(Op::Count)> calls_{};
    std::array<int, size_t(Op::Count)> failAt_{};
    std::array<bool, size_t(Op::Count)> failAll_{};
    long long diskSize_ = -1;
};

}  // namespace host
