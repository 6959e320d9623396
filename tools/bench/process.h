#pragma once

#include <string>
#include <vector>

namespace bench {

/// A program the bench started, with its standard output on a pipe.
class Child {
public:
    /// Where what it writes goes: its output to our pipe (errors to ours), both to our pipe, or
    /// nowhere.
    enum class Output { Piped, Merged, Quiet };
    /// Starts `program` with `args`.
    Child(const std::string& program, const std::vector<std::string>& args, Output output = Output::Piped);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    int Pid() const { return pid_; }
    bool Started() const { return pid_ > 0; }
    /// Reads its output until it closes it, then waits for it; its exit code, or -1.
    int Finish(std::string& output);
    /// Reads one line of its output; false once it has closed it or `seconds` have passed.
    bool ReadLine(std::string& line, double seconds);
    /// Ends it with SIGTERM (SIGKILL after a few seconds) and waits for it.
    void Stop();

private:
    int pid_ = -1;
    int out_ = -1;
    std::string buffer_;
};

/// The folder of the bench's own program.
std::string ProgramFolder();

}  // namespace bench
