#pragma once

#include "animation/player/symbol_instance_delegate.h"
#include "puzzle/board/position.h"

namespace puzzle {

/// The hint arrow: points at a cell in a direction, from an animation with the layers "right",
/// "left", "up" and "down".
class HelpArrow final : public animation::Fla::SymbolInstanceDelegate {
    KEL_COMPONENT(HelpArrow)
public:
    void Show(const Position& cell, Direction direction);
    void Hide();
};

}  // namespace puzzle
