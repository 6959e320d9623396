/*
 * Keeps one gesture's state between calls: a tap chooses a soap and remembers where the finger
 * went down, later touches measure travel from that point, and the first long enough travel hands
 * the soap to the board and forgets it. If no soap is near the tap, dust close by is poked
 * instead. InputHandler passes button gestures on to its board and treats a cancel exactly like a
 * release.
 */
#include "puzzle/play/swipe_input.h"

#include <cmath>
#include <limits>

#include "platform/device/input.h"
#include "platform/device/services.h"
#include "platform/scene/scene.h"
#include "puzzle/faces/soap_presenter.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/play/playfield.h"

namespace puzzle {

namespace {
float PlaneDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a) - glm::vec2(b));
}
}  // namespace

float SwipeInput::SwipeDistance(float dpi) {
    // A denser screen needs a longer swipe: 480 dpi gives 480 / 320 * 6 = 9 units, while 0 falls
    // back to 320 and gives 6.
    return (dpi > 0.0f ? dpi : kReferenceDpi) / kReferenceDpi * kSwipeUnits;
}

void SwipeInput::Clear() {
    tappedSoap = nullptr;
}

void SwipeInput::Tap(const glm::vec3& point) {
    Playfield& board = *board_;
    if (board.levelEnd_.Running()) {
        return;
    }
    tappedSoap = nullptr;
    float best = kSoapPickRadius;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            for (platform::SceneObject* o : board.Select(Position(x, y))) {
                if (Soap* soap = o->Get<Soap>()) {
                    const float d = PlaneDistance(o->Position(), point);
                    // Strictly nearer, so of two soaps equally far away the one scanned first
                    // stays picked.
                    if (d < best) {
                        best = d;
                        tappedSoap = soap;
                    }
                }
            }
        }
    }
    if (!tappedSoap) {
        // Walks a copy, so a poke that changes the board's list cannot upset the loop.
        for (Dust* dust : std::vector<Dust*>(board.dusts)) {
            if (PlaneDistance(dust->Object().Position(), point) < kDustPokeRadius) {
                dust->Poke();
            }
        }
    }
    tapPosition = point;
}

void SwipeInput::Touch(const glm::vec3& point) {
    Soap* soap = tappedSoap.Get();
    if (soap == nullptr) {
        return;
    }
    const platform::Input* input = platform::Device().input;
    const float distance = SwipeDistance(input != nullptr ? input->Dpi() : 0.0f);
    const glm::vec3 d = point - tapPosition;
    if (glm::length(d) <= distance) {
        return;
    }
    Direction direction;
    // A tie between the axes counts as vertical: travel of (7, 7) is North.
    if (std::abs(d.x) > std::abs(d.y)) {
        direction = d.x > 0 ? East : West;
    } else {
        direction = d.y > 0 ? North : South;  // world y grows upward
    }
    // Forgotten before the move, so further touches of this gesture move nothing and its release
    // does not wink.
    tappedSoap = nullptr;
    board_->MoveSoap(*soap, direction);
}

void SwipeInput::Release(const glm::vec3& /*point*/) {
    if (Soap* soap = tappedSoap.Get()) {
        if (auto* face = soap->Object().Get<SoapPresenter>()) {
            face->Wink();
        }
    }
}

void InputHandler::Tap(const glm::vec3& position) {
    if (Playfield* board = playfield.Get()) {
        board->Tap(position);
    }
}

void InputHandler::Touch(const glm::vec3& position) {
    if (Playfield* board = playfield.Get()) {
        board->Touch(position);
    }
}

void InputHandler::Cancel(const glm::vec3& position) {
    if (Playfield* board = playfield.Get()) {
        board->Release(position);
    }
}

void InputHandler::Release(const glm::vec3& position) {
    if (Playfield* board = playfield.Get()) {
        board->Release(position);
    }
}

}  // namespace puzzle
