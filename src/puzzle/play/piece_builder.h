#pragma once

#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "puzzle/board/position.h"

namespace puzzle {

class Playfield;

/// The content templates of the board's pieces, set in the scene. `teleportR` is the master end,
/// `teleportL` its partner. The shadow, spaceship, trail, bubble and glitter templates may be none.
struct PieceTemplates {
    using Ref = platform::Handle<platform::SceneObject>;
    Ref soap, soapShadow, wall, wallShadow, tpaper, tpaperShadow, oneway, target, targetShadow;
    Ref teleportL, teleportR, star, starShadow, brush, brushShadow, dust, hole, glitter, spaceship;
    Ref soapLiquid, trail, bubble;
};

/// Makes the board's pieces from their templates through the pool: the object, its shadow and
/// decorations, its cell and its actor, in the order the step simulation depends on.
class PieceBuilder {
public:
    explicit PieceBuilder(Playfield& board) : board_(&board) {}
    void Rebind(Playfield& board) { board_ = &board; }

    /// Soaps take 8 trails and 20 bubbles; brushes 30 sparkles.
    static constexpr int kTrails = 8;
    static constexpr int kBubbles = 20;
    static constexpr int kGlitters = 30;

    platform::SceneObject* AddWall(const Position& cell, int color, int backgroundColor);
    platform::SceneObject* AddOneWay(const Position& cell, Direction direction);
    platform::SceneObject* AddStar(const Position& cell);
    platform::SceneObject* AddBrush(const Position& cell, Direction direction, int start, int end);
    platform::SceneObject* AddTeleport(const Position& master, const Position& partner);
    platform::SceneObject* AddDust(const Position& cell);
    platform::SceneObject* AddHole(const Position& cell);
    platform::SceneObject* AddSoapLiquid(const Position& cell);
    platform::SceneObject* AddSoap(const Position& cell, int color);
    platform::SceneObject* AddTPaper(const Position& cell);
    platform::SceneObject* AddTarget(const Position& cell, int color);

private:
    platform::SceneObject* Create(const platform::Handle<platform::SceneObject>& templateObject);
    /// The piece's shadow: kept when it has one, else made from the template and attached.
    platform::SceneObject* Shadow(platform::SceneObject& piece,
                                  const platform::Handle<platform::SceneObject>& tmpl,
                                  bool underTemplateParent);
    void GiveActor(platform::SceneObject& piece);
    platform::SceneObject* Decoration(const platform::SceneObject& tmpl);

    Playfield* board_;
};

}  // namespace puzzle
