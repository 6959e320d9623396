#pragma once

#include <string_view>

#include "puzzle/pieces/obstacle.h"

namespace puzzle {

/// The level's hidden secret; a soap that slides over it finds it.
class Star final : public Obstacle {
    KEL_COMPONENT(Star)
public:
    bool pickedUp = false;

    void PickUp(std::string_view soundLayer);
    void InitActor() override { MakeTrigger(); }
    void Init() override;
};

}  // namespace puzzle
