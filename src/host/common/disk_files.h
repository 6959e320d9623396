#pragma once

#include <string>

#include "platform/device/files.h"

namespace platform {
class Log;
}

namespace host {

/// The data folder on disk. Every operation says honestly whether it worked and logs why not;
/// names that would leave the folder are refused.
class DiskFiles final : public platform::Files {
public:
    /// `log` may be none; it must outlive the files.
    DiskFiles(std::string root, platform::Log* log);

    std::string DataPath() const override { return root_; }
    std::string TemporaryPath() const override;
    bool Exists(const std::string& name) const override;
    std::optional<std::vector<uint8_t>> Read(const std::string& name) const override;
    std::unique_ptr<platform::WritableFile> OpenForWriting(const std::string& name) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& name) override;
    bool Copy(const std::string& from, const std::string& to) override;

private:
    /// The full path of `name`, or empty (after logging) when the name is refused.
    std::string PathOf(const std::string& name, const char* operation) const;
    void Fail(const char* operation, const std::string& name, int error) const;

    std::string root_;
    platform::Log* log_;
};

/// The content that comes with the game, read from a folder.
class DiskContent final : public platform::Content {
public:
    explicit DiskContent(std::string root) : root_(std::move(root)) {}
    std::optional<std::vector<uint8_t>> Read(const std::string& name) const override;
    std::string PathOf(const std::string& name) const override;
    const std::string& Root() const { return root_; }

private:
    std::string root_;
};

/// The content folder beside the program (`<bin>/../content`), or where `cmake --install` puts
/// it, so that programs work from any working folder; empty when it is not there.
std::string FindContentFolder();

}  // namespace host
