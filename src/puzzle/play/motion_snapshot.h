#pragma once

#include <vector>

namespace puzzle {

class Playfield;

/// Where every piece of the board stands and is drawn, as numbers: two snapshots that differ
/// mean that something moved between them. For the programs that wait for a board at rest.
std::vector<float> MotionSnapshot(const Playfield& board);

}  // namespace puzzle
