/*
 * Plays a squirt and applies it at once to the neighbouring cell, before the animation has ended.
 * The squirting flag keeps the end of that animation from clearing the soap's other animation
 * flags.
 */
#include "puzzle/pieces/soap_liquid.h"

#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/faces.h"
#include "puzzle/pieces/target.h"

namespace puzzle {

void SoapLiquid::PlayAnim(int start, Direction direction) {
    squirting = true;
    Face().Squirted(start);
    if (!actor || actor->collisionManager == nullptr || board == nullptr) {
        return;
    }
    const Position cell = position.Next(direction);
    for (const auto& a : actor->collisionManager->Actors()) {
        if (a->position != cell) {
            continue;
        }
        if (Dust* dust = a->Piece<Dust>()) {
            board->PickupDust(*dust, this);
            return;
        }
        if (Soap* soap = a->Piece<Soap>()) {
            // Takes the colour of the target after the first one that matches, wrapping at the
            // end: with targets 0, 2, 3 a soap of colour 3 becomes 0. Without a match it keeps its
            // colour.
            const auto targets = board->Targets();
            for (size_t j = 0; j < targets.size(); ++j) {
                if (targets[j]->GetColor() == soap->GetColor()) {
                    soap->SetColor(targets[(j + 1) % targets.size()]->GetColor());
                    break;
                }
            }
        }
    }
}

void SoapLiquid::AnimationFinished() {
    if (squirting) {
        squirting = false;
        return;
    }
    Soap::AnimationFinished();
}

}  // namespace puzzle
