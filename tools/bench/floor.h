#pragma once

namespace bench {

/// The floor that the game is measured against: a bare 750x1334 window on the game's renderer
/// that draws one blended full-screen layer from one mipmapped 2048-pixel texture. Prints
/// `first_frame_at` (the shared clock when the first picture was shown), `frame_ms` (the median
/// frame) and `memory_mb`; returns the exit code.
int RunFloor();

}  // namespace bench
