/*
 * Turns a one-line text drawing into a level, plays a move on a headless board and draws the
 * result in the same notation, so that a puzzle test can compare two strings. Cells are separated
 * by spaces, "/" starts a new row, "+" stacks pieces in one cell, "." is an empty cell and "@"
 * marks the piece to move. Draw builds the level tiles, Play runs the board until it rests, and
 * Render reads the actors back. Draw and Render must agree on tokens and on the first row, or an
 * unmoved board would not match its own drawing.
 */
#include "board_drawing.h"

#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/color_wall.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/hole.h"
#include "puzzle/pieces/one_way.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/star.h"
#include "puzzle/pieces/target.h"
#include "puzzle/pieces/teleport.h"
#include "puzzle/pieces/tpaper.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle::test {

namespace {

// The position of a letter is its colour number, from r = 0 to p = 4. Both strings must keep the
// same order, so that soap "b" and target "B" share the number 2 - 1 = 1 only if r, b come first
// in each.
constexpr std::string_view kColors = "rbygp";
constexpr std::string_view kTargets = "RBYGP";

// Starts with one row, so rows[0] exists even for an empty drawing. Only a "/" standing alone
// between spaces breaks a row; inside a word it is part of the cell.
std::vector<std::vector<std::string>> Cells(std::string_view drawing) {
    std::vector<std::vector<std::string>> rows(1);
    std::istringstream in{std::string(drawing)};
    std::string word;
    while (in >> word) {
        if (word == "/") {
            rows.emplace_back();
        } else {
            rows.back().push_back(word);
        }
    }
    return rows;
}

// Cuts at each plus sign: "r+R" gives "r" and "R". When none is left, the oversized length passed
// to substr simply takes the rest. A trailing plus gives an empty part, which Draw rejects as an
// unknown piece.
std::vector<std::string> Split(const std::string& cell) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t plus = cell.find('+', from);
        parts.push_back(cell.substr(from, plus - from));
        if (plus == std::string::npos) {
            return parts;
        }
        from = plus + 1;
    }
}

// A drawing of one row lies at y = 4, a taller one starts at y = 0. Draw adds this offset and
// Render needs the same one to find the cells again.
int FirstRow(size_t rows) {
    return rows == 1 ? 4 : 0;
}

// The arrow is part of the token because a lone "B" already means a blue target.
std::string BrushToken(Direction d) {
    switch (d) {
        case East:
            return ">B";
        case West:
            return "<B";
        case North:
            return "^B";
        default:
            return "vB";
    }
}

}  // namespace

// Reads the cells from left to right and top to bottom, adding a tile for each piece. An unknown
// token throws std::invalid_argument, so a typing error in a test does not pass as an empty cell.
// The width comes from the first row and sets how far horizontal brushes reach.
Drawing Draw(std::string_view drawing) {
    Drawing out;
    const auto rows = Cells(drawing);
    const int top = FirstRow(rows.size());
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    // Holds the index of the first teleport tile. A pointer or reference would not do, because
    // later push_back calls can move the tiles.
    std::optional<size_t> master;
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
            for (std::string token : Split(rows[r][x])) {
                LevelTile t;
                t.x = x;
                t.y = top + r;
                // Handled before the piece itself, so "@r" marks a soap and still adds it, while
                // "@." marks an empty cell and adds nothing. If several cells are marked, the last
                // one counts.
                if (!token.empty() && token[0] == '@') {
                    out.mover = t.Cell();
                    token = token.substr(1);
                }
                if (token == ".") {
                    continue;
                }
                if (token.size() == 1 && kColors.find(token[0]) != std::string_view::npos) {
                    t.type = TileType::Soap;
                    t.color = static_cast<int>(kColors.find(token[0]));
                } else if (token == "l") {
                    t.type = TileType::Soap;
                    t.color = kLiquidColor;
                } else if (token.size() == 1 && kTargets.find(token[0]) != std::string_view::npos) {
                    t.type = TileType::Target;
                    t.color = static_cast<int>(kTargets.find(token[0]));
                } else if (token == "L") {
                    t.type = TileType::Target;
                    t.color = kLiquidColor;
                } else if (token == "#") {
                    t.type = TileType::ColorWall;
                    t.color = kPlainWall;
                } else if (token.size() == 2 && token[0] == '#') {
                    t.type = TileType::ColorWall;
                    t.color = static_cast<int>(kColors.find(token[1]));
                } else if (token == "o") {
                    t.type = TileType::TPaper;
                } else if (token == "d") {
                    t.type = TileType::Dust;
                } else if (token == "*") {
                    t.type = TileType::Star;
                } else if (token == "h" || token == "H") {
                    t.type = TileType::Hole;
                    t.closed = token == "H";
                } else if (token == ">" || token == "<" || token == "^" || token == "v") {
                    t.type = TileType::OneWay;
                    t.direction = token == ">" ? East : token == "<" ? West : token == "^" ? North : South;
                } else if (token == "T") {
                    // The two ends share one tile: the first "T" adds it and the second only fills
                    // in its other end. In "T . T" the tile lies at (0, 4) and gets otherX = 2 and
                    // otherY = 4.
                    if (!master) {
                        t.type = TileType::Teleport;
                        master = out.level.tiles.size();
                    } else {
                        out.level.tiles[*master].otherX = x;
                        out.level.tiles[*master].otherY = top + r;
                        continue;
                    }
                } else if (token.size() == 2 && token[1] == 'B') {
                    t.type = TileType::Brush;
                    const char w = token[0];
                    t.direction = w == '>' ? East : w == '<' ? West : w == '^' ? North : South;
                    const bool vertical = t.Vertical();
                    const int own = vertical ? t.y : t.x;
                    const int last = vertical ? top + height - 1 : width - 1;
                    const int first = vertical ? top : 0;
                    // The track runs from the brush's own cell to the edge it points at. In a row
                    // of four, ">B" at x = 1 gets start 1 and end 3, while "<B" there gets end 0.
                    // For vertical brushes the same is done with y, counted from the first row.
                    t.start = own;
                    t.end = (w == '>' || w == 'v') ? last : first;
                } else {
                    throw std::invalid_argument("unknown piece " + token);
                }
                out.level.tiles.push_back(t);
            }
        }
    }
    // No cell was marked, so the first soap in reading order moves. Without any soap the mover
    // keeps its unset value.
    if (out.mover.x < 0) {
        for (const LevelTile& t : out.level.tiles) {
            if (t.type == TileType::Soap) {
                out.mover = t.Cell();
                break;
            }
        }
    }
    return out;
}

