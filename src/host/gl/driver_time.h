#pragma once

namespace host {

/// The time this thread spends inside the graphics driver, so that the bench can tell the game's
/// own share of a frame from the driver's. Every call into GL or the buffer swap on the frame's
/// path stands inside a `DriverCall`.
class DriverTime {
public:
    /// Seconds inside the driver since the last `Reset`.
    static double Seconds();
    static void Reset();
    /// True while a driver call runs on this thread (what it allocates is the driver's).
    static bool Inside();
};

/// Marks one stretch of driver calls, timed from construction to destruction.
class DriverCall {
public:
    DriverCall();
    ~DriverCall();
    DriverCall(const DriverCall&) = delete;
    DriverCall& operator=(const DriverCall&) = delete;

private:
    long long start_;
    bool outer_;
};

}  // namespace host
