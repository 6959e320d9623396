/*
 * Passes a link from one process to another as a single line over a Unix stream socket in the data
 * folder. HandOff is the sending end: it connects, writes and closes. Listen sets up the receiving
 * end, and each Poll takes at most one waiting caller. A starting process has to try HandOff
 * before Listen, because Listen removes whatever socket file it finds at the path.
 */
#include "host/desktop/link_channel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

namespace {

constexpr size_t kMaxLink = 4096;

bool Address(const std::string& folder, sockaddr_un& address, std::string& path) {
    path = folder + "/" + LinkChannel::kSocketName;
    // An equal size is refused too, since the terminating zero needs a byte: with Linux's 108-byte
    // sun_path the longest path is 107.
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

bool LinkChannel::HandOff(const std::string& dataFolder, const std::string& link) {
    sockaddr_un address;
    std::string path;
    if (!Address(dataFolder, address, path)) {
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return false;
    }
    const std::string message = link.substr(0, kMaxLink) + "\n";
    // MSG_NOSIGNAL turns a vanished listener into an error return instead of a SIGPIPE that would
    // end the process. A partial send counts as a failure.
    const bool sent = send(fd, message.data(), message.size(), MSG_NOSIGNAL) == ssize_t(message.size());
    close(fd);
    return sent;
}

LinkChannel::~LinkChannel() {
    if (fd_ >= 0) {
        close(fd_);
        unlink(path_.c_str());
    }
}

bool LinkChannel::Listen(const std::string& dataFolder, std::string& error) {
    sockaddr_un address;
    if (!Address(dataFolder, address, path_)) {
        error = "the data folder's path is too long for a socket";
        return false;
    }
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0) {
        error = std::strerror(errno);
        return false;
    }
    unlink(path_.c_str());  // left by a game that did not end cleanly; nobody answered on it
    // bind creates the socket file under the current umask, so group and others are shut out from
    // the first moment. The mask belongs to the whole process and is put back at once.
    const mode_t old = umask(0077);
    const bool bound = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    umask(old);
    if (!bound || listen(fd_, 4) != 0) {
        error = std::strerror(errno);
        close(fd_);
        fd_ = -1;
        return false;
    }
    return true;
}

bool LinkChannel::Poll(std::string& link) {
    if (fd_ < 0) {
        return false;
    }
    // The listening socket does not block, so this fails at once when nobody is waiting. The
    // accepted socket does block, which is why the loop polls before each read.
    const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
        return false;
    }
    link.clear();
    char buffer[512];
    // The sender writes one short line and closes; wait a little for it, never long.
    for (int tries = 0; tries < 20 && link.size() <= kMaxLink; ++tries) {
        pollfd p{client, POLLIN, 0};
        // Twenty waits of 10 ms limit a silent caller to about 200 ms of the calling thread.
        if (::poll(&p, 1, 10) <= 0) {
            continue;
        }
        const ssize_t n = read(client, buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        link.append(buffer, size_t(n));
        if (link.find('\n') != std::string::npos) {
            break;
        }
    }
    close(client);
    if (const size_t end = link.find('\n'); end != std::string::npos) {
        link.resize(end);
    }
    if (link.size() > kMaxLink) {
        link.resize(kMaxLink);
    }
    // A caller that sent nothing still gives true, with an empty link.
    return true;
}

}  // namespace host
