#pragma once

#include <cstdint>
#include <set>
#include <string>

namespace monkey {

struct Options {
    bool console = false;
    uint32_t seed = 1;
    int64_t frames = 0;
};

/// What a run came to.
struct Outcome {
    /// The rule the game broke; empty when it kept them all.
    std::string broken;
    /// The frame it broke at (counted from 1), or the frames run.
    int64_t frame = 0;
    std::set<std::string> reached;
    /// What showed when the rule broke, and where the console's focus was.
    std::set<std::string> showing;
    std::string focus;
    int restarts = 0;
    int levelsSolved = 0;
};

/// The frame the running monkey is at, for the report of a crash.
int64_t CurrentFrame();

/// Plays one edition for a number of frames with random input and faults of the world around
/// it: links, pauses, restarts, long frames, advert endings and server faults; after each frame
/// and each restart it checks the game's rules.
Outcome Run(const Options& options);

}  // namespace monkey
