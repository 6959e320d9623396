#pragma once

#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/scene/scene_object.h"
#include "puzzle/board/position.h"

namespace puzzle {

class CollisionManager;
class Soap;
class Target;
class Dust;
class Star;
class TPaper;

/// Strength of a haptic tap that a rule asks for.
enum class Haptic { Light, Medium, Heavy };

/// What the pieces ask of the board they stand on and report to it. The play board and the
/// headless board implement it; the pieces never know which one they are on.
class Board {
public:
    virtual ~Board() = default;

    virtual CollisionManager& Collisions() = 0;
    /// Soaps and targets in creation order.
    virtual std::span<Soap* const> Soaps() const = 0;
    virtual std::span<Target* const> Targets() const = 0;

    /// A soap or brush has come to rest on the cell.
    virtual void ObjectFinished(platform::SceneObject& piece, const Position& cell) = 0;
    /// A soap (or, with none, a paper roll) cleans a dust piece.
    virtual void PickupDust(Dust& dust, Soap* soap) = 0;
    virtual void PickupStar(Star& star, std::string_view soundLayer) = 0;
    /// A restart: by the player, or a failure of the rules.
    virtual void Retry(bool retryByPlayer) = 0;
    /// How much of a failing animation may be left when the restart begins, in seconds.
    virtual float GetRetryDuration() const = 0;
    /// A paper roll has fallen through a hole.
    virtual void TPaperFeltDown(TPaper& paper) = 0;
    /// Removes a piece from the board (a cleaned dust piece, a fallen roll).
    virtual void Delete(platform::SceneObject& piece) = 0;
    virtual void Impact(Haptic /*strength*/) {}

    // What the pieces' faces ask: where the hidden secret lies, and its display once found.
    /// The secret is still to find and stands on the board.
    virtual bool IsSecretOnTheMap() const { return false; }
    /// Board-layer coordinates of the secret; the origin when there is none.
    virtual glm::vec3 GetSecretPosition() const { return glm::vec3(0); }
    /// The secret piece has finished its pick-up.
    virtual void SecretStored() {}
};

}  // namespace puzzle
