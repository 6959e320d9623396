/*
 * Plays a level without graphics. `Build` turns the document's tiles into pieces under one root
 * object and gives them actors in the collision manager. A move passes from `Move` to `MoveSoap`
 * to the soap, and is then carried out by running frames, during which the pieces report back
 * through the `Board` methods. Those reports set `solved_` and `failed_`, which are never cleared
 * again: either one refuses further moves and ends `RunUntilRest`.
 */
#include "puzzle/board/headless_board.h"

#include <algorithm>

#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/color_wall.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/hole.h"
#include "puzzle/pieces/one_way.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/soap_liquid.h"
#include "puzzle/pieces/star.h"
#include "puzzle/pieces/target.h"
#include "puzzle/pieces/teleport.h"
#include "puzzle/pieces/tpaper.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle {

namespace {
// Takes the pointer out of the list; the piece itself lives on in the scene. An item that is not
// in the list changes nothing.
template <class T>
void Erase(std::vector<T*>& list, const T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

HeadlessBoard::HeadlessBoard(const LevelDocument& level) : HeadlessBoard(level, Options()) {}

HeadlessBoard::HeadlessBoard(const LevelDocument& level, const Options& options) : options_(options) {
    // `noServices_` is declared ahead of `scene_`, so the fallback is built before the scene and
    // destroyed after it.
    scene_ = std::make_unique<platform::Scene>(options.services != nullptr ? *options.services : noServices_,
                                               options.seed);
    scene_->SetFixedDeltaTime(options.fixedStep);
    // The scene is created before these two calls because `Position` ties its reset to the current
    // scene. Turn and origin are static, so the board built last sets them for all boards alive at
    // that moment.
    Position::SetTurned(options.console);
    Position::SetOffset(options.console ? kConsoleBoardOrigin : kPhoneBoardOrigin);
    root_ = platform::SceneObject::Create("board");
    collisions_ = &root_->Add<CollisionManager>();
    collisions_->debugLogEnabled = options.trace;
    Build(level);
    scene_->Wire();
}

HeadlessBoard::~HeadlessBoard() = default;

platform::SceneObject& HeadlessBoard::NewPiece(std::string_view name) {
    return *platform::SceneObject::Create(std::string(name), root_);
}

// `CreateActor` receives just the scene object, so the board pointer and the cell are filled in on
// the piece beforehand.
template <class T>
T& HeadlessBoard::AddObstacle(std::string_view name, const Position& cell) {
    T& piece = NewPiece(name).Add<T>();
    piece.board = this;
    piece.position = cell;
    piece.Init();
    piece.SetActor(collisions_->CreateActor(piece.Object()));
    return piece;
}

void HeadlessBoard::AddSoap(const Position& cell, int color) {
    platform::SceneObject& object = NewPiece("soap");
    // The liquid soap is kept as a plain `Soap` from here on, so it shares the list, the moves and
    // the finish test with the others.
    Soap& soap = color == kLiquidColor ? object.Add<SoapLiquid>() : object.Add<Soap>();
    soap.Reset();
    soap.board = this;
    soap.position = cell;
    soap.SetActor(collisions_->CreateActor(object));
    soap.SetColor(color);
    soaps_.push_back(&soap);
}

// The first teleport tile wins: once an actor carries a `Teleport`, later tiles are ignored. With
// a partner, the two are paired before either is initialised, and the partner gets its actor
// first. With none, the master stands alone.
void HeadlessBoard::AddTeleport(const Position& master, const std::optional<Position>& partner) {
    for (const auto& a : collisions_->Actors()) {
        if (a->Piece<Teleport>() != nullptr) {
            return;  // one pair a board
        }
    }
    Teleport& m = NewPiece("teleport").Add<Teleport>();
    m.board = this;
    m.position = master;
    m.master = true;
    if (partner) {
        Teleport& p = NewPiece("teleport").Add<Teleport>();
        p.board = this;
        p.position = *partner;
        Teleport::Pair(m, p);
        p.Init();
        p.SetActor(collisions_->CreateActor(p.Object()));
        teleports_.push_back(&p);
    }
    m.Init();
    m.SetActor(collisions_->CreateActor(m.Object()));
    teleports_.push_back(&m);
}

// The tile may give its track in either order, so the ends are sorted first, and the heading then
// decides which of them is the far one.
void HeadlessBoard::AddBrush(const LevelTile& tile) {
    Brush& brush = NewPiece("brush").Add<Brush>();
    brush.board = this;
    brush.direction = tile.Heading();
    brush.start = std::min(tile.start, tile.end);
    brush.end = std::max(tile.start, tile.end);
    brush.position = tile.BrushCell();
    // Both coordinates start as the larger end, and West or North replaces the one along its
    // track. A West tile with start 5 and end 1 gives start 1, end 5 and far (1, 5). Of this cell
    // `Describe` reads the coordinate along the track, here x = 1.
    Position far(brush.end, brush.end);
    if (brush.direction == West) {
        far.x = brush.start;
    }
    if (brush.direction == North) {
        far.y = brush.start;
    }
    brush.ghostPos = far;
    brushes_.push_back(&brush);
    brush.Init();
    brush.SetActor(collisions_->CreateActor(brush.Object()));
}

// Pieces are created in tile order, which is also the order of the lists that `State` reports.
void HeadlessBoard::Build(const LevelDocument& level) {
    loaded_ = level.solution;
    for (const LevelTile& t : level.tiles) {
        const Position cell = t.Cell();
        switch (t.type) {
            case TileType::Soap:
                AddSoap(cell, t.color);
                break;
            case TileType::ColorWall: {
                ColorWall& wall = NewPiece("wall").Add<ColorWall>();
                wall.board = this;
                wall.position = cell;
                wall.ReInit();
                wall.Init();
                wall.SetActor(collisions_->CreateActor(wall.Object()));
                wall.SetColor(t.color, 0);
                break;
            }
            case TileType::Target: {
                platform::SceneObject& object = NewPiece("target");
                Target& target = object.Add<Target>();
                target.board = this;
                target.position = cell;
                target.SetColor(t.color);
                target.Init();
                target.SetActor(collisions_->CreateActor(object));
                targets_.push_back(&target);
                break;
            }
            case TileType::Dust:
                // The same piece goes into two lists: `dusts_` shrinks with the pick-ups and gives
                // the count left, while `allDust_` stays whole so that `Still` can watch a piece
                // that is being cleaned.
                dusts_.push_back(&AddObstacle<Dust>("dust", cell));
                allDust_.push_back(dusts_.back());
                break;
            case TileType::Hole: {
                Hole& hole = AddObstacle<Hole>("hole", cell);
                // A hole counts as open unless the tile says closed; this mirrors the `closed`
                // flag that `Describe` writes.
                if (t.closed) {
                    hole.FixEditor();
                }
                break;
            }
            case TileType::Teleport:
                AddTeleport(cell, t.HasPartner() ? std::optional<Position>(Position(t.otherX, t.otherY))
                                                 : std::nullopt);
                break;
            case TileType::TPaper:
                rolls_.push_back(&AddObstacle<TPaper>("tpaper", cell));
                break;
            case TileType::Brush:
                AddBrush(t);
                break;
            case TileType::Star:
                AddObstacle<Star>("star", cell);
                break;
            case TileType::OneWay: {
                platform::SceneObject& object = NewPiece("oneway");
                OneWay& oneWay = object.Add<OneWay>();
                oneWay.board = this;
                oneWay.position = cell;
                oneWay.SetDirection(t.direction);
                oneWay.Init();
                oneWay.SetActor(collisions_->CreateActor(object));
                break;
            }
            case TileType::Untyped:
                // Places nothing: a teleport's partner end, for one, is rebuilt from the master's
                // tile.
                break;
        }
    }
    nDusts_ = static_cast<int>(dusts_.size());
}

// Compares the actor's position rather than the soap's own, and skips a soap without an actor.
Soap* HeadlessBoard::SoapAt(const Position& cell) const {
    for (Soap* soap : soaps_) {
        if (soap->actor && soap->actor->position == cell) {
            return soap;
        }
    }
    return nullptr;
}

// Weaker than `Still`: rolls, dust and teleports are not asked, so a move can be accepted while
// one of them is still busy.
bool HeadlessBoard::CanMove() const {
    return std::none_of(soaps_.begin(), soaps_.end(), [](const Soap* s) { return s->IsMoving(); }) &&
           std::none_of(brushes_.begin(), brushes_.end(), [](const Brush* b) { return b->IsMoving(); });
}

bool HeadlessBoard::Move(const Position& cell, Direction boardDirection) {
    Soap* soap = SoapAt(cell);
    if (soap == nullptr) {
        return false;
    }
    // `MoveSoap` expects a screen direction, so on a turned board East is handed on as South.
    return MoveSoap(*soap, Position::Turned() ? TurnForConsole(boardDirection) : boardDirection);
}

bool HeadlessBoard::MoveSoap(Soap& soap, Direction screenDirection) {
    if (!CanMove() || solved_ || failed_) {
        return false;
    }
    // The step is recorded and checked before the soap moves, while it still stands on its
    // starting cell. The check does not hold the move back, and true means that the move was
    // accepted, not that the soap reached another cell.
    recording_.AddStep(soap, screenDirection);
    if (loaded_) {
        loaded_->ValidateStep(soap, screenDirection);
    }
    soap.Move(screenDirection);
    return true;
}

bool HeadlessBoard::Still() const {
    for (const Soap* s : soaps_) {
        // A soap that is not moving but still has a direction set counts as busy.
        if (s->IsMoving() || s->movingDirection != NumDirections) {
            return false;
        }
    }
    for (const Brush* b : brushes_) {
        if (b->IsMoving() || (b->actor && b->actor->direction != NumDirections)) {
            return false;
        }
    }
    for (const TPaper* r : rolls_) {
        // A falling roll holds the board up until `HasFallen` says it is done.
        if (r->movingDirection != NumDirections || (r->actor && r->actor->direction != NumDirections) ||
            (r->fallindDown && !r->HasFallen())) {
            return false;
        }
    }
    // Dust leaves `dusts_` at pick-up, so its closing animation can be seen only through
    // `allDust_`. A teleport is busy while it has a `teleportedSoap` and `inAnimPlaying` is not
    // yet set.
    return std::none_of(allDust_.begin(), allDust_.end(), [](const Dust* d) { return d->dieAfterAnim; }) &&
           std::none_of(teleports_.begin(), teleports_.end(),
                        [](const Teleport* t) { return t->teleportedSoap && !t->inAnimPlaying; });
}

void HeadlessBoard::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        scene_->RunFrame(options_.fixedStep);
    }
}

