#pragma once

#include <string>
#include <vector>

namespace bench {

/// The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);
/// This process's resident memory, in megabytes.
double ResidentMb();
/// A clock that every process on the machine shares, in seconds.
double MonotonicSeconds();
/// CPU seconds (user and system) that a process has used so far; negative when it is gone.
double CpuSeconds(int pid);
/// What starts a figure's line in the output of the bench's inner modes, which the game's own
/// log shares: `figure name value`.
inline constexpr const char* kFigureMark = "figure";
/// The figure lines of a child's output, as a table.
struct Figures {
    std::vector<std::pair<std::string, double>> values;
    bool Has(const std::string& name) const;
    double Get(const std::string& name) const;
    static Figures Parse(const std::string& text);
};

}  // namespace bench
