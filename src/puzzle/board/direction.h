#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace puzzle {

/// The four grid directions; `NumDirections` doubles as "not moving".
enum Direction : int32_t { East = 0, North = 1, West = 2, South = 3, NumDirections = 4 };

/// "East", "North", "West", "South"; "NumDirections" for anything else.
std::string_view DirectionName(Direction d);
/// The direction a level document names, or none for any other text.
std::optional<Direction> ParseDirection(std::string_view name);
/// East and West, North and South exchanged; `NumDirections` stays.
Direction Opposite(Direction d);

/// The console edition turns the board: a swipe East on its screen is a move South on the board,
/// North is West and back. The mapping is its own inverse, so it also turns a board direction into
/// the screen's.
Direction TurnForConsole(Direction d);

}  // namespace puzzle
