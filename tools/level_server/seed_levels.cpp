/*
 * Holds the built-in rooms as drawings plus move lists and turns them into level documents. Level
 * reads the nine rows into tiles, then parses the solution text into a validation record; Document
 * writes that result as compact XML, which Store::Create puts into a new database. The board and
 * the moves share the letters in kSoaps, so a soap has the same colour number in both. An unknown
 * cell or a malformed move throws std::logic_error, so a bad table entry stops the conversion.
 */
#include "seed_levels.h"

#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace level_server {

namespace {

// The position in the string is the colour number: r is 0, b 1, y 2, g 3 and p 4. kTargets and
// kColourWalls keep the same order, so r, R and 0 all mean colour 0; reordering one string alone
// would break the match between soaps and their targets.
constexpr std::string_view kSoaps = "rbygp";
constexpr std::string_view kTargets = "RBYGP";
constexpr std::string_view kColourWalls = "01234";
constexpr std::string_view kOneWays = ">^<v";  // in the order of the board's directions

// clang-format off
const SeedLevel kLevels[] = {
    {"Warm Water", {
        "#######",
        "#r....#",
        "#.....#",
        "#.....#",
        "#....R#",
        "#.....#",
        "#.....#",
        "#.....#",
        "#######"},
     "r:1,1,East r:5,1,South"},
    {"Side by Side", {
        "#######",
        "#r...b#",
        "#.....#",
        "#.....#",
        "#.....#",
        "#.....#",
        "#.B.R.#",
        "##....#",
        "#######"},
     "r:1,1,East r:4,1,South b:5,1,West b:1,1,South b:1,6,East"},
    {"Dusty Corner", {
        "#######",
        "#.....#",
        "#.r.d.#",
        "#.....#",
        "#.....#",
        "#.d..##",
        "#.....#",
        "#...R.#",
        "#######"},
     "r:2,2,South r:2,5,East r:4,5,North r:4,2,South"},
    {"Red Door", {
        "#######",
        "#..r.B#",
        "#..b..#",
        "###0###",
        "#.....#",
        "#.....#",
        "#..R..#",
        "#.....#",
        "#######"},
     "b:3,2,East r:3,1,South b:5,2,North"},
    {"Paper Push", {
        "#######",
        "#.....#",
        "#r.o..#",
        "#.....#",
        "#.....#",
        "#...R.#",
        "#.....#",
        "#.....#",
        "#######"},
     "r:1,2,East r:3,2,West r:1,2,East r:4,2,South"},
    {"One Way Street", {
        "#######",
        "#r..#.#",
        "#....R#",
        "#.....#",
        "#.....#",
        "#>....#",
        "#.....#",
        "#.....#",
        "#######"},
     "r:1,1,South r:5,5,North"},
    {"Three Towels", {
        "#######",
        "#r.b.y#",
        "#.....#",
        "#.....#",
        "#..#..#",
        "#.....#",
        "#Y.R.B#",
        "#.....#",
        "#######"},
     "r:1,1,South r:1,6,East b:3,1,South b:3,3,East b:5,3,South y:5,1,West y:1,1,South"},
    {"Thin Floor", {
        "#######",
        "#..r..#",
        "#.....#",
        "#..H..#",
        "#.....#",
        "#.....#",
        "#R....#",
        "#.....#",
        "#######"},
     "r:3,1,West r:1,1,South"},
    {"Hidden Sparkle", {
        "#######",
        "#*...r#",
        "#.....#",
        "#.....#",
        "#.....#",
        "#.....#",
        "#R....#",
        "#.....#",
        "#######"},
     "r:5,1,West r:1,1,South"},
    {"Blue Lines", {
        "#######",
        "#b....#",
        "#1....#",
        "#r....#",
        "#.....#",
        "#.....#",
        "#.....#",
        "#B...R#",
        "#######"},
     "r:1,3,East b:1,1,South r:5,3,South"},
    {"Spin Cycle", {
        "#######",
        "#r.>..#",
        "#....##",
        "#^...v#",
        "#.....#",
        "#..<..#",
        "#....R#",
        "#.....#",
        "#######"},
     "r:1,1,East r:5,1,West r:4,1,South r:4,7,East r:5,7,North"},
    {"Grand Bath", {
        "#######",
        "#r.d.b#",
        "#.....#",
        "#.o.#.#",
        "#.....#",
        "#d...y#",
        "#B.Y.R#",
        "#.....#",
        "#######"},
     "r:1,1,East r:3,1,South r:3,6,East b:5,1,West y:5,5,West y:1,5,South y:1,6,East b:1,1,South"},
};
// clang-format on

}  // namespace

