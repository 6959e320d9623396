#pragma once

#include <glm/glm.hpp>

#include "platform/scene/handle.h"
#include "shell/buttons/button_script.h"

namespace puzzle {

class Playfield;
class Soap;

/// Turns a touch into at most one soap move: the tap picks the nearest soap, the finger's travel
/// beyond the swipe distance picks the direction, and a release without travel winks the soap.
class SwipeInput {
public:
    /// A soap is picked when nearer to the touch than this, in world units.
    static constexpr float kSoapPickRadius = 9.0f;
    static constexpr float kDustPokeRadius = 4.0f;
    /// The swipe distance is this many world units at 320 dots per inch.
    static constexpr float kSwipeUnits = 6.0f;
    static constexpr float kReferenceDpi = 320.0f;

    explicit SwipeInput(Playfield& board) : board_(&board) {}
    void Rebind(Playfield& board) { board_ = &board; }

    void Tap(const glm::vec3& point);
    void Touch(const glm::vec3& point);
    void Release(const glm::vec3& point);
    void Clear();
    Soap* TappedSoap() const { return tappedSoap.Get(); }
    /// The swipe distance in world units for the screen's density (a screen that reports none
    /// counts as the reference density).
    static float SwipeDistance(float dpi);

private:
    Playfield* board_;
    platform::Handle<Soap> tappedSoap;
    glm::vec3 tapPosition{0};
};

/// The board's input button: hands the gestures of its area to its board.
class InputHandler final : public shell::ButtonScript {
    KEL_COMPONENT(InputHandler)
public:
    platform::Handle<Playfield> playfield;

    void Tap(const glm::vec3& position) override;
    void Touch(const glm::vec3& position) override;
    void Cancel(const glm::vec3& position) override;
    void Release(const glm::vec3& position) override;
};

}  // namespace puzzle
