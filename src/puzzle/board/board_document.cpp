/*
 * Turns the pieces on a board back into a level document, the reverse of `HeadlessBoard::Build`.
 * `WriteBoard` walks the actors and hands each one to `Describe`, which finds the kind of piece by
 * asking the actor for one component type after another. A finished record goes in as the
 * document's solution.
 */
#include "puzzle/board/board_document.h"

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

namespace puzzle {

namespace {
// The cell comes from the actor, not from a field of the piece. An actor that matches no type
// below still gives a tile with its cell, so there are as many tiles as actors.
LevelTile Describe(const CollisionManager::Actor& a) {
    LevelTile t;
    t.x = a.position.x;
    t.y = a.position.y;
    if (const Soap* soap = a.Piece<Soap>()) {
        t.type = TileType::Soap;
        t.color = soap->GetColor();
    } else if (const Target* target = a.Piece<Target>()) {
        t.type = TileType::Target;
        t.color = target->GetColor();
    } else if (const ColorWall* wall = a.Piece<ColorWall>()) {
        t.type = TileType::ColorWall;
        t.color = wall->GetColor();
    } else if (const Brush* brush = a.Piece<Brush>()) {
        if (brush->isGhost) {
            return t;
        }
        t.type = TileType::Brush;
        t.direction = brush->direction;
        const bool vertical = !brush->IsHorizontal();
        const Brush* ghost = brush->ghost.Get();
        // With no ghost object the far end comes from `ghostPos`. A horizontal brush at (5, 4)
        // whose ghost is at (1, 4) gives start 5 and end 1; `AddBrush` sorts the two on loading.
        const Position far = ghost != nullptr ? ghost->position : brush->ghostPos;
        t.end = vertical ? far.y : far.x;
        t.start = vertical ? a.position.y : a.position.x;
    } else if (a.Piece<Star>() != nullptr) {
        t.type = TileType::Star;
    } else if (a.Piece<Dust>() != nullptr) {
        t.type = TileType::Dust;
    } else if (const OneWay* oneWay = a.Piece<OneWay>()) {
        t.type = TileType::OneWay;
        t.direction = oneWay->GetDirection();
    } else if (a.Piece<TPaper>() != nullptr) {
        t.type = TileType::TPaper;
    } else if (const Teleport* teleport = a.Piece<Teleport>()) {
        // The master's tile carries both ends of the pair, so the partner adds no data of its own.
        if (!teleport->master) {
            return t;
        }
        t.type = TileType::Teleport;
        if (const Teleport* other = teleport->other.Get()) {
            t.otherX = other->position.x;
            t.otherY = other->position.y;
        }
    } else if (const Hole* hole = a.Piece<Hole>()) {
        t.type = TileType::Hole;
        t.closed = !hole->IsCracked();
    }
    return t;
}
}  // namespace

LevelDocument WriteBoard(const CollisionManager& board, const ValidationData* record) {
    LevelDocument doc;
    if (record != nullptr && record->finished) {
        doc.solution = *record;
        // Rewinds the copy in the document; the caller's record keeps its step.
        doc.solution->currentStep = 0;
    }
    doc.tiles.reserve(board.Actors().size());
    for (const auto& a : board.Actors()) {
        doc.tiles.push_back(Describe(*a));
    }
    return doc;
}

}  // namespace puzzle