int HeadlessBoard::RunUntilRest(int maxFrames) {
    // Still for a whole step: a piece that a step would still set moving (a soap on a one-way tile
    // whose way out has just cleared) is not at rest.
    int stillSince = -1;
    int frames = 0;
    // On a board already solved or failed no frame runs and the answer is 0. An answer equal to
    // `maxFrames` does not by itself mean that the board came to rest.
    while (frames < maxFrames && !solved_ && !failed_) {
        scene_->RunFrame(options_.fixedStep);
        ++frames;
        if (!Still()) {
            stillSince = -1;
        } else if (stillSince == -1) {
            // If stillness is first seen at simulation frame 10, the loop ends at frame 12, once
            // frame 11 has passed in full. Anything moving in between puts the mark back to -1.
            stillSince = collisions_->SimulationFrame();
        } else if (collisions_->SimulationFrame() > stillSince + 1) {
            break;
        }
    }
    return frames;
}

HeadlessBoard::Result HeadlessBoard::State() const {
    Result r;
    for (const Soap* s : soaps_) {
        // Reports the cell a piece is heading for, which is the one it stands on once at rest;
        // without an actor the piece's own position is used.
        r.soaps.push_back({s->GetColor(), s->actor ? s->actor->nextPosition : s->position});
    }
    for (const TPaper* roll : rolls_) {
        // A roll pushed off the board has a next cell outside the grid and is left out. Fallen
        // rolls are already gone from `rolls_`.
        if (roll->actor && roll->actor->nextPosition.IsValid()) {
            r.rolls.push_back(roll->actor->nextPosition);
        }
    }
    for (const Brush* b : brushes_) {
        r.brushes.push_back(b->actor ? b->actor->nextPosition : b->position);
    }
    r.rollsFallen = rollsFallen_;
    r.dust = static_cast<int>(dusts_.size());
    r.secret = secretFound_;
    r.solved = solved_;
    r.failed = failed_;
    return r;
}

