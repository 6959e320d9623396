#pragma once

namespace animation {

/// The background tracks; `NumMusic` means keep the current one.
enum class Music {
    Menu = 0,
    Intro = 1,
    Chapter1 = 2,
    Chapter2 = 3,
    Chapter3 = 4,
    Chapter4 = 5,
    Chapter5 = 6,
    NumMusic = 7,
};

}  // namespace animation
