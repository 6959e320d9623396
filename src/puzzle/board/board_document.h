#pragma once

#include "puzzle/level/level_document.h"

namespace puzzle {

class CollisionManager;

/// The level document of the pieces now on a board, one tile an actor in actor order, with the
/// record (when given) before the tiles. The teleport's partner end and an editor brush's ghost
/// are written as untyped tiles.
LevelDocument WriteBoard(const CollisionManager& board, const ValidationData* record = nullptr);

}  // namespace puzzle