// The level is solved when all soaps are finished at the same time, whichever piece reported. With
// no soaps the test holds at once.
void HeadlessBoard::ObjectFinished(platform::SceneObject& piece, const Position& /*cell*/) {
    if (solved_ || failed_) {
        return;
    }
    const bool allFinished =
        std::all_of(soaps_.begin(), soaps_.end(), [](const Soap* s) { return s->IsFinished(); });
    if (allFinished) {
        solved_ = true;
        recording_.finished = true;
        // Both flags are taken at the moment of solving. `dustCleared_` turns true when a pick-up
        // empties `dusts_`, and `secretFound_` with the first star.
        recording_.allDustCleared = dustCleared_;
        recording_.allSecretFound = secretFound_;
        return;
    }
    const Soap* soap = piece.Get<Soap>();
    // A soap that stopped by itself, not pushed by a brush, is announced to the brushes. Just the
    // first brush gets true, so among several brushes one is singled out.
    if (soap != nullptr && !soap->pushByBrush && !brushes_.empty()) {
        for (size_t i = 0; i < brushes_.size(); ++i) {
            brushes_[i]->SoapFinisehd(i == 0);
        }
    }
}

// The dust is told first and then leaves the count; its object stays in the scene to finish its
// animation.
void HeadlessBoard::PickupDust(Dust& dust, Soap* soap) {
    dust.PickedUp(soap);
    Erase(dusts_, &dust);
    if (dusts_.empty()) {
        dustCleared_ = true;
    }
}

