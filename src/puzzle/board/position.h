#pragma once

#include <cstdint>
#include <glm/vec3.hpp>

#include "puzzle/board/direction.h"

namespace puzzle {

inline constexpr int kColumns = 7;
inline constexpr int kRows = 9;
/// Board-layer units a cell.
inline constexpr float kCellSize = 88.0f;
/// Thumbnail units a cell.
inline constexpr float kTinyCellSize = 36.06f;
/// Where cell (0, 0) of a thumbnail lies.
inline constexpr glm::vec3 kTinyOrigin{-108.05f, 143.95f, 0.0f};
/// The board-layer coordinates of cell (0, 0) in each edition, as the main controller sets them.
inline constexpr glm::vec3 kPhoneBoardOrigin{95.85f, -919.0f, 0.0f};
inline constexpr glm::vec3 kConsoleBoardOrigin{288.0f, -624.0f, 0.0f};

/// A board cell with the direction it was reached in. Equality compares the cell only.
struct Position {
    int32_t x = 0;
    int32_t y = 0;
    Direction direction = North;

    constexpr Position() = default;
    constexpr Position(int32_t px, int32_t py) : x(px), y(py) {}
    constexpr Position(int32_t px, int32_t py, Direction d) : x(px), y(py), direction(d) {}

    /// The neighbour one step in `d`, facing `d`; for `NumDirections` (or any other value) the same
    /// cell carrying that value.
    constexpr Position Next(Direction d) const {
        switch (d) {
            case East:
                return {x + 1, y, d};
            case North:
                return {x, y - 1, d};
            case West:
                return {x - 1, y, d};
            case South:
                return {x, y + 1, d};
            default:
                return {x, y, d};
        }
    }
    constexpr bool Equals(const Position& o) const { return x == o.x && y == o.y; }
    constexpr bool operator==(const Position& o) const { return Equals(o); }
    constexpr bool IsValid() const { return x >= 0 && x < kColumns && y >= 0 && y < kRows; }
    /// On the board or within `step` cells around it.
    constexpr bool IsValid(int step) const {
        return x >= -step && x < kColumns + step && y >= -step && y < kRows + step;
    }
    /// The draw-order cell: clamped to 0..7 and 0..9, one past the last column and row.
    constexpr Position LimitedPosition() const {
        return {x < 0 ? 0 : (x > kColumns ? kColumns : x), y < 0 ? 0 : (y > kRows ? kRows : y)};
    }

    /// Board-layer coordinates of a cell; the console edition exchanges x and y.
    static glm::vec3 GetPostion(const Position& p);
    static glm::vec3 GetPostion(int32_t x, int32_t y) { return GetPostion(Position(x, y)); }
    /// The cell under a board-layer point, halves rounding to even.
    static Position GetPosition(const glm::vec3& point);
    /// Coordinates of a cell on a level thumbnail.
    static glm::vec3 GetPostionTiny(const Position& p);

    /// Board-layer coordinates of cell (0, 0); the main controller sets it at start-up.
    static const glm::vec3& Offset();
    static void SetOffset(const glm::vec3& offset);
    /// Whether the console edition's turned board is in use.
    static bool Turned();
    static void SetTurned(bool turned);
};

}  // namespace puzzle
