/*
 * Gives the renderers of the board their sorting orders, a higher number being drawn on top. Walk
 * goes through the board's child layers with a falling counter, and SortPieces renumbers the piece
 * layers by cell. SortAll starts from the board's own render order, Sort from a number handed in
 * by the caller, and both then place the editor's top objects above the board.
 */
#include "puzzle/play/draw_order.h"

#include <cstring>

#include "animation/player/symbol_instance.h"
#include "animation/stage/stage.h"
#include "platform/render/renderer.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/playfield.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle {

namespace {
using animation::Fla::SymbolInstance;

// Numbers of a piece layer, from the number n handed to it: the pieces count down from these by
// cell, soaps above the other pieces of their cell; the layer uses kLayerSpan numbers in all.
constexpr int kPieceBase = 3010;
// Subtracted like kPieceBase but ten smaller, so a soap lands ten above a piece of its cell, which
// leaves that piece ten numbers for its mesh renderers.
constexpr int kSoapBase = 3000;
constexpr int kConsolePieceBase = 1998;
constexpr int kConsoleSoapBase = 1997;
constexpr int kLayerSpan = 3780;
/// The board's walk starts this far below its own render order, the stage's this far below its.
constexpr int kBoardBelow = 10000;
constexpr int kStageBelow = 1000;

void Number(SymbolInstance& player, int order, bool meshes) {
    if (player.renderer) {
        player.renderer->sortingOrder = order;
    }
    if (meshes) {
        int i = 0;
        for (auto& r : player.meshRenderers) {
            if (r) {
                r->sortingOrder = order + i;
            }
            ++i;
        }
    }
}

// A soap keeps its own draw-order cell, which takes precedence over the one of its actor.
Position OrderCell(const CollisionManager::Actor& a) {
    if (const Soap* soap = a.Piece<Soap>()) {
        return soap->orderPosition;
    }
    return a.orderPosition;
}
}  // namespace

void DrawOrder::SortAll() {
    Playfield& board = *board_;
    const SymbolInstance* own = board.Object().Get<SymbolInstance>();
    const int order = own != nullptr ? own->renderOrder : 0;
    Walk(order - kBoardBelow);
    if (Editor* editor = board.editor.Get()) {
        // The top objects start at the board's own order, 10000 above the walk, and each continues
        // below the numbers the one before it used.
        int idx = order;
        for (platform::SceneObject* o : editor->TopObjects()) {
            if (o != nullptr) {
                idx = SortSubtree(*o, idx);
            }
        }
    }
}

int DrawOrder::Sort(int idx) {
    const int next = Walk(idx - kStageBelow);
    if (Editor* editor = board_->editor.Get()) {
        for (platform::SceneObject* o : editor->TopObjects()) {
            if (o != nullptr) {
                animation::Stage::SetSortingOrder(*o, idx);
                animation::Stage::Sort(*o, idx - 1);
            }
        }
    }
    return next;
}

int DrawOrder::Walk(int idx) {
    for (platform::SceneObject* child : board_->Object().Children()) {
        // Kept because SortLayer moves idx on: a piece layer is numbered from where it began, and
        // the result of SortPieces replaces that of SortLayer. A layer that starts at -10000 hands
        // -13780 to the next.
        const int n = idx;
        idx = board_->SortLayer(*child, idx);
        for (const char* name : kPieceLayers) {
            if (child->Name() == name) {
                idx = SortPieces(*child, n);
            }
        }
    }
    return idx;
}

int DrawOrder::SortPieces(platform::SceneObject& layer, int n) {
    CollisionManager* manager = board_->collisionManager.Get();
    if (manager == nullptr) {
        return n - kLayerSpan;
    }
    const bool turned = Position::Turned();
    for (const auto& a : manager->Actors()) {
        platform::SceneObject* o = a->pieceObject.Get();
        SymbolInstance* player = o != nullptr ? o->Get<SymbolInstance>() : nullptr;
        if (player == nullptr) {
            continue;
        }
        const Position c = OrderCell(*a);
        if (turned) {
            Number(*player, n - kConsolePieceBase + 18 * c.x - 2 * c.y, false);
        } else {
            // With n = 0, a piece in cell (2, 3) gets -3010 + 420 - 40 = -2630 and a soap there
            // -2620; the piece of cell (1, 3) follows at -2610.
            Number(*player, n - kPieceBase + 140 * c.y - 20 * c.x, true);
        }
    }
    // Soaps with an actor got a piece number in the loop above, so this pass must come second to
    // lift them over the other pieces.
    for (const Soap* soap : board_->soaps) {
        if (soap->Object().Parent() != &layer) {
            continue;
        }
        auto* player = soap->Object().Get<SymbolInstance>();
        if (player == nullptr) {
            continue;
        }
        const Position c = soap->orderPosition;
        if (turned) {
            Number(*player, n - kConsoleSoapBase + 18 * c.x - 2 * c.y, false);
        } else {
            Number(*player, n - kSoapBase + 140 * c.y - 20 * c.x, true);
        }
    }
    return n - kLayerSpan;
}

// Numbers an object and then its children downwards and returns the next free number; an inactive
// subtree uses none.
int DrawOrder::SortSubtree(platform::SceneObject& object, int idx) {
    if (!object.ActiveInHierarchy()) {
        return idx;
    }
    if (auto* player = object.Get<SymbolInstance>()) {
        if (player->renderer) {
            player->renderer->sortingOrder = idx;
        }
        // Runs backwards so that later meshes stay on top: from idx 0, three meshes get -3, -2 and
        // -1, and the children start at -4.
        for (auto r = player->meshRenderers.rbegin(); r != player->meshRenderers.rend(); ++r) {
            if (*r) {
                (*r)->sortingOrder = --idx;
            }
        }
    } else if (auto* renderer = object.Get<platform::Renderer>()) {
        renderer->sortingOrder = idx;
    }
    --idx;
    for (platform::SceneObject* child : object.Children()) {
        idx = SortSubtree(*child, idx);
    }
    return idx;
}

}  // namespace puzzle
