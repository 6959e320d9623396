#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A file open for writing.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    virtual bool Write(const uint8_t* data, size_t size) = 0;
    /// Puts what was written on the disk before returning.
    virtual bool Sync() = 0;
    virtual bool Close() = 0;
};

/// The application's persistent data folder and the content folder. Paths are relative to the
/// folder; each operation can fail, and says so.
class Files {
public:
    virtual ~Files() = default;

    /// The data folder, for messages and for sharing pictures; game code passes relative names.
    virtual std::string DataPath() const = 0;
    virtual std::string TemporaryPath() const = 0;

    virtual bool Exists(const std::string& name) const = 0;
    virtual std::optional<std::vector<uint8_t>> Read(const std::string& name) const = 0;
    virtual std::unique_ptr<WritableFile> OpenForWriting(const std::string& name) = 0;
    /// Replaces `to` with `from` in one step.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& name) = 0;
    virtual bool Copy(const std::string& from, const std::string& to) = 0;

    /// Writes a whole file through a temporary one, so a crash leaves the old or the new file.
    bool WriteAtomically(const std::string& name, const std::vector<uint8_t>& data);
};

/// Read-only files that come with the game (atlases, library, sounds, levels, texts).
class Content {
public:
    virtual ~Content() = default;
    virtual std::optional<std::vector<uint8_t>> Read(const std::string& name) const = 0;
    /// A real path for libraries that open files themselves (the audio decoder); empty when none.
    virtual std::string PathOf(const std::string& name) const = 0;
};

/// The small key-value store of settings that live outside the save container.
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void Save() = 0;
};

}  // namespace platform