// Draws only the cells that shape has, so an actor outside them is left out, as is one of a kind
// not listed here. Only the layout of shape is used, not its pieces. In a stacked cell the movable
// pieces come before the fixed ones, whatever order the actors are in, so a soap on its target
// reads "r+R".
std::string Render(const HeadlessBoard& board, std::string_view shape) {
    if (board.Failed()) {
        return "failed";
    }
    const auto rows = Cells(shape);
    const int top = FirstRow(rows.size());
    std::map<std::pair<int, int>, std::vector<std::string>> movers;
    std::map<std::pair<int, int>, std::vector<std::string>> fixed;
    // The board comes in as const, so the cast is tolerable only while this function does nothing
    // but read the actors.
    auto& manager = const_cast<HeadlessBoard&>(board).Collisions();
    for (const auto& a : manager.Actors()) {
        const Position p = a->nextPosition;
        const auto key = std::make_pair(p.x, p.y);
        if (const Soap* s = a->Piece<Soap>()) {
            movers[key].push_back(s->GetColor() == kLiquidColor ? "l"
                                                                : std::string(1, kColors[s->GetColor()]));
        } else if (a->Piece<TPaper>() != nullptr) {
            movers[key].push_back("o");
        } else if (const Brush* b = a->Piece<Brush>()) {
            movers[key].push_back(BrushToken(b->direction));
        } else if (const Target* t = a->Piece<Target>()) {
            fixed[key].push_back(t->GetColor() == kLiquidColor ? "L"
                                                               : std::string(1, kTargets[t->GetColor()]));
        } else if (const ColorWall* w = a->Piece<ColorWall>()) {
            fixed[key].push_back(w->GetColor() == kPlainWall ? "#"
                                                             : "#" + std::string(1, kColors[w->GetColor()]));
        } else if (a->Piece<Dust>() != nullptr) {
            fixed[key].push_back("d");
        } else if (a->Piece<Star>() != nullptr) {
            fixed[key].push_back("*");
        } else if (const Hole* h = a->Piece<Hole>()) {
            fixed[key].push_back(h->IsCracked() ? "h" : "H");
        } else if (const OneWay* w = a->Piece<OneWay>()) {
            const Direction d = w->GetDirection();
            fixed[key].push_back(d == East ? ">" : d == West ? "<" : d == North ? "^" : "v");
        } else if (a->Piece<Teleport>() != nullptr) {
            fixed[key].push_back("T");
        }
    }
    std::string out;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) {
            out += " / ";
        }
        for (size_t x = 0; x < rows[r].size(); ++x) {
            if (x > 0) {
                out += ' ';
            }
            // Adds the first row again: column 2 of a one-row drawing is looked up at (2, 4).
            const auto key = std::make_pair(static_cast<int>(x), top + static_cast<int>(r));
            // A copy, so that the fixed pieces can be appended without changing the map. Looking
            // up a cell with no pieces gives an empty list, drawn as a dot.
            std::vector<std::string> here = movers[key];
            for (const auto& f : fixed[key]) {
                here.push_back(f);
            }
            if (here.empty()) {
                out += '.';
            }
            for (size_t i = 0; i < here.size(); ++i) {
                out += (i > 0 ? "+" : "") + here[i];
            }
        }
    }
    return out;
}

// Returns the final picture, or the word "refused" when the board does not accept the move, or
// "failed" from Render. The drawing serves twice, as the level to play and as the shape of the
// result, so both strings have the same rows and columns.
std::string Play(std::string_view drawing, Direction move) {
    const Drawing d = Draw(drawing);
    HeadlessBoard board(d.level);
    board.RunFrames(2);
    if (!board.Move(d.mover, move)) {
        return "refused";
    }
    board.RunUntilRest();
    return Render(board, drawing);
}

}  // namespace puzzle::test
