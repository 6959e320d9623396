#pragma once

#include <string>
#include <vector>

namespace tour {

struct Options {
    bool console = false;
    int width = 750;
    int height = 1334;
    /// The player's language, by its name in the language table.
    std::string language = "English";
    /// Where the pictures go.
    std::string folder;
};

/// Plays the game from a first start by touches alone, through every screen and popup that a
/// player meets, and saves a picture of each into the folder, named by its place in the walk.
/// Returns what could not be reached (empty when the whole walk was made); `saved` lists the
/// pictures' file names.
std::string Walk(const Options& options, std::vector<std::string>& saved);

}  // namespace tour
