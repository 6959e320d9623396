/*
 * Turns touches on the editor board into edits: making, dragging, recolouring and deleting pieces.
 * Tap picks the held piece, Touch either runs the hold-to-delete countdown or drags, and Release
 * puts the piece down or, after a very short path, switches its colour or state. The handles of
 * the selected and newly created pieces are shared by these steps, so Create has to run before the
 * Tap that starts dragging a new piece, and FinishCreation clears them at the end. Edits are
 * written to the autosave as they happen, and the toolbar's colours and limits are recomputed from
 * the pieces on the board.
 */
#include "editor/surface/editor.h"

#include <algorithm>

#include "animation/player/symbol_instance.h"
#include "editor/levels/rename_popup.h"
#include "editor/store/editor_save.h"
#include "editor/toolbar/editor_toolbar.h"
#include "platform/device/device.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/pieces/brush.h"
#include "puzzle/pieces/color_wall.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/hole.h"
#include "puzzle/pieces/one_way.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/pieces/star.h"
#include "puzzle/pieces/target.h"
#include "puzzle/pieces/teleport.h"
#include "puzzle/play/playfield.h"
#include "puzzle/simulation/collision_manager.h"
#include "shell/game/game.h"
#include "shell/save/save_data.h"
#include "shell/services/taptic.h"

