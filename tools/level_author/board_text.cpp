/*
 * Turns a board written as text into a level document and back, and draws how a list of moves
 * plays out. Both directions share one set of tokens: a cell is one word, its pieces are joined by
 * a plus sign, and a dot is an empty cell. DrawSolution plays the moves on a headless board,
 * rebuilds a document from the actors after each one and hands it to DrawBoard, so a new piece
 * needs a token in ParseBoard and TileToken and a case in DrawSolution.
 */
#include "board_text.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "puzzle/board/headless_board.h"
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

namespace level_author {

using puzzle::Direction;
using puzzle::LevelTile;
using puzzle::TileType;

namespace {
// The place of a letter is its color number, here and in kTargets, and ColorName lists its names
// in the same order: r is 0, p is 4.
constexpr std::string_view kSoaps = "rbygp";
constexpr std::string_view kTargets = "RBYGP";
// Only asked whether it contains a character; ArrowDirection and ArrowOf do the mapping, so the
// order in this string has no effect.
constexpr std::string_view kArrows = "><^v";  // East, North, West, South order below

// Whatever is not one of the first three arrows becomes South, so callers check the character
// against kArrows first.
Direction ArrowDirection(char c) {
    return c == '>' ? puzzle::East : c == '<' ? puzzle::West : c == '^' ? puzzle::North : puzzle::South;
}

char ArrowOf(Direction d) {
    return d == puzzle::East ? '>' : d == puzzle::West ? '<' : d == puzzle::North ? '^' : 'v';
}

std::vector<std::string> Split(const std::string& cell) {
    std::vector<std::string> parts;
    // "r+T" gives "r" and "T". A doubled plus gives an empty part, which ParseBoard skips.
    std::stringstream in(cell);
    std::string part;
    while (std::getline(in, part, '+')) {
        parts.push_back(part);
    }
    return parts;
}

std::string TileToken(const LevelTile& t) {
    switch (t.type) {
        case TileType::Soap:
            // The letters l and L stand for a color outside 0 to 4. They are for drawing only:
            // ParseBoard has no such pieces.
            return t.color >= 0 && t.color < 5 ? std::string(1, kSoaps[t.color]) : "l";
        case TileType::Target:
            return t.color >= 0 && t.color < 5 ? std::string(1, kTargets[t.color]) : "L";
        case TileType::ColorWall:
            return t.color < 0 ? "#" : "#" + std::string(1, kSoaps[t.color % 5]);
        case TileType::Brush:
            // The number is the end of the track the brush heads for, a column for East and West
            // and a row for North and South. A track from 2 to 5 is "B>5" heading East and "B<2"
            // heading West, whichever of start and end holds the larger value.
            return std::string("B") + ArrowOf(t.Heading()) +
                   std::to_string(t.Heading() == puzzle::East || t.Heading() == puzzle::South
                                      ? std::max(t.start, t.end)
                                      : std::min(t.start, t.end));
        case TileType::Star:
            return "*";
        case TileType::Dust:
            return "d";
        case TileType::OneWay:
            return std::string(1, ArrowOf(t.direction));
        case TileType::TPaper:
            return "o";
        case TileType::Teleport:
            return "T";
        case TileType::Hole:
            return t.closed ? "H" : "h";
        case TileType::Untyped:
            break;
    }
    return "";
}

// Soaps, rolls and brushes first in a cell, as the eye reads them.
int Rank(const std::string& token) {
    if (token.empty()) {
        return 9;
    }
    const char c = token[0];
    if (kSoaps.find(c) != std::string_view::npos || c == 'l') {
        return 0;
    }
    return c == 'o' || c == 'B' ? 1 : 2;
}
}  // namespace

std::string_view ColorName(int color) {
    static constexpr std::string_view kNames[] = {"red", "blue", "yellow", "green", "pink"};
    return color >= 0 && color < 5 ? kNames[color] : "liquid";
}

puzzle::LevelDocument ParseBoard(std::string_view text) {
    puzzle::LevelDocument level;
    std::istringstream lines{std::string(text)};
    std::string line;
    int y = 0;
    // Index of the teleport tile that waits for its partner, or -1 before the first T. An index,
    // not a pointer, because the tiles may move in memory as the vector grows.
    int master = -1;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> cells;
        std::string w;
        while (words >> w) {
            cells.push_back(w);
        }
        // A blank line is no row and does not move y on. An empty row must be written with dots.
        if (cells.empty()) {
            continue;
        }
        // Each row must have every column, but the board may have fewer rows than kRows; those
        // left out simply get no tiles.
        if (y >= puzzle::kRows || cells.size() != static_cast<size_t>(puzzle::kColumns)) {
            throw std::invalid_argument("row " + std::to_string(y + 1) +
                                        " needs 7 cells, and 9 rows at most");
        }
        for (int x = 0; x < puzzle::kColumns; ++x) {
            for (const std::string& token : Split(cells[x])) {
                LevelTile t;
                t.x = x;
                t.y = y;
                if (token == "." || token.empty()) {
                    continue;
                }
                const char c = token[0];
                // The length tests keep tokens apart that begin alike: "B" alone is a blue target,
                // while "B>5" is a brush.
                if (token.size() == 1 && kSoaps.find(c) != std::string_view::npos) {
                    t.type = TileType::Soap;
                    t.color = static_cast<int>(kSoaps.find(c));
                } else if (token.size() == 1 && kTargets.find(c) != std::string_view::npos) {
                    t.type = TileType::Target;
                    t.color = static_cast<int>(kTargets.find(c));
                } else if (token == "#") {
                    t.type = TileType::ColorWall;
                    // A negative color is the plain wall, which TileToken writes as a bare "#".
                    t.color = -1;
                } else if (token.size() == 2 && c == '#' && kSoaps.find(token[1]) != std::string_view::npos) {
                    t.type = TileType::ColorWall;
                    t.color = static_cast<int>(kSoaps.find(token[1]));
                } else if (token == "o") {
                    t.type = TileType::TPaper;
                } else if (token == "d") {
                    t.type = TileType::Dust;
                } else if (token == "*") {
                    t.type = TileType::Star;
                } else if (token == "h" || token == "H") {
                    t.type = TileType::Hole;
                    t.closed = token == "H";
                } else if (token.size() == 1 && kArrows.find(c) != std::string_view::npos) {
                    t.type = TileType::OneWay;
                    t.direction = ArrowDirection(c);
                } else if (token == "T") {
                    if (master < 0) {
                        t.type = TileType::Teleport;
                        // The size before the push below is the index this tile is about to get.
                        master = static_cast<int>(level.tiles.size());
                    } else {
                        // A pair is one tile, not two. With T at 1,0 and again at 5,3, the tile at
                        // 1,0 gets otherX 5 and otherY 3, and the second T adds nothing to the
                        // list.
                        level.tiles[master].otherX = x;
                        level.tiles[master].otherY = y;
                        continue;
                    }
                } else if (token.size() >= 3 && c == 'B' &&
                           kArrows.find(token[1]) != std::string_view::npos) {
                    t.type = TileType::Brush;
                    const Direction heading = ArrowDirection(token[1]);
                    // Throws std::invalid_argument when no number follows the arrow and
                    // std::out_of_range when it does not fit an int.
                    const int end = std::stoi(token.substr(2));
                    const bool vertical = heading == puzzle::North || heading == puzzle::South;
                    t.direction = heading;
                    // The track starts in the cell where the token stands, so start is larger than
                    // end for a brush heading West or North: "B<2" in column 5 gives start 5 and
                    // end 2.
                    t.start = vertical ? y : x;
                    t.end = end;
                    const bool forward = heading == puzzle::East || heading == puzzle::South;
                    // The end must lie ahead or in the brush's own cell. "B>5" in column 2 passes,
                    // "B>1" there throws.
                    if ((forward && end < t.start) || (!forward && end > t.start)) {
                        throw std::invalid_argument("brush " + token + " points away from its track's end");
                    }
                } else {
                    throw std::invalid_argument("unknown piece '" + token + "' in row " +
                                                std::to_string(y + 1));
                }
                level.tiles.push_back(t);
            }
        }
        ++y;
    }
    return level;
}

