/*
 * Turns a cell and a template into a piece standing on the board. The Add functions share a
 * pattern: take an object from the pool, place it, fill in its rules component, attach shadow and
 * decorations, register an actor and, for the kinds the board lists, append it to that list. Since
 * the pool hands back used objects, state from an earlier life is overwritten and extras already
 * attached are kept instead of made again. An Add function returns null without touching the
 * board's lists when its template is missing.
 */
#include "puzzle/play/piece_builder.h"

#include "animation/player/symbol_instance.h"
#include "puzzle/faces/piece_presenters.h"
#include "puzzle/faces/shadowed.h"
#include "puzzle/faces/soap_presenter.h"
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
#include "puzzle/play/playfield.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle {

namespace {
using animation::Fla::SymbolInstance;
using platform::SceneObject;

void MakeLocal(SceneObject& object) {
    if (auto* player = object.Get<SymbolInstance>()) {
        player->MakeLocal();
    }
}

void Refresh(SceneObject& object) {
    if (auto* player = object.Get<SymbolInstance>()) {
        player->update = true;
    }
}

/// Places a new piece on its cell: active, at the cell's board coordinates, unscaled and unturned.
void Place(SceneObject& object, const Position& cell) {
    object.SetActive(true);
    object.SetLocalPosition(Position::GetPostion(cell));
    // A reused object still has the scale and turn of its last use, so both are set again here.
    object.SetLocalScale(glm::vec3(1));
    object.SetLocalRotationZ(0);
    Refresh(object);
}

void CopyLocalTransform(SceneObject& object, const SceneObject& from) {
    object.SetLocalPosition(from.LocalPosition());
    object.SetLocalScale(from.LocalScale());
    object.SetLocalRotation(from.LocalRotation());
}

// Gives the component its board and cell before the caller runs Init. The callers rely on the
// component being there, so a template must carry the type it is asked for.
template <class T>
T* Setup(SceneObject& object, Playfield& board, const Position& cell) {
    T* piece = object.Get<T>();
    if (piece != nullptr) {
        piece->board = &board;
        piece->position = cell;
    }
    return piece;
}

/// The last frame of a piece's symbol: how targets stand on the editor board.
void ShowLastFrame(SceneObject& object) {
    if (auto* player = object.Get<SymbolInstance>(); player != nullptr && player->symbol) {
        player->SetFirstFrame(player->symbol->GetLength() - 0.001f);
    }
}
}  // namespace

SceneObject* PieceBuilder::Create(const platform::Handle<SceneObject>& templateObject) {
    if (!templateObject) {
        return nullptr;
    }
    return board_->pool_.CreateObject(*templateObject);
}

SceneObject* PieceBuilder::Decoration(const SceneObject& tmpl) {
    // The cast is needed because the pool may switch a template off and on again while it clones
    // it.
    SceneObject* object = board_->pool_.CreateObject(const_cast<SceneObject&>(tmpl));
    CopyLocalTransform(*object, tmpl);
    object->SetActive(true);
    return object;
}

// Returns a shadow only when this call made it. Callers use that to prepare a new shadow once; a
// null result can also mean that the piece has no face for shadows or that the template is none.
SceneObject* PieceBuilder::Shadow(SceneObject& piece, const platform::Handle<SceneObject>& tmpl,
                                  bool underTemplateParent) {
    auto* face = piece.Get<Shadowed>();
    if (face == nullptr || !tmpl) {
        return nullptr;
    }
    // A piece back from the pool can still hold its shadow, which then only has to be switched on.
    if (SceneObject* kept = face->shadow.Get()) {
        kept->SetActive(true);
        return nullptr;
    }
    SceneObject* shadow = Decoration(*tmpl);
    if (underTemplateParent && tmpl->Parent() != nullptr) {
        shadow->SetParent(tmpl->Parent(), false);
    }
    face->shadow = shadow;
    return shadow;
}

// Without a collision manager, or for an object with no Obstacle, the piece simply gets no actor.
void PieceBuilder::GiveActor(SceneObject& piece) {
    CollisionManager* manager = board_->collisionManager.Get();
    if (manager == nullptr) {
        return;
    }
    if (auto* obstacle = piece.Get<Obstacle>()) {
        obstacle->SetActor(manager->CreateActor(piece));
    }
}

SceneObject* PieceBuilder::AddWall(const Position& cell, int color, int backgroundColor) {
    SceneObject* object = Create(board_->templates.wall);
    if (object == nullptr) {
        return nullptr;
    }
    Shadow(*object, board_->templates.wallShadow, false);
    Place(*object, cell);
    ColorWall* wall = Setup<ColorWall>(*object, *board_, cell);
    wall->ReInit();
    wall->Init();
    GiveActor(*object);
    wall->SetColor(color, backgroundColor);
    board_->walls.push_back(wall);
    return object;
}