namespace editor {

using platform::SceneObject;
using puzzle::Direction;
using puzzle::Position;

namespace {
double Now() {
    return platform::Time().time;
}

// Creating and tapping use this, so a touch just outside acts on the nearest edge cell. Release
// passes its cell unclamped, which lets PutDown refuse a drop outside the board.
Position Clamp(Position p) {
    p.x = std::clamp(p.x, 0, puzzle::kColumns - 1);
    p.y = std::clamp(p.y, 0, puzzle::kRows - 1);
    return p;
}

/// The cell of a board point, measured from the board's own origin.
Position CellOf(const glm::vec3& point) {
    return Position::GetPosition(point);
}

/// The same cell as the argument along the brush's axis, the point's cell across it.
Position AcrossAxis(const puzzle::Brush& brush, Position along, const Position& across) {
    if (brush.IsHorizontal()) {
        along.y = across.y;
    } else {
        along.x = across.x;
    }
    return along;
}
}  // namespace

Editor::Editor(const Editor& other) = default;

bool Editor::IsStarEnabled() {
    const platform::DeviceInfo* device = platform::Device().device;
    return device != nullptr && device->IsDebugBuild();
}

glm::vec3 Editor::ToBoard(const glm::vec3& world) const {
    if (!playfield) {
        return world;
    }
    // The 1 in w makes the board's translation apply, as the argument is a point and not a
    // direction.
    return glm::vec3(playfield->Object().WorldToLocal() * glm::vec4(world, 1.0f));
}

// --- Opening ------------------------------------------------------------------------------------

void Editor::ResetEditor(bool goBack) {
    if (EditorToolbar* bar = toolbar.Get()) {
        bar->Prepare();
        if (!goBack) {
            bar->ResetToolbar();
        }
        bar->InvalidateSelection();
    }
    // NumObjectTypes stands for no tool: CreateItem makes nothing for it.
    selectedObjectType = ObjectTypes::NumObjectTypes;
    if (RenamePopup* popup = renamePopup.Get()) {
        popup->Object().SetActive(false);
    }
    UpdateToolbarColors();
}

void Editor::Activate() {
    // Pieces on the editor board stand still: no step runs there, so a soap set on its target
    // finishes nothing and a brush never sweeps.
    if (playfield && playfield->collisionManager) {
        playfield->collisionManager->stepSimulation = false;
    }
    UpdateToolbarColors();
    if (shell::Game* game = shell::Game::Shared()) {
        game->SetBackButton(backButton.Get());
    }
}

void Editor::UpdateToolbarColors() {
    EditorToolbar* bar = toolbar.Get();
    puzzle::Playfield* board = playfield.Get();
    if (bar == nullptr || board == nullptr) {
        return;
    }
    const int soapColor = FreeSoapColor();
    // With no colour free, the button still needs a picture and shows the last colour.
    bar->SetSoapColor(soapColor < 0 ? kSoapColors - 1 : soapColor);
    // Finds the lowest colour that no target carries: with targets 0, 1 and 3 it is 2. It stays -1
    // when all are taken, which turns the soap tool off, because a new soap brings a target with
    // it.
    int targetColor = -1;
    for (int c = 0; c < kSoapColors && targetColor < 0; ++c) {
        const auto targets = board->Targets();
        if (std::none_of(targets.begin(), targets.end(),
                         [c](const puzzle::Target* t) { return t->GetColor() == c; })) {
            targetColor = c;
        }
    }
    bar->SetItemEnabled(ObjectTypes::Soap, targetColor >= 0);
    bar->SetTargetColor(targetColor < 0 ? kSoapColors - 1 : targetColor);
    const int dusts = static_cast<int>(board->DustsLeft().size());
    // The board takes one star and one teleport pair, so these tools are on only while it has
    // none.
    bar->SetItemEnabled(ObjectTypes::Star, board->Stars().empty());
    bar->SetItemEnabled(ObjectTypes::Teleport, board->Teleports().empty());
    bar->SetItemEnabled(ObjectTypes::Dust, dusts < kMaxDusts);
    bar->UpdateDustCount(kMaxDusts - dusts);
}

// Gives the lowest colour no soap has, or -1 when all are in use. It reads the playfield
// unchecked, so callers must have made sure there is one.
int Editor::FreeSoapColor() const {
    const auto soaps = playfield->Soaps();
    for (int c = 0; c < kSoapColors; ++c) {
        if (std::none_of(soaps.begin(), soaps.end(),
                         [c](const puzzle::Soap* s) { return s->GetColor() == c; })) {
            return c;
        }
    }
    return -1;
}

// --- Cells --------------------------------------------------------------------------------------

bool Editor::Empty(const Position& position) const {
    return playfield && playfield->Select(position).empty();
}

// The piece itself does not block its own cell, so putting it back where it stands is allowed.
bool Editor::ObjectPlaceable(const SceneObject* go, const std::optional<Position>& p) const {
    if (!p || !p->IsValid() || !playfield) {
        return false;
    }
    const std::vector<SceneObject*> here = playfield->Select(*p);
    return here.empty() || (here.size() == 1 && here.front() == go);
}

// A cell is recorded twice, on the board and in the piece, and both must change together: Select
// finds pieces through the board, while AlignBrush and AcrossAxis read the brush's own position.
// The picture is not moved here; callers set the local position themselves. Needs a playfield.
void Editor::SetCell(SceneObject& piece, const Position& cell) {
    playfield->Move(piece, cell);
    if (auto* soap = piece.Get<puzzle::Soap>()) {
        soap->position = cell;
        soap->orderPosition = cell.LimitedPosition();
    } else if (auto* obstacle = piece.Get<puzzle::Obstacle>()) {
        obstacle->position = cell;
    }
}

// A partner exists only during the gesture that made the piece, while it is both the new and the
// selected object. Afterwards a soap, a target or one end of a teleport is dragged alone.
SceneObject* Editor::NewPartner() const {
    SceneObject* created = newlyCreatedObject.Get();
    if (created == nullptr || selectedObject.Get() != created) {
        return nullptr;
    }
    if (auto* teleport = created->Get<puzzle::Teleport>()) {
        return teleport->other ? &teleport->other->Object() : nullptr;
    }
    if (created->Get<puzzle::Soap>() != nullptr) {
        return newlyCreatedTarget.Get();
    }
    // A new brush's far end rides two cells beside it on its row; a brush made upright (its row
    // was full) keeps its track as an old one does.
    auto* brush = created->Get<puzzle::Brush>();
    return brush != nullptr && brush->IsHorizontal() ? BrushOther(*created) : nullptr;
}

// Works from both ends: the ghost's link leads back to the real brush, so either one can be held.
SceneObject* Editor::BrushOther(SceneObject& piece) const {
    auto* brush = piece.Get<puzzle::Brush>();
    return brush != nullptr && brush->ghost ? &brush->ghost->Object() : nullptr;
}

glm::vec3 Editor::PartnerPoint(const glm::vec3& center) const {
    if (Position::Turned()) {
        // The console's turned board runs its columns along the layer's y: the same two columns
        // East (West from the last column), counted in cells.
        const Position cell = CellOf(center);
        // Two columns back past the flip column, otherwise two columns on, held at the last
        // column. This branch returns a cell's own point, so the partner jumps from cell to cell,
        // while the branch below follows the finger smoothly.
        const int column =
            cell.x > kPartnerFlipColumn ? cell.x - 2 : std::min(cell.x + 2, puzzle::kColumns - 1);
        return Position::GetPostion(Position(column, cell.y));
    }
    const float originX = Position::Offset().x;
    glm::vec3 at = center;
    // Measured from the board's offset, so the limits hold wherever the board lies. Near the last
    // column the cap can bring the partner closer than the usual gap, and the fit checks then
    // refuse the two sharing a cell.
    if (center.x - originX > kPartnerFlipX) {
        at.x -= kPartnerGap;
    } else {
        at.x = std::min(center.x + kPartnerGap, originX + kLastColumnX);
    }
    return at;
}

// --- Creating -----------------------------------------------------------------------------------

void Editor::Create(const glm::vec3& worldPoint) {
    const glm::vec3 p = ToBoard(worldPoint);
    tapPosition = p;
    prevPosition = p;
    Create(CellOf(p));
}

void Editor::Create(Position p) {
    // A target is never made alone; it comes with its soap in CreateItem.
    if (selectedObjectType == ObjectTypes::Target) {
        return;
    }
    // Cleared first because CreateItem may return early or make nothing, and the next Tap would
    // then grab the piece of an earlier gesture.
    newlyCreatedObject = nullptr;
    newlyCreatedTarget = nullptr;
    selectedObject = nullptr;
    HideDeleteAnim();
    tapTime = Now();
    editorTotalmove = 0.0f;
    CreateItem(Clamp(p), selectedObjectType, puzzle::East);
    CreateAutosave();
}

void Editor::CreateAndPut(Position p) {
    Create(p);
    if (SceneObject* made = newlyCreatedObject.Get()) {
        // NewPartner needs the new piece to be selected as well, so that PutDown places its
        // partner too. With no last valid position there is no cell to fall back on, and a piece
        // that does not fit at p is deleted.
        selectedObject = made;
        lastValidPosition.reset();
        PutDown(Clamp(p));
    }
    FinishCreation();
}

// Ends a gesture. With the new-piece handles empty, NewPartner finds nothing and the next Tap
// picks from the board again.
void Editor::FinishCreation() {
    newlyCreatedObject = nullptr;
    newlyCreatedTarget = nullptr;
    selectedObject = nullptr;
    UpdateToolbarColors();
}

// Apart from SoapLiquid, the cell p is not tested for being empty; the drag and PutDown settle
// whether the piece may stay. When nothing can be made, newlyCreatedObject ends up null.
void Editor::CreateItem(Position p, ObjectTypes type, Direction prefferedDir) {
    puzzle::Playfield* board = playfield.Get();
    if (board == nullptr) {
        return;
    }
    puzzle::PieceBuilder& build = board->Builder();
    // The first empty cell from p (p excluded) in a direction; none when the walk leaves the board.
    auto walk = [&](Direction d) -> std::optional<Position> {
        for (Position c = p.Next(d); c.IsValid(); c = c.Next(d)) {
            if (Empty(c)) {
                return Position(c.x, c.y);
            }
        }
        return std::nullopt;
    };
    SceneObject* made = nullptr;
    switch (type) {
        case ObjectTypes::Soap: {
            const int color = FreeSoapColor();
            if (color < 0) {
                break;
            }
            // The target takes the first empty cell found East, West, North or South of the soap.
            // If all four walks fail, neither piece is made, so a soap does not appear without its
            // target.
            for (Direction d : {puzzle::East, puzzle::West, puzzle::North, puzzle::South}) {
                if (std::optional<Position> cell = walk(d)) {
                    newlyCreatedTarget = build.AddTarget(*cell, color);
                    made = build.AddSoap(p, color);
                    break;
                }
            }
            break;
        }
        case ObjectTypes::Star:
            made = build.AddStar(p);
            break;
        case ObjectTypes::Wall:
            // Colour -1 marks a plain wall, which TryToSwitchColor leaves alone. A colour wall
            // starts at 0.
            made = build.AddWall(p, -1, board->GetBGColor());
            break;
        case ObjectTypes::ColorWall:
            made = build.AddWall(p, 0, board->GetBGColor());
            break;
        case ObjectTypes::TPaper:
            made = build.AddTPaper(p);
            break;
        case ObjectTypes::Brush: {
            static constexpr Direction kChain[] = {puzzle::East, puzzle::West, puzzle::North, puzzle::South};
            const auto* first = std::find(std::begin(kChain), std::end(kChain), prefferedDir);
            // The search starts at the preferred direction and does not wrap: East tries all four,
            // North only North and South. That keeps a brush being turned upright from ending up
            // horizontal again.
            for (const auto* d = first; d != std::end(kChain); ++d) {
                if (std::optional<Position> cell = walk(*d)) {
                    const bool horizontal = *d == puzzle::East || *d == puzzle::West;
                    // The far end is given as a column for a horizontal track and as a row for an
                    // upright one. For a brush at (2, 4) heading East with (3, 4) taken and (4, 4)
                    // empty, c is 4.
                    const int c = horizontal ? cell->x : cell->y;
                    made = build.AddBrush(p, *d, c, c);
                    break;
                }
            }
            break;
        }
        case ObjectTypes::Dust:
            if (board->DustsLeft().size() < static_cast<size_t>(kMaxDusts)) {
                made = build.AddDust(p);
            }
            break;
        case ObjectTypes::Teleport: {
            Position first = p;
            // Shifting left keeps the second end near the border on the board, and one end still
            // lands on p: x = 5 gives columns 3 and 5, x = 3 gives 3 and 5 as well.
            if (first.x > 3) {
                first.x -= 2;
            }
            made = build.AddTeleport(first, Position(first.x + 2, first.y));
            break;
        }
        case ObjectTypes::Oneway:
            made = build.AddOneWay(p, puzzle::North);
            break;
        case ObjectTypes::Hole:
            made = build.AddHole(p);
            break;
        case ObjectTypes::SoapLiquid:
            if (Empty(p)) {
                made = build.AddSoap(p, puzzle::kLiquidColor);
            }
            break;
        case ObjectTypes::Target:
        case ObjectTypes::NumObjectTypes:
            break;
    }
    newlyCreatedObject = made;
}

// --- Touches ------------------------------------------------------------------------------------

void Editor::HideDeleteAnim() {
    if (SceneObject* anim = deleteAnim.Get()) {
        anim->SetActive(false);
    }
}

void Editor::Tap(const glm::vec3& position) {
    lastValidPosition.reset();
    selectedObject = nullptr;
    HideDeleteAnim();
    tapTime = Now();
    deleteInProgress = false;
    deleteDisabled = false;
    editorTotalmove = 0.0f;
    tapOffset = glm::vec3(0.0f);
    const glm::vec3 p = ToBoard(position);
    tapPosition = p;
    prevPosition = p;
    if (SceneObject* created = newlyCreatedObject.Get()) {
        // A piece cannot be deleted by holding it in the gesture that made it.
        selectedObject = created;
        deleteDisabled = true;
    } else {
        Select(Clamp(CellOf(p)));
        if (SceneObject* held = selectedObject.Get()) {
            // Keeps the grab point: a piece at x 2.0 touched at 2.3 has offset 0.3, so a finger at
            // 3.3 puts it at 3.0. A new piece has no such offset and centres on the finger, apart
            // from the lift.
            tapOffset = p - held->LocalPosition();
            shell::Taptic::Selection();
        }
    }
    tapOffset += glm::vec3(0.0f, kGrabLift, 0.0f);
    // Touch and Release subtract the offset from the finger's point, so the start points need it
    // too. Otherwise the first Touch would count the offset as travelled path and pass the drag
    // threshold at once.
    tapPosition -= tapOffset;
    prevPosition -= tapOffset;
}

void Editor::Select(const Position& p) {
    const std::vector<SceneObject*> here = playfield ? playfield->Select(p) : std::vector<SceneObject*>{};
    if (!here.empty()) {
        selectedObject = here.front();
        // The cell a piece is picked up from is the first fallback for a failed drop. A new piece
        // has none until a drag step fits.
        lastValidPosition = Position(p.x, p.y);
    }
}

void Editor::Touch(const glm::vec3& position) {
    const glm::vec3 p = ToBoard(position) - tapOffset;
    // Adds up the path instead of the distance from the start, so dragging away and back still
    // counts as a drag in Release.
    editorTotalmove += glm::distance(prevPosition, p);
    prevPosition = p;
    SceneObject* held = selectedObject.Get();
    // Outside the board the piece stays where the last valid step left it.
    if (held == nullptr || !CellOf(p).IsValid()) {
        return;
    }
    // Hold-to-delete runs while the finger stays near its start. A new piece, or one that has been
    // dragged in this gesture, is excluded by deleteDisabled.
    if (!deleteDisabled && glm::distance(tapPosition, p) < kDragThreshold) {
        const float held_for = static_cast<float>(Now() - tapTime);
        auto* anim = deleteAnim ? deleteAnim->Get<animation::Fla::SymbolInstance>() : nullptr;
        if (held_for > delteDelay && !deleteInProgress && anim != nullptr) {
            deleteAnim->SetActive(true);
            anim->EnableSoundEffects();
            anim->SetFirstFrame(0.0f);
            deleteInProgress = true;
        }
        if (deleteInProgress && anim != nullptr) {
            deleteAnim->SetPosition(held->Position());
            // Plays the animation by hold time: nothing up to delteDelay, half of kDeleteFrames
            // after another half of kDeleteSeconds, and the clamp holds it at the last frame.
            anim->SetFirstFrame(kDeleteFrames *
                                std::clamp((held_for - delteDelay) / kDeleteSeconds, 0.0f, 1.0f));
        }
        if (held_for > delteDelay + kDeleteSeconds && deleteAnim && deleteAnim->ActiveSelf()) {
            HideDeleteAnim();
            // Cleared before the deletion so that later Touch and Release calls of this gesture
            // find no piece to move or put down. The local pointer is still good for the call
            // below.
            selectedObject = nullptr;
            DeleteObject(*held);
        }
        return;
    }
    // Leaving the threshold rules out deletion for the rest of the gesture, even if the finger
    // returns. If the countdown had already begun, the piece does not move either, and Release
    // leaves it as it is.
    deleteDisabled = true;
    HideDeleteAnim();
    if (!deleteInProgress) {
        MoveSelection(p);
    }
}

void Editor::MoveSelection(const Position& newPos) {
    MoveSelection(Position::GetPostion(newPos));
}

// Drags without refusing occupied cells: the piece is drawn and registered wherever the finger is,
// and only lastValidPosition depends on the fit. PutDown later decides where it really lands.
void Editor::MoveSelection(const glm::vec3& center) {
    SceneObject* held = selectedObject.Get();
    if (held == nullptr || !playfield) {
        return;
    }
    const Position cell = CellOf(center);
    auto* brush = held->Get<puzzle::Brush>();
    SceneObject* partner = NewPartner();
    SceneObject* farEnd = brush != nullptr ? BrushOther(*held) : nullptr;
    // Tested before the far end because a new horizontal brush has both, and its far end should
    // then ride beside it instead of keeping its column.
    if (partner != nullptr) {
        const glm::vec3 at = PartnerPoint(center);
        partner->SetLocalPosition(at);
        SetCell(*partner, CellOf(at));
    } else if (farEnd != nullptr) {
        // The far end stays on its place along the track's axis and follows the finger across it.
        auto* far = farEnd->Get<puzzle::Brush>();
        glm::vec3 at = farEnd->LocalPosition();
        if (Position::Turned()) {
            at = Position::GetPostion(AcrossAxis(*brush, far->position, cell));
        } else {
            (brush->IsHorizontal() ? at.y : at.x) = brush->IsHorizontal() ? center.y : center.x;
        }
        farEnd->SetLocalPosition(at);
        SetCell(*farEnd, AcrossAxis(*brush, far->position, cell));
    }
    held->SetLocalPosition(center);
    SetCell(*held, cell);
    if (farEnd != nullptr) {
        // AlignBrush expects the real brush, so when the ghost is held its far end is passed. It
        // compares the positions of both ends and therefore has to follow both SetCell calls.
        AlignBrush(held->Get<puzzle::Brush>()->isGhost ? *farEnd->Get<puzzle::Brush>() : *brush);
    }

    SceneObject* other = partner != nullptr ? partner : farEnd;
    bool fits = FitsBeside(cell, held, other);
    if (fits && other != nullptr) {
        const Position otherCell = CellOf(other->LocalPosition());
        // FitsBeside accepts both pieces of a pair on a cell, so the two sharing one cell has to
        // be ruled out separately.
        fits = !(otherCell == cell) && FitsBeside(otherCell, held, other);
    }
    if (fits) {
        lastValidPosition = Position(cell.x, cell.y);
    }
    CreateAutosave();
}

void Editor::Release(const glm::vec3& position) {
    HideDeleteAnim();
    const glm::vec3 p = ToBoard(position) - tapOffset;
    editorTotalmove += glm::distance(prevPosition, p);
    prevPosition = p;
    // Once the delete countdown has started, letting go early cancels it and neither recolours nor
    // moves the piece.
    if (!deleteInProgress && selectedObject) {
        if (editorTotalmove < kTapPath) {
            TryToSwitchColor();
        } else {
            PutDown(CellOf(p));
        }
    }
    FinishCreation();
}

// An empty cell passes, since all_of is true for an empty list. The two named pieces do not block,
// as they are the ones being moved.
bool Editor::FitsBeside(const Position& cell, const SceneObject* a, const SceneObject* b) const {
    if (!cell.IsValid() || !playfield) {
        return false;
    }
    const std::vector<SceneObject*> here = playfield->Select(cell);
    return std::all_of(here.begin(), here.end(), [&](const SceneObject* o) { return o == a || o == b; });
}

void Editor::AlignBrush(puzzle::Brush& brush) {
    puzzle::Brush* far = brush.ghost.Get();
    if (far == nullptr) {
        return;
    }
    // A brush's next sweep heads for its far end, as a loaded level has it.
    const Direction heading = brush.IsHorizontal()
                                  ? (far->position.x > brush.position.x ? puzzle::East : puzzle::West)
                                  : (far->position.y > brush.position.y ? puzzle::South : puzzle::North);
    brush.direction = heading;
    far->direction = heading;
}

void Editor::PutDown(Position p) {
    SceneObject* held = selectedObject.Get();
    if (held == nullptr || !playfield) {
        return;
    }
    auto* brush = held->Get<puzzle::Brush>();
    SceneObject* farEnd = brush != nullptr ? BrushOther(*held) : nullptr;
    // Here a brush's far end comes before the partner rule, even for a new brush. It keeps the
    // column or row it already has, which for a dragged new brush is the one its last drag step
    // gave it.
    SceneObject* partner = farEnd != nullptr ? nullptr : NewPartner();
    SceneObject* other = farEnd != nullptr ? farEnd : partner;

    // Where everything lands for a cell of the held piece; false when something does not fit.
    Position otherCell;
    // Besides answering, this sets otherCell. The last successful call must therefore be the one
    // for the cell that is finally used, and the placing code below relies on that.
    auto plan = [&](const std::optional<Position>& at) {
        if (!at || !FitsBeside(*at, held, other)) {
            return false;
        }
        if (farEnd != nullptr) {
            otherCell = AcrossAxis(*brush, farEnd->Get<puzzle::Brush>()->position, *at);
        } else if (partner != nullptr) {
            // Only the column comes from PartnerPoint; the row is taken from the piece, so the two
            // land on the same row.
            otherCell = Position(CellOf(PartnerPoint(Position::GetPostion(*at))).x, at->y);
        } else {
            return true;
        }
        return !(otherCell == *at) && FitsBeside(otherCell, held, other);
    };
    std::optional<Position> at = Position(p.x, p.y);
    if (!plan(at)) {
        // The last cell that fitted is planned again, because the partner's cell must be worked
        // out for it as well. If that fails too, as for a new piece that never passed over a free
        // cell, the piece is deleted.
        at = lastValidPosition;
        if (!plan(at)) {
            at.reset();
        }
    }

    if (at) {
        const Position cell = *at;
        held->SetLocalPosition(Position::GetPostion(cell));
        SetCell(*held, cell);
        if (other != nullptr) {
            other->SetLocalPosition(Position::GetPostion(otherCell));
            SetCell(*other, otherCell);
        }
        if (auto* end = farEnd != nullptr ? farEnd->Get<puzzle::Brush>() : nullptr) {
            // As in MoveSelection, the real brush is passed, after both ends have their final
            // cells.
            AlignBrush(end->isGhost ? *brush : *end);
        }
    } else {
        playfield->Delete(*held);
        UpdateToolbarColors();
    }
    selectedObject = nullptr;
    // The put-down is an edit of its own: without this the autosave would keep the last drag
    // step, with the piece on the cell that refused it.
    CreateAutosave();
}

void Editor::TryToSwitchColor() {
    SceneObject* held = selectedObject.Get();
    puzzle::Playfield* board = playfield.Get();
    if (held == nullptr || board == nullptr) {
        return;
    }
    auto otherSoapHas = [&](int c, const puzzle::Soap* except) {
        const auto soaps = board->Soaps();
        return std::any_of(soaps.begin(), soaps.end(),
                           [&](const puzzle::Soap* s) { return s != except && s->GetColor() == c; });
    };
    auto otherTargetHas = [&](int c, const puzzle::Target* except) {
        const auto targets = board->Targets();
        return std::any_of(targets.begin(), targets.end(),
                           [&](const puzzle::Target* t) { return t != except && t->GetColor() == c; });
    };
    auto recolourTargets = [&](int from, int to) {
        for (puzzle::Target* t :
             std::vector<puzzle::Target*>(board->Targets().begin(), board->Targets().end())) {
            if (t->GetColor() == from) {
                t->SetColor(to);
                t->Init();
            }
        }
    };
    auto recolourSoaps = [&](int from, int to) {
        for (puzzle::Soap* s : std::vector<puzzle::Soap*>(board->Soaps().begin(), board->Soaps().end())) {
            if (s->GetColor() == from) {
                s->SetColor(to);
            }
        }
    };

    if (auto* hole = held->Get<puzzle::Hole>()) {
        if (hole->IsCracked()) {
            hole->FixEditor();
        } else {
            hole->CrackEditor();
        }
    } else if (auto* soap = held->Get<puzzle::Soap>()) {
        const int c = soap->GetColor();
        if (c == puzzle::kLiquidColor) {
            // A liquid soap becomes a plain one of the first free colour, counting from blue.
            for (int k = 1; k <= kSoapColors; ++k) {
                const int next = k % kSoapColors;
                if (!otherSoapHas(next, soap)) {
                    soap->SetColor(next);
                    break;
                }
            }
        } else {
            int next = c;
            // Takes the next colour no other soap has, wrapping at the end. With four colours, for
            // example, a soap of colour 3 with 0 taken gets (3 + 2) % 4 = 1. With none free, next
            // stays c and nothing changes.
            for (int k = 1; k < kSoapColors; ++k) {
                if (!otherSoapHas((c + k) % kSoapColors, soap)) {
                    next = (c + k) % kSoapColors;
                    break;
                }
            }
            if (next != c) {
                // Targets of the old colour change along with the soap, so the pair still matches.
                recolourTargets(c, next);
                soap->SetColor(next);
            }
        }
    } else if (auto* wall = held->Get<puzzle::ColorWall>()) {
        if (wall->GetColor() != -1) {
            // Walls may share a colour, so this steps to the next one without checking others.
            wall->SetColor((wall->GetColor() + 1) % kSoapColors, board->GetBGColor());
        }
    } else if (auto* target = held->Get<puzzle::Target>()) {
        const int c = target->GetColor();
        int next = c;
        // The same search with the roles reversed: other targets block a colour, and soaps of the
        // old colour follow.
        for (int k = 1; k < kSoapColors; ++k) {
            if (!otherTargetHas((c + k) % kSoapColors, target)) {
                next = (c + k) % kSoapColors;
                break;
            }
        }
        if (next != c) {
            recolourSoaps(c, next);
            target->SetColor(next);
            target->Init();
        }
    } else if (auto* oneWay = held->Get<puzzle::OneWay>()) {
        oneWay->SetDirection(static_cast<Direction>((oneWay->GetDirection() + 1) % puzzle::NumDirections));
        oneWay->Init();
    } else if (auto* brush = held->Get<puzzle::Brush>()) {
        // A brush is turned by deleting it and making a new one, so the cell and the preferred
        // direction are read before Delete. CreateItem stores the new brush as newly created, and
        // the FinishCreation in Release clears that again.
        const Position cell = brush->position;
        const Direction preferred = brush->IsHorizontal() ? puzzle::North : puzzle::East;
        selectedObject = nullptr;
        board->Delete(*held);
        CreateItem(Position(cell.x, cell.y), ObjectTypes::Brush, preferred);
    }
    UpdateToolbarColors();
    CreateAutosave();
}

void Editor::Delete(const Position& position) {
    const std::vector<SceneObject*> here =
        playfield ? playfield->Select(position) : std::vector<SceneObject*>{};
    if (!here.empty()) {
        playfield->Delete(*here.front());
        UpdateToolbarColors();
    }
    CreateAutosave();
}

void Editor::DeleteObject(SceneObject& go) {
    if (playfield) {
        playfield->Delete(go);
    }
    UpdateToolbarColors();
    CreateAutosave();
}

bool Editor::IsChanged() const {
    return playfield && playfield->IsChanged();
}

// Writes the whole board, not a difference, and also runs on each drag step. EditorSave removes
// this copy once the level itself has been stored. Without a game, store or board it does nothing.
void Editor::CreateAutosave() {
    shell::Game* game = shell::Game::Shared();
    shell::SaveData* store = game != nullptr ? game->GetSaveData() : nullptr;
    if (store != nullptr && playfield) {
        store->SaveXML(EditorSave::kAutosave, playfield->GetXML().ToXml(),
                       shell::SaveData::Storage::Permanent);
    }
}

std::vector<SceneObject*> Editor::TopObjects() const {
    std::vector<SceneObject*> top;
    for (const auto* h : {&selectedObject, &newlyCreatedObject, &newlyCreatedTarget}) {
        // During creation the selected and the new object are usually the same piece, so
        // duplicates are left out. Empty handles are skipped, and the selected piece comes first.
        if (SceneObject* o = h->Get(); o != nullptr && std::find(top.begin(), top.end(), o) == top.end()) {
            top.push_back(o);
        }
    }
    return top;
}

}  // namespace editor
