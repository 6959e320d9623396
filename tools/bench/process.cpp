/*
 * Starts a program with fork and execv and reads its output through a pipe, either line by line
 * against a deadline or whole. Both ways of reading share buffer_, which holds bytes already read
 * but not yet handed out. A pid_ above zero means a child still to be waited for, and an out_ of
 * zero or more an open pipe; both go back to -1 when done with, so Stop can follow Finish and run
 * again from the destructor.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <thread>

#include "host/common/paths.h"

namespace bench {

namespace {

constexpr int kStopWaitTenths = 50;

}  // namespace

Child::Child(const std::string& program, const std::vector<std::string>& args, Output output) {
    int pipeEnds[2] = {-1, -1};
    if (pipe(pipeEnds) != 0) {
        return;
    }
    // The array points into the caller's strings and ends with the null that execv needs. It is
    // built before the fork, which leaves the child little to do but system calls.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        if (output == Output::Quiet) {
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
        } else {
            dup2(pipeEnds[1], 1);
            if (output == Output::Merged) {
                dup2(pipeEnds[1], 2);
            }
        }
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. Started still says true then, as it knows only of the
        // fork; the failure shows as exit code 127 from Finish.
        _exit(127);
    }
    // While the parent held this end open, reading would never meet the end of the output, even
    // after the child had gone.
    close(pipeEnds[1]);
    out_ = pipeEnds[0];
}

Child::~Child() {
    Stop();
}

bool Child::ReadLine(std::string& line, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        if (const size_t end = buffer_.find('\n'); end != std::string::npos) {
            line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (out_ < 0 || left.count() <= 0) {
            return false;
        }
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            // A timeout or an interrupted wait goes back to the top, where the deadline decides.
            continue;
        }
        char chunk[4096];
        const ssize_t n = read(out_, chunk, sizeof chunk);
        if (n <= 0) {
            close(out_);
            out_ = -1;
            return false;
        }
        buffer_.append(chunk, static_cast<size_t>(n));
    }
}

int Child::Finish(std::string& output) {
    std::string line;
    while (ReadLine(line, 1e6)) {
        output += line + "\n";
    }
    // A last line without a newline is still in the buffer when ReadLine gives up.
    output += buffer_;
    buffer_.clear();
    int status = 0;
    if (pid_ <= 0 || waitpid(pid_, &status, 0) != pid_) {
        return -1;
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Child::Stop() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Fifty waits of 100 ms give the child about 5 seconds to end by itself. The last turn
        // sends SIGKILL, which cannot be ignored, and then waits without a limit.
        for (int i = 0; i < kStopWaitTenths && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (i == kStopWaitTenths - 1) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
        }
        pid_ = -1;
    }
    if (out_ >= 0) {
        close(out_);
        out_ = -1;
    }
}

std::string ProgramFolder() {
    return host::ExecutableFolder();
}

}  // namespace bench