SceneObject* PieceBuilder::AddOneWay(const Position& cell, Direction direction) {
    SceneObject* object = Create(board_->templates.oneway);
    if (object == nullptr) {
        return nullptr;
    }
    Place(*object, cell);
    OneWay* oneWay = Setup<OneWay>(*object, *board_, cell);
    // Set before Init, so that Init finds the new direction and not one from an earlier use.
    oneWay->SetDirection(direction);
    oneWay->Init();
    GiveActor(*object);
    return object;
}

SceneObject* PieceBuilder::AddStar(const Position& cell) {
    SceneObject* object = Create(board_->templates.star);
    if (object == nullptr) {
        return nullptr;
    }
    Place(*object, cell);
    Star* star = Setup<Star>(*object, *board_, cell);
    Shadow(*object, board_->templates.starShadow, false);
    star->Init();
    GiveActor(*object);
    Refresh(*object);
    // The secret is invisible in play; the editor shows it.
    FaceOf<StarFace>(*object).SetShown(board_->IsEditorBoard());
    board_->stars.push_back(star);
    return object;
}

SceneObject* PieceBuilder::AddBrush(const Position& cell, Direction direction, int start, int end) {
    SceneObject* object = Create(board_->templates.brush);
    if (object == nullptr) {
        return nullptr;
    }
    // The shadow first, so that the face picks its layers as the brush is enabled.
    Shadow(*object, board_->templates.brushShadow, false);
    Place(*object, cell);
    if (auto* player = object->Get<SymbolInstance>()) {
        // Ghosts come from the same template at half opacity, so a reused object needs its full
        // colour back.
        player->SetInstanceColor(platform::Color::White());
    }
    Brush* brush = Setup<Brush>(*object, *board_, cell);
    brush->isGhost = false;
    brush->ghost = nullptr;
    // West and North brushes take the track's end value on their axis; other directions keep the
    // given cell. A West brush added at (2, 5) with end 6 gets position (6, 5); a North one at (4,
    // 1) with end 5 gets (4, 5).
    Position own = cell;
    if (direction == West) {
        own.x = end;
    }
    if (direction == North) {
        own.y = end;
    }
    brush->position = own;
    brush->direction = direction;
    brush->start = start;
    brush->end = end;
    brush->movingDirection = NumDirections;
    brush->prevDirection = NumDirections;
    board_->brushes.push_back(brush);
    auto* face = object->Get<BrushPresenter>();
    if (face != nullptr) {
        face->ShowAtRest();
    }
    // A reused brush keeps its sparkles; without the check it would collect 30 more each time it
    // is built.
    if (face != nullptr && board_->templates.glitter && !face->HasGlitters()) {
        for (int i = 0; i < kGlitters; ++i) {
            SceneObject* glitter = Decoration(*board_->templates.glitter);
            glitter->SetParent(board_->templates.glitter->Parent(), false);
            // Copied again after the change of parent, so that the values are the template's own
            // under the shared parent.
            CopyLocalTransform(*glitter, *board_->templates.glitter);
            face->AddGlitter(*glitter);
        }
    }
    Position far(end, end);
    if (direction == West) {
        far.x = start;
    }
    if (direction == North) {
        far.y = start;
    }
    brush->ghostPos = far;
    // On the editor board a second brush object marks the other end. The two point at each other
    // through ghost, both are in the board's list with the brush ahead of its ghost, and the ghost
    // gets its actor first.
    if (board_->IsEditorBoard()) {
        if (SceneObject* ghostObject = Create(board_->templates.brush)) {
            Place(*ghostObject, far);
            if (auto* player = ghostObject->Get<SymbolInstance>()) {
                player->SetInstanceColor(platform::Color{1, 1, 1, 0.5f});
            }
            Brush* ghost = Setup<Brush>(*ghostObject, *board_, far);
            ghost->isGhost = true;
            ghost->direction = direction;
            ghost->ghost = brush;
            brush->ghost = ghost;
            board_->brushes.push_back(ghost);
            ghost->Init();
            if (auto* ghostFace = ghostObject->Get<BrushPresenter>()) {
                ghostFace->ShowAtRest();
                // A ghost marks the track's end and casts no shadow, also when its object
                // was a brush before.
                if (ghostFace->shadow) {
                    ghostFace->shadow->SetActive(false);
                }
            }
            GiveActor(*ghostObject);
            brush->SetPosition(cell);
        }
    }
    brush->Init();
    GiveActor(*object);
    return object;
}

SceneObject* PieceBuilder::AddTeleport(const Position& master, const Position& partner) {
    // The check goes through the actors, so it finds a teleport of either end; without a manager
    // it is not made.
    if (CollisionManager* manager = board_->collisionManager.Get()) {
        for (const auto& a : manager->Actors()) {
            if (a->Piece<Teleport>() != nullptr) {
                return nullptr;  // one pair a board
            }
        }
    }
    SceneObject* object = Create(board_->templates.teleportR);
    if (object == nullptr) {
        return nullptr;
    }
    Place(*object, master);
    Teleport* m = Setup<Teleport>(*object, *board_, master);
    m->master = true;
    m->other = nullptr;
    // A -1 in either coordinate means no partner: the master is then added alone with other left
    // null.
    if (partner.x != -1 && partner.y != -1) {
        if (SceneObject* partnerObject = Create(board_->templates.teleportL)) {
            Place(*partnerObject, partner);
            Teleport* p = Setup<Teleport>(*partnerObject, *board_, partner);
            p->master = false;
            // The pair is linked before either end runs Init. The partner is finished first, so it
            // gets its actor and its place in the teleport list before the master.
            Teleport::Pair(*m, *p);
            p->Init();
            GiveActor(*partnerObject);
            board_->teleports.push_back(p);
        }
    }
    m->Init();
    GiveActor(*object);
    board_->teleports.push_back(m);
    return object;
}

