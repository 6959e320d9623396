/*
 * Small helpers that read time, memory and processor use, the latter two from Linux's /proc, and
 * that turn a child's printed figures back into numbers. They report missing data by a plain
 * value, 0 or -1, and not by an error.
 */
#include "measure.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

namespace bench {

// Takes a copy because it sorts. An even count gives the mean of the middle two: 4, 1, 3, 2 gives
// 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // The conversion skips the blanks and stops at the unit, so 204800 kB gives 200.
            return std::stod(line.substr(6)) / 1024;  // the kernel counts in kB
        }
    }
    return 0;
}

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double CpuSeconds(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) {
        // The process is gone or cannot be read; a real reading is never negative.
        return -1;
    }
    // The name in parentheses may hold blanks; the fields after it are numbered from the state.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        // User and kernel time, in clock ticks. At 100 ticks a second, 250 and 50 make 3 seconds.
        if (i == 14 || i == 15) {
            ticks += std::stod(field);
        }
    }
    return ticks / double(sysconf(_SC_CLK_TCK));
}

bool Figures::Has(const std::string& name) const {
    return std::any_of(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
}

// The first of two equal names wins. An absent name gives 0, which only Has can tell from a real
// 0.
double Figures::Get(const std::string& name) const {
    for (const auto& [key, value] : values) {
        if (key == name) {
            return value;
        }
    }
    return 0;
}

Figures Figures::Parse(const std::string& text) {
    Figures figures;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string mark, name;
        double value = 0;
        // Needs the mark, a name and a number, in that order; other lines, such as the game's log,
        // are skipped.
        if (words >> mark >> name >> value && mark == kFigureMark) {
            figures.values.emplace_back(name, value);
        }
    }
    return figures;
}

}  // namespace bench
