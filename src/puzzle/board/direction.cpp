/*
 * Converts grid directions to and from their names in level documents, reverses them, and maps
 * them between the board and the console's screen.
 */
#include "puzzle/board/direction.h"

namespace puzzle {

std::string_view DirectionName(Direction d) {
    switch (d) {
        case East:
            return "East";
        case North:
            return "North";
        case West:
            return "West";
        case South:
            return "South";
        default:
            return "NumDirections";
    }
}

// The match is exact, upper and lower case included. The text "NumDirections" gives none, because
// the loop tries just the four real directions.
std::optional<Direction> ParseDirection(std::string_view name) {
    for (Direction d : {East, North, West, South}) {
        if (name == DirectionName(d)) {
            return d;
        }
    }
    return std::nullopt;
}

Direction Opposite(Direction d) {
    switch (d) {
        case East:
            return West;
        case West:
            return East;
        case North:
            return South;
        case South:
            return North;
        default:
            return d;
    }
}

Direction TurnForConsole(Direction d) {
    switch (d) {
        case East:
            return South;
        case North:
            return West;
        case West:
            return North;
        case South:
            return East;
        default:
            // `NumDirections` passes through, so a piece that is not moving stays so in either
            // view.
            return d;
    }
}

}  // namespace puzzle
