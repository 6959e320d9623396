/*
 * Sums the wall time of driver calls per thread; only the outermost DriverCall adds its span, so
 * nested ones are not counted twice.
 */
#include "host/gl/driver_time.h"

#include <chrono>

namespace host {

namespace {

thread_local double seconds = 0;
thread_local int depth = 0;

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

double DriverTime::Seconds() {
    return seconds;
}

void DriverTime::Reset() {
    seconds = 0;
}

bool DriverTime::Inside() {
    return depth > 0;
}

// start_ is declared first, so the clock is read before depth rises.
DriverCall::DriverCall() : start_(Now()), outer_(depth++ == 0) {}

DriverCall::~DriverCall() {
    --depth;
    if (outer_) {
        seconds += double(Now() - start_) * 1e-9;
    }
}

}  // namespace host
