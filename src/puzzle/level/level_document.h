#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/xml.h"
#include "puzzle/board/position.h"
#include "puzzle/level/validation_data.h"

namespace puzzle {

/// Refused beyond these: a level comes from a server or a file that can be damaged.
inline constexpr size_t kMaxLevelBytes = 1024 * 1024;
inline constexpr size_t kMaxLevelTiles = 256;

/// Whether the secret counts towards a valid level (development builds only).
bool SecretEnabled();

enum class TileType { Untyped, Soap, Target, ColorWall, Brush, Star, Dust, OneWay, TPaper, Teleport, Hole };

/// The `type` text of a tile ("Soap", ...); empty for an untyped tile.
std::string_view TileTypeName(TileType type);

/// One `tile` of a level document. Only the fields of its type mean anything; an untyped tile
/// (the teleport's partner end, an editor brush's ghost) is a cell only.
struct LevelTile {
    TileType type = TileType::Untyped;
    int x = 0;
    int y = 0;
    int color = 0;                ///< soap, target, wall (-1 plain)
    Direction direction = North;  ///< one-way tile; a brush's axis
    int start = 0;                ///< brush: its own coordinate along its axis
    int end = 0;                  ///< brush: the other end of its track
    int otherX = -1;              ///< teleport: the partner end, -1 for none
    int otherY = -1;
    bool closed = false;  ///< hole: the floor is still intact

    Position Cell() const { return {x, y}; }
    bool HasPartner() const { return otherX != -1 && otherY != -1; }
    /// Brush: vertical for North and South.
    bool Vertical() const { return direction == North || direction == South; }
    /// Brush: the way its first sweep heads, West or North when `end` is below `start`.
    Direction Heading() const;
    /// Brush: the cell it stands on at the start, the far end of its track for West and North.
    Position BrushCell() const;
    bool operator==(const LevelTile&) const = default;
};

/// A level document as a plain value: the pieces in document order and, for a level proven
/// solvable, the recorded solution. Parsed whole before any board is touched; the board, the
/// thumbnails, the tools and the level server share this one reader and writer.
struct LevelDocument {
    std::vector<LevelTile> tiles;
    /// The recorded solution; none when the document has none or a record without steps.
    std::optional<ValidationData> solution;
    /// Where the record stands: before the tiles (as the board writes it) or after them.
    bool solutionFirst = true;

    struct Parsed;
    /// Reads a document; a malformed one is refused with a reason and no value.
    static Parsed Parse(std::string_view text, bool secretEnabled = SecretEnabled());
    /// Appends a record's `valid` and `steps` elements to a document's root.
    static void AttachValidation(const ValidationData& record, platform::XmlElement root,
                                 bool secretEnabled = SecretEnabled());
    /// The document, without a declaration; the same value always gives the same text.
    platform::XmlDocument ToXml(bool secretEnabled = SecretEnabled()) const;
    std::string ToText(bool secretEnabled = SecretEnabled()) const;

    bool operator==(const LevelDocument&) const = default;
};

struct LevelDocument::Parsed {
    std::optional<LevelDocument> document;
    /// Why the document was refused; empty when it was read.
    std::string error;
    explicit operator bool() const { return document.has_value(); }
};

}  // namespace puzzle
