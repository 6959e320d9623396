#pragma once

#include <string>

#include "platform/render/texture.h"

namespace strip {

struct StripOptions {
    std::string symbol;      // the library symbol's name, without ".xml"
    int from = 0;            // first frame
    int to = -1;             // the frame after the last; -1: the symbol's length
    int step = 1;            // frames from one picture to the next
    float scale = 1;         // pixels a stage unit
    std::string contentDir;  // the built content; empty: the one beside the program
};

struct StripResult {
    platform::Image image;  // the frames side by side, left to right, straight alpha
    int frames = 0;
    std::string error;  // why there is no strip; empty on success

    bool Ok() const { return error.empty(); }
};

/// Plays the symbol through the game's animation player on the headless host and draws each
/// chosen frame with the real renderer, every frame framed alike (the box around all of them).
StripResult RenderStrip(const StripOptions& options);

}  // namespace strip
