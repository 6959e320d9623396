#pragma once

#include <string>

#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace animation {
class FLALoader;
}

namespace puzzle {

class HelpArrow;
class InputHandler;
class Playfield;

/// What the play board's scene holds, for the screens, tools and tests that drive it.
struct PlayBoard {
    Playfield* playfield = nullptr;
    InputHandler* input = nullptr;
    HelpArrow* helpArrow = nullptr;
    platform::SceneObject* camera = nullptr;
    platform::SceneObject* screen = nullptr;
    /// The library the pieces are drawn from; none when the board is built without content.
    animation::FLALoader* loader = nullptr;
};

/// Builds the play board on a screen root: the board with its layers, one template a piece (each
/// with its rules, its face and its animation player), the hint arrow, the input button and the
/// camera. With the scene's content the pieces show their library symbols; without it they are
/// bare objects that play by the same rules. `error` tells why content could not be used.
/// The same board on a screen root of a bigger scene, drawn from `loader` (bare without one),
/// which `camera` shows.
PlayBoard BuildBoardOn(platform::SceneObject& screen, animation::FLALoader* loader,
                       platform::SceneObject& camera);

PlayBoard BuildPlayBoard(platform::Scene& scene, bool withContent, std::string* error = nullptr);

}  // namespace puzzle
