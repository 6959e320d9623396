#pragma once

#include "platform/scene/scene_object.h"

namespace puzzle {

class Playfield;

/// The board's drawing order: the layers in turn, and in the piece layers every piece by its
/// draw-order cell, soaps above the other pieces of their cell.
class DrawOrder {
public:
    /// The piece layers, numbered by cell.
    static constexpr const char* kPieceLayers[] = {"soap-wall", "colorwall dust"};

    explicit DrawOrder(Playfield& board) : board_(&board) {}
    void Rebind(Playfield& board) { board_ = &board; }

    /// After every frame: from the board's own render order less 10000.
    void SortAll();
    int Sort(int idx);

private:
    int Walk(int idx);
    int SortPieces(platform::SceneObject& layer, int n);
    static int SortSubtree(platform::SceneObject& object, int idx);

    Playfield* board_;
};

}  // namespace puzzle
