/*
 * Carries out file operations on names relative to a root folder. PathOf checks a name and joins
 * it to the root, giving an empty path for a refused one, and each operation stops there before
 * touching the disk. Errors go through Fail to the log, including those of an open DiskFile, which
 * reports back by a callback. Rename and Remove also sync the folder, so the change survives a
 * power cut. DiskContent shares the reading code but logs nothing.
 */
#include "host/common/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "host/common/paths.h"
#include "platform/device/device.h"

namespace host {

namespace {

// The container holds the player's level-server id, which stands in for a password: what the game
// writes is readable by its owner alone.
constexpr mode_t kOwnerOnly = 0600;

std::optional<std::vector<uint8_t>> ReadWhole(const std::string& path, int* error) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return std::nullopt;
    }
    std::vector<uint8_t> data;
    struct stat st {};
    // The size is just a hint for reserving; the loop reads until end of file, so a file that
    // grows or reports 0 is still read whole.
    if (fstat(fd, &st) == 0 && st.st_size > 0) {
        data.reserve(static_cast<size_t>(st.st_size));
    }
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // errno is saved before close, which may overwrite it.
        if (n < 0) {
            *error = errno;
            close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        data.insert(data.end(), chunk, chunk + n);
    }
    close(fd);
    return data;
}

// Makes a rename or unlink durable: the folder's entry is what changed.
void SyncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the rename or unlink has already happened, so a failure here is not reported.
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

// Owns the descriptor; fd_ is -1 once closed. The destructor closes a file left open but reports
// nothing, so a caller that needs to know its data arrived must call Sync and Close and check
// both.
class DiskFile final : public platform::WritableFile {
public:
    DiskFile(int fd, std::function<void(const char*, int)> fail) : fd_(fd), fail_(std::move(fail)) {}
    ~DiskFile() override {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    // write may take part of the data: if 4 of 10 bytes go out, the loop goes on with the other 6.
    // A result of 0 sets no errno, so it is reported as a full disk.
    bool Write(const uint8_t* data, size_t size) override {
        while (size > 0) {
            if (fd_ < 0) {
                return false;
            }
            const ssize_t n = write(fd_, data, size);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                fail_("write", n < 0 ? errno : ENOSPC);
                return false;
            }
            data += n;
            size -= static_cast<size_t>(n);
        }
        return true;
    }
    bool Sync() override {
        if (fd_ < 0 || fsync(fd_) != 0) {
            fail_("sync", fd_ < 0 ? EBADF : errno);
            return false;
        }
        return true;
    }
    bool Close() override {
        if (fd_ < 0) {
            return false;
        }
        const int result = close(fd_);
        // Linux releases the descriptor even when close fails. Forgetting it now keeps the
        // destructor from closing a number that may since belong to another file.
        fd_ = -1;
        if (result != 0) {
            fail_("close", errno);
            return false;
        }
        return true;
    }

private:
    int fd_;
    std::function<void(const char*, int)> fail_;
};

}  // namespace

DiskFiles::DiskFiles(std::string root, platform::Log* log) : root_(std::move(root)), log_(log) {
    // PathOf adds its own slash, and OpenForWriting relies on root_.size() being the place of that
    // slash. A lone "/" is kept.
    while (root_.size() > 1 && root_.back() == '/') {
        root_.pop_back();
    }
}

std::string DiskFiles::TemporaryPath() const {
    const char* tmp = std::getenv("TMPDIR");
    // A relative TMPDIR would depend on the working folder, so it is ignored.
    return tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
}

std::string DiskFiles::PathOf(const std::string& name, const char* operation) const {
    if (!IsSafeRelativeName(name)) {
        if (log_ != nullptr) {
            log_->Write(std::string("files: ") + operation + " refused, the name leaves the data folder: \"" +
                        name + "\"");
        }
        return {};
    }
    return root_ + "/" + name;
}

void DiskFiles::Fail(const char* operation, const std::string& name, int error) const {
    if (log_ != nullptr) {
        log_->Write(std::string("files: cannot ") + operation + " " + name + ": " + std::strerror(error));
    }
}

bool DiskFiles::Exists(const std::string& name) const {
    const std::string path = PathOf(name, "exists");
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<uint8_t>> DiskFiles::Read(const std::string& name) const {
    const std::string path = PathOf(name, "read");
    if (path.empty()) {
        return std::nullopt;
    }
    int error = 0;
    auto data = ReadWhole(path, &error);
    // A missing file is an ordinary answer, such as at the first run, and is not logged.
    if (!data && error != ENOENT) {
        Fail("read", name, error);
    }
    return data;
}

std::unique_ptr<platform::WritableFile> DiskFiles::OpenForWriting(const std::string& name) {
    const std::string path = PathOf(name, "write");
    if (path.empty()) {
        return nullptr;
    }
    // Makes folders only for a name that has some. With root "/d", "a/b" has its last slash at 4,
    // past 2, so "/d/a" is made; "b" has it at 2 and needs none. A failure shows up in the open
    // below.
    if (const size_t slash = path.rfind('/'); slash > root_.size()) {
        MakeFolders(path.substr(0, slash));
    }
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) {
        Fail("open", name, errno);
        return nullptr;
    }
    // The callback holds this object's pointer, so the DiskFiles must outlive the files it opens.
    return std::make_unique<DiskFile>(
        fd, [this, name](const char* operation, int error) { Fail(operation, name, error); });
}

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
    const std::string a = PathOf(from, "rename");
    const std::string b = PathOf(to, "rename");
    if (a.empty() || b.empty()) {
        return false;
    }
    if (rename(a.c_str(), b.c_str()) != 0) {
        Fail("rename", from + " to " + to, errno);
        return false;
    }
    SyncFolderOf(b);
    return true;
}

bool DiskFiles::Remove(const std::string& name) {
    const std::string path = PathOf(name, "remove");
    if (path.empty()) {
        return false;
    }
    if (unlink(path.c_str()) != 0) {
        // A file that was not there also gives false, but without a log line.
        if (errno != ENOENT) {
            Fail("remove", name, errno);
        }
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool DiskFiles::Copy(const std::string& from, const std::string& to) {
    auto data = Read(from);
    // The whole file is held in memory, and the target is left alone when the read fails.
    return data && WriteAtomically(to, *data);
}

std::optional<std::vector<uint8_t>> DiskContent::Read(const std::string& name) const {
    // With an empty root, which FindContentFolder returns when it finds nothing, "a" would become
    // "/a" at the top of the disk.
    if (root_.empty() || !IsSafeRelativeName(name)) {
        return std::nullopt;
    }
    int error = 0;
    return ReadWhole(root_ + "/" + name, &error);
}

std::string DiskContent::PathOf(const std::string& name) const {
    if (root_.empty() || !IsSafeRelativeName(name)) {
        return {};
    }
    return root_ + "/" + name;
}

std::string FindContentFolder() {
    const std::string exe = ExecutableFolder();
    if (exe.empty()) {
        return {};
    }
    const size_t slash = exe.rfind('/');
    // For a program in "/x/bin" the first place tried is "/x/content"; the second is taken
    // relative to "/x/bin" itself. The first that is a folder wins.
    const std::string parent = slash == std::string::npos ? std::string(".") : exe.substr(0, slash);
    // The build tree keeps it beside bin/; an installed game keeps it with its data.
    for (const std::string& folder : {parent + "/content", exe + "/" + KEL_INSTALLED_CONTENT}) {
        struct stat st {};
        if (stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            return folder;
        }
    }
    return {};
}

}  // namespace host
