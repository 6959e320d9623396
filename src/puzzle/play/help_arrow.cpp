/*
 * Restarts the arrow's animation, places it on a cell and shows the one layer and rotation that
 * fit the direction and the board's turn.
 */
#include "puzzle/play/help_arrow.h"

#include "animation/player/symbol_instance.h"

namespace puzzle {

void HelpArrow::Show(const Position& cell, Direction direction) {
    auto* player = Object().Get<animation::Fla::SymbolInstance>();
    if (player != nullptr) {
        player->SetFirstFrame(0);
        player->update = true;
        player->Play(true);
    }
    Object().SetActive(true);
    Object().SetLocalPosition(Position::GetPostion(cell));
    static constexpr const char* kLayers[] = {"right", "up", "left", "down"};
    if (player != nullptr) {
        // The same arrow serves one hint after another, so the layer of the last one has to go
        // first.
        for (const char* layer : kLayers) {
            player->SetLayerVisible(layer, false);
        }
    }
    // Without a real direction, such as NumDirections, the arrow stays on the cell with its four
    // direction layers hidden.
    if (direction < East || direction > South) {
        return;
    }
    // The console edition's board is turned: its arrows are the phone's turned a quarter.
    static constexpr int kPhoneLayer[] = {0, 1, 2, 3};
    static constexpr int kConsoleLayer[] = {3, 2, 1, 0};
    static constexpr float kPhoneTurn[] = {90, 0, -90, 180};
    static constexpr float kConsoleTurn[] = {180, -90, 0, 90};
    const bool turned = Position::Turned();
    if (player != nullptr) {
        // South shows "down" at 180 degrees on the phone, but "right" at 90 on the turned board.
        player->SetLayerVisible(kLayers[(turned ? kConsoleLayer : kPhoneLayer)[direction]], true);
    }
    Object().SetLocalRotationZ((turned ? kConsoleTurn : kPhoneTurn)[direction]);
}

void HelpArrow::Hide() {
    Object().SetActive(false);
}

}  // namespace puzzle
