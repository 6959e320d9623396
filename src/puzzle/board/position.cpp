/*
 * Converts between board cells and coordinates, for the board itself and for level thumbnails. The
 * conversions share a static origin and turn flag, which must be set before them and are put back
 * when the current scene ends.
 */
#include "puzzle/board/position.h"

#include <cmath>

#include "platform/scene/scene.h"

namespace puzzle {

namespace {
glm::vec3 offset{0.0f};
bool turned = false;
bool resetRegistered = false;

// The board's geometry is static, like the main controller that sets it; it goes with the scene.
void ResetWithScene() {
    if (resetRegistered) {
        return;
    }
    if (platform::Scene* scene = platform::Scene::CurrentOrNull()) {
        resetRegistered = true;
        // Registered once a scene. Clearing `resetRegistered` lets the next scene register its own
        // reset; with no current scene, a later setter call tries again.
        scene->OnEnd([] {
            offset = glm::vec3(0.0f);
            turned = false;
            resetRegistered = false;
        });
    }
}

int32_t RoundHalfEven(float v) {
    return static_cast<int32_t>(std::nearbyint(v));  // the default rounding mode is to nearest even
}
}  // namespace

const glm::vec3& Position::Offset() {
    return offset;
}

void Position::SetOffset(const glm::vec3& o) {
    offset = o;
    ResetWithScene();
}

bool Position::Turned() {
    return turned;
}

void Position::SetTurned(bool t) {
    turned = t;
    ResetWithScene();
}

// Cell (2, 3) from the phone origin lies at (95.85 + 176, -919 + 264) = (271.85, -655). Turned,
// from the console origin, it lies at (288 + 264, -624 + 176) = (552, -448).
glm::vec3 Position::GetPostion(const Position& p) {
    const float a = static_cast<float>(turned ? p.y : p.x) * kCellSize;
    const float b = static_cast<float>(turned ? p.x : p.y) * kCellSize;
    return offset + glm::vec3(a, b, 0.0f);
}

// Undoes `GetPostion`, swap included. A point 2.5 cells along goes to cell 2, one 3.5 cells along
// to cell 4. The result is not limited to the board.
Position Position::GetPosition(const glm::vec3& point) {
    const glm::vec3 d = (point - offset) / kCellSize;
    const int32_t a = RoundHalfEven(d.x);
    const int32_t b = RoundHalfEven(d.y);
    return turned ? Position(b, a) : Position(a, b);
}

glm::vec3 Position::GetPostionTiny(const Position& p) {
    const float x = static_cast<float>(p.x) * kTinyCellSize;
    // Here the turn changes the row order and leaves x alone. Unturned, row 8 has the origin's y
    // and row 0 lies 8 * 36.06 = 288.48 under it; turned, row 0 has the origin's y.
    const float y =
        turned ? static_cast<float>(p.y) * -kTinyCellSize : static_cast<float>(8 - p.y) * -kTinyCellSize;
    return kTinyOrigin + glm::vec3(x, y, 0.0f);
}

}  // namespace puzzle