void HeadlessBoard::PickupStar(Star& star, std::string_view soundLayer) {
    // A second star is ignored and not told to play its pick-up.
    if (secretFound_) {
        return;
    }
    secretFound_ = true;
    star.PickUp(soundLayer);
}

// Nothing is rebuilt here: a restart just marks the board as failed, whoever asked for it. A
// solved board stays solved.
void HeadlessBoard::Retry(bool /*retryByPlayer*/) {
    if (!solved_) {
        failed_ = true;
    }
}

// Counts the roll before removing it, so `State` shows it under `rollsFallen` and no longer under
// `rolls`.
void HeadlessBoard::TPaperFeltDown(TPaper& paper) {
    ++rollsFallen_;
    Delete(paper.Object());
}

// The actor goes first so that the piece no longer takes part in collisions. The object is
// switched off rather than destroyed, which keeps the raw pointers in lists such as `allDust_`
// valid.
void HeadlessBoard::Delete(platform::SceneObject& piece) {
    if (auto* o = piece.Get<Obstacle>(); o != nullptr && o->actor) {
        collisions_->DestroyActor(*o->actor);
    }
    if (auto* roll = piece.Get<TPaper>()) {
        Erase(rolls_, roll);
    }
    piece.SetActive(false);
}

}  // namespace puzzle