std::string DrawBoard(const puzzle::LevelDocument& level) {
    std::vector<std::vector<std::string>> cells(puzzle::kRows, std::vector<std::string>(puzzle::kColumns));
    // Tokens are gathered by cell, keyed x then y, before anything is laid out, because pieces of
    // one cell can be far apart in the tile list and the column width depends on the longest cell.
    std::map<std::pair<int, int>, std::vector<std::string>> at;
    for (const LevelTile& t : level.tiles) {
        if (t.type == TileType::Untyped) {
            continue;
        }
        const puzzle::Position p = t.type == TileType::Brush ? t.BrushCell() : t.Cell();
        at[{p.x, p.y}].push_back(TileToken(t));
        // Puts back the second T that ParseBoard folded into the first one's tile.
        if (t.type == TileType::Teleport && t.HasPartner()) {
            at[{t.otherX, t.otherY}].push_back("T");
        }
    }
    size_t width = 1;
    for (auto& [cell, tokens] : at) {
        // Stable, so pieces of the same rank keep the order of the tile list and the same document
        // draws the same text.
        std::stable_sort(tokens.begin(), tokens.end(),
                         [](const std::string& a, const std::string& b) { return Rank(a) < Rank(b); });
        std::string joined;
        for (const std::string& tok : tokens) {
            joined += (joined.empty() ? "" : "+") + tok;
        }
        // A tile or partner outside the board is left out and does not widen the columns either.
        if (cell.first >= 0 && cell.first < puzzle::kColumns && cell.second >= 0 &&
            cell.second < puzzle::kRows) {
            cells[cell.second][cell.first] = joined;
            width = std::max(width, joined.size());
        }
    }
    std::string out;
    for (const auto& row : cells) {
        std::string line;
        for (const std::string& c : row) {
            std::string shown = c.empty() ? "." : c;
            // Pads and never cuts, since width is at least the length of each cell. With "r+T" as
            // the longest, a dot becomes a dot and two spaces.
            shown.resize(width, ' ');
            line += shown + " ";
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        out += line + "\n";
    }
    return out;
}

std::string MovesLine(const std::vector<Move>& moves) {
    std::string out;
    for (const Move& m : moves) {
        if (!out.empty()) {
            out += ' ';
        }
        // A red soap at 2,3 swiped East reads "r2,3>". Moves are parted by spaces, and no moves
        // give an empty string.
        out += std::string(1, m.color >= 0 && m.color < 5 ? kSoaps[m.color] : 'l') +
               std::to_string(m.cell.x) + "," + std::to_string(m.cell.y) + ArrowOf(m.direction);
    }
    return out;
}

std::string DrawSolution(const puzzle::LevelDocument& level, const std::vector<Move>& moves) {
    // The board after each move, as the real board leaves it.
    puzzle::HeadlessBoard board(level);
    // Lets the level settle first, so that the first move starts from a board at rest.
    board.RunUntilRest();
    std::string out;
    for (size_t i = 0; i < moves.size(); ++i) {
        const Move& m = moves[i];
        out += std::to_string(i + 1) + ". " + std::string(ColorName(m.color)) + " " +
               std::to_string(m.cell.x) + "," + std::to_string(m.cell.y) + " " +
               std::string(puzzle::DirectionName(m.direction)) + "\n";
        // A refused move ends the list, as the moves after it were meant for another board. The
        // last line still reports the state reached.
        if (!board.Move(m.cell, m.direction)) {
            out += "   (refused)\n";
            break;
        }
        board.RunUntilRest();
        puzzle::LevelDocument now;
        // Builds a document with just the fields DrawBoard needs. Actors that are no known piece,
        // or are to be hidden, are passed over by continue and so never reach the push at the end.
        for (const auto& a : board.Collisions().Actors()) {
            LevelTile t;
            t.x = a->nextPosition.x;
            t.y = a->nextPosition.y;
            if (const puzzle::Soap* s = a->Piece<puzzle::Soap>()) {
                t.type = TileType::Soap;
                t.color = s->GetColor();
            } else if (a->Piece<puzzle::TPaper>() != nullptr) {
                t.type = TileType::TPaper;
            } else if (const puzzle::Brush* b = a->Piece<puzzle::Brush>()) {
                t.type = TileType::Brush;
                t.direction = b->direction;
                const bool vertical = b->direction == puzzle::North || b->direction == puzzle::South;
                // Start is where the brush is now, not where its track began, so the drawing shows
                // it in its present cell.
                t.start = vertical ? t.y : t.x;
                // The piece's end lies ahead for East and South, its start for West and North.
                // This matches the larger or smaller value that TileToken picks.
                t.end = (b->direction == puzzle::East || b->direction == puzzle::South) ? b->end : b->start;
                if (t.end == t.start) {
                    t.end = t.start;
                }
            } else if (const puzzle::Target* tg = a->Piece<puzzle::Target>()) {
                t.type = TileType::Target;
                t.color = tg->GetColor();
            } else if (const puzzle::ColorWall* w = a->Piece<puzzle::ColorWall>()) {
                t.type = TileType::ColorWall;
                t.color = w->GetColor();
            } else if (const puzzle::Dust* d = a->Piece<puzzle::Dust>()) {
                // Dust whose timer is zero or more is being cleaned or is gone, so the drawing
                // leaves it out.
                if (d->cleanTimer >= 0) {
                    continue;
                }
                t.type = TileType::Dust;
            } else if (const puzzle::Hole* h = a->Piece<puzzle::Hole>()) {
                t.type = TileType::Hole;
                t.closed = !h->IsCracked();
            } else if (const puzzle::OneWay* o = a->Piece<puzzle::OneWay>()) {
                t.type = TileType::OneWay;
                t.direction = o->GetDirection();
            } else if (a->Piece<puzzle::Star>() != nullptr) {
                // Once the state reports the secret, the star counts as taken and is not drawn.
                if (board.State().secret) {
                    continue;
                }
                t.type = TileType::Star;
            } else if (a->Piece<puzzle::Teleport>() != nullptr) {
                // No partner is filled in here: each teleport actor draws the T of its own cell.
                t.type = TileType::Teleport;
            } else {
                continue;
            }
            now.tiles.push_back(t);
        }
        // Split into lines again only to indent each one under its move.
        std::istringstream drawn(DrawBoard(now));
        std::string line;
        while (std::getline(drawn, line)) {
            out += "   " + line + "\n";
        }
        // Checked after drawing, so the board that the failing move left is still shown. Later
        // moves are not played.
        if (board.Failed()) {
            out += "   (restarted)\n";
            break;
        }
    }
    // Read once after the loop, however it ended. With no moves it is the settled starting board.
    // A full clear reads "solved dust=0 secret=1".
    const auto state = board.State();
    out += state.solved ? "solved" : "not solved";
    out += " dust=" + std::to_string(state.dust) + " secret=" + (state.secret ? "1" : "0") + "\n";
    return out;
}

}  // namespace level_author