puzzle::LevelDocument SeedLevel::Level() const {
    using puzzle::LevelTile;
    using puzzle::TileType;
    puzzle::LevelDocument doc;
    // y counts rows from the top and x columns from the left, both from 0 with the outer wall
    // included. In "Warm Water" the r in the second row is at x 1, y 1, which is the "r:1,1" of
    // its first move.
    for (int y = 0; y < 9; ++y) {
        const std::string_view row = rows[y];
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            const char c = row[x];
            LevelTile t;
            t.x = x;
            t.y = y;
            if (c == '.') {
                // Floor makes no tile, so doc.tiles lists just the cells that hold something.
                continue;
            } else if (kSoaps.find(c) != std::string_view::npos) {
                t.type = TileType::Soap;
                t.color = static_cast<int>(kSoaps.find(c));
            } else if (kTargets.find(c) != std::string_view::npos) {
                t.type = TileType::Target;
                t.color = static_cast<int>(kTargets.find(c));
            } else if (c == '#' || kColourWalls.find(c) != std::string_view::npos) {
                t.type = TileType::ColorWall;
                // A plain wall gets colour -1, while a digit gives its own value: '3' - '0' is 3,
                // the colour of g soaps.
                t.color = c == '#' ? -1 : c - '0';
            } else if (kOneWays.find(c) != std::string_view::npos) {
                t.type = TileType::OneWay;
                // The index is cast straight to Direction, so '>' becomes value 0, '^' 1, '<' 2
                // and 'v' 3. The enum's order must stay in step with kOneWays.
                t.direction = static_cast<puzzle::Direction>(kOneWays.find(c));
            } else if (c == 'd') {
                t.type = TileType::Dust;
            } else if (c == '*') {
                t.type = TileType::Star;
            } else if (c == 'o') {
                t.type = TileType::TPaper;
            } else if (c == 'H') {
                t.type = TileType::Hole;
                t.closed = true;
            } else {
                throw std::logic_error(std::string("seed level ") + name + ": unknown cell " + c);
            }
            doc.tiles.push_back(t);
        }
    }
    puzzle::ValidationData record;
    record.finished = true;
    // Every seed solution cleans the whole floor; the board counts that only where there is dust.
    for (const LevelTile& t : doc.tiles) {
        // Once a dust tile is met the flag stays true, as in "Dusty Corner", which has two.
        record.allDustCleared = record.allDustCleared || t.type == TileType::Dust;
    }
    std::istringstream moves(solution);
    std::string move;
    while (moves >> move) {
        int x = 0;
        int y = 0;
        char soap = 0;
        char direction[8] = {};
        // All four parts must convert: "r:4,1,South" gives 'r', 4, 1 and "South". %7s leaves room
        // for the terminator in the eight-character buffer. ParseDirection runs only when the
        // count is 4, so a half-read move ends in the throw below.
        const auto d = std::sscanf(move.c_str(), "%c:%d,%d,%7s", &soap, &x, &y, direction) == 4
                           ? puzzle::ParseDirection(direction)
                           : std::nullopt;
        if (!d || kSoaps.find(soap) == std::string_view::npos) {
            throw std::logic_error(std::string("seed level ") + name + ": bad move " + move);
        }
        record.AddStep(x, y, static_cast<int>(kSoaps.find(soap)), *d);
    }
    doc.solution = std::move(record);
    return doc;
}

std::string SeedLevel::Document() const {
    platform::XmlWriteOptions options;
    options.declaration = false;
    options.indent = false;
    return Level().ToXml(false).ToString(options);
}

std::span<const SeedLevel> SeedLevels() {
    return kLevels;
}

}  // namespace level_server
