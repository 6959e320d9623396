// Feeds arbitrary bytes to the level document reader, as a damaged file or a hostile server
// would, and plays whatever it accepts on the real board. A document it accepts must write back
// to text that reads again to the same value, and the board built from it must take moves.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "puzzle/board/board_document.h"
#include "puzzle/board/headless_board.h"
#include "puzzle/level/level_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const puzzle::LevelDocument::Parsed parsed = puzzle::LevelDocument::Parse(text);
    if (!parsed) {
        return 0;
    }
    const std::string written = parsed.document->ToText();
    const puzzle::LevelDocument::Parsed again = puzzle::LevelDocument::Parse(written);
    if (!again || !(*again.document == *parsed.document) || again.document->ToText() != written) {
        std::abort();
    }
    puzzle::HeadlessBoard board(*parsed.document);
    // The loaded board writes a document that loads to a board writing the same text.
    const std::string fromBoard = puzzle::WriteBoard(board.Collisions()).ToText();
    {
        const puzzle::LevelDocument::Parsed reread = puzzle::LevelDocument::Parse(fromBoard);
        if (!reread) {
            std::abort();
        }
        puzzle::HeadlessBoard second(*reread.document);
        if (puzzle::WriteBoard(second.Collisions()).ToText() != fromBoard) {
            std::abort();
        }
    }
    // A few swipes from the first soaps, in every direction, each played out to rest.
    int moves = 0;
    for (const puzzle::LevelTile& tile : parsed.document->tiles) {
        if (tile.type != puzzle::TileType::Soap || moves >= 4) {
            continue;
        }
        board.Move(puzzle::Position(tile.x, tile.y), static_cast<puzzle::Direction>(moves % 4));
        board.RunFrames(240);
        ++moves;
    }
    return 0;
}