SceneObject* PieceBuilder::AddDust(const Position& cell) {
    SceneObject* object = Create(board_->templates.dust);
    if (object == nullptr) {
        return nullptr;
    }
    Place(*object, cell);
    Dust* dust = Setup<Dust>(*object, *board_, cell);
    dust->Init();
    GiveActor(*object);
    board_->dusts.push_back(dust);
    return object;
}

SceneObject* PieceBuilder::AddHole(const Position& cell) {
    SceneObject* object = Create(board_->templates.hole);
    if (object == nullptr) {
        return nullptr;
    }
    Place(*object, cell);
    Setup<Hole>(*object, *board_, cell)->Init();
    GiveActor(*object);  // a new hole is open
    return object;
}

SceneObject* PieceBuilder::AddSoapLiquid(const Position& cell) {
    return AddSoap(cell, kLiquidColor);
}

SceneObject* PieceBuilder::AddSoap(const Position& cell, int color) {
    const PieceTemplates& t = board_->templates;
    // A board without a liquid template uses the ordinary soap template, and the soap still gets
    // the liquid colour below.
    SceneObject* object = Create(color == kLiquidColor && t.soapLiquid ? t.soapLiquid : t.soap);
    if (object == nullptr) {
        return nullptr;
    }
    if (t.soap && t.soap->Parent() != nullptr) {
        object->SetParent(t.soap->Parent(), false);
    }
    Place(*object, cell);
    Soap* soap = object->Get<Soap>();
    // Reset runs ahead of the assignments, so it cannot undo them.
    soap->Reset();
    soap->board = board_;
    soap->position = cell;
    MakeLocal(*object);
    auto* face = object->Get<SoapPresenter>();
    if (SceneObject* shadow = Shadow(*object, t.soapShadow, false)) {
        MakeLocal(*shadow);
    }
    // Made once for a soap object and then switched off, since Decoration hands it over active.
    if (face != nullptr && t.spaceship && !face->spaceship) {
        SceneObject* ship = Decoration(*t.spaceship);
        ship->SetActive(false);
        MakeLocal(*ship);
        face->spaceship = ship;
    }
    if (face != nullptr) {
        face->Init();
    }
    if (CollisionManager* manager = board_->collisionManager.Get()) {
        soap->SetActor(manager->CreateActor(*object));
    }
    soap->SetColor(color);
    board_->soaps.push_back(soap);
    // Trails and bubbles stay with the soap object through the pool, so they are made only for one
    // that has none. Trails move to their template's parent; bubbles stay where the pool put them.
    if (face != nullptr && t.trail && !face->HasTrails()) {
        for (int i = 0; i < kTrails; ++i) {
            SceneObject* trail = Decoration(*t.trail);
            trail->SetParent(t.trail->Parent(), false);
            CopyLocalTransform(*trail, *t.trail);
            face->AddTrail(*trail);
        }
    }
    if (face != nullptr && t.bubble && !face->HasBubbles()) {
        for (int i = 0; i < kBubbles; ++i) {
            face->AddBubble(*Decoration(*t.bubble));
        }
    }
    return object;
}

SceneObject* PieceBuilder::AddTPaper(const Position& cell) {
    SceneObject* object = Create(board_->templates.tpaper);
    if (object == nullptr) {
        return nullptr;
    }
    // The one shadow that is moved under its template's parent; the others stay under the parent
    // the pool chose.
    Shadow(*object, board_->templates.tpaperShadow, true);
    Place(*object, cell);
    Setup<TPaper>(*object, *board_, cell)->Init();
    GiveActor(*object);
    return object;
}

SceneObject* PieceBuilder::AddTarget(const Position& cell, int color) {
    SceneObject* object = Create(board_->templates.target);
    if (object == nullptr) {
        return nullptr;
    }
    Place(*object, cell);
    Target* target = Setup<Target>(*object, *board_, cell);
    SceneObject* newShadow = Shadow(*object, board_->templates.targetShadow, false);
    if (newShadow != nullptr) {
        MakeLocal(*newShadow);
    }
    MakeLocal(*object);
    target->SetColor(color);
    target->Init();
    GiveActor(*object);
    // Posed at the end of its animation straight away, as SetupStartAnim does on a board that
    // skips the opening.
    if (board_->IsEditorBoard()) {
        ShowLastFrame(*object);
        if (newShadow != nullptr) {
            ShowLastFrame(*newShadow);
        }
    }
    board_->targets.push_back(target);
    return object;
}

}  // namespace puzzle
