#pragma once

namespace host {

/// Settings from the environment that only tests give, for the real-window runs:
///   KEL_ROBO_PLAY=1        the automatic player plays the campaign from its first level on
///   KEL_FIXED_STEP=SECONDS each frame counts this long, however long it took, and frames follow
///                          each other as fast as they draw (at most 0.1; unset: the real clock)
struct TestSwitches {
    bool roboPlay = false;
    /// Seconds of game time a frame; 0 for the real clock.
    float fixedStep = 0;
};

TestSwitches ReadTestSwitches();

}  // namespace host
