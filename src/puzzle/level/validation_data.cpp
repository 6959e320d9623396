/*
 * Records a player's moves as steps and checks a later play against them. Recorded and checked
 * moves both go through BoardDirection and SoapCell, so they are compared in the same terms. Once
 * ValidateStep has set the cursor to -1, it refuses every further move.
 */
#include "puzzle/level/validation_data.h"

#include "puzzle/pieces/soap.h"

namespace puzzle {

namespace {
Direction BoardDirection(Direction d) {
    return Position::Turned() ? TurnForConsole(d) : d;
}

Position SoapCell(const Soap& soap) {
    return soap.actor ? soap.actor->position : soap.position;
}
}  // namespace

ValidationData::Step::Step(const Soap& soap, Direction d)
    : color(soap.GetColor()), direction(BoardDirection(d)), position(SoapCell(soap)) {
    position.direction = North;
}

bool ValidationData::ValidateStep(const Soap& soap, Direction direction) {
    direction = BoardDirection(direction);
    if (currentStep == -1) {
        return false;
    }
    // A move made after the last step fails too, so a play that runs longer than the record
    // abandons it. The soap's colour is not compared.
    if (currentStep < static_cast<int>(steps.size())) {
        const Step& expected = steps[currentStep];
        if (expected.position == SoapCell(soap) && expected.direction == direction) {
            ++currentStep;
            return true;
        }
    }
    currentStep = -1;
    return false;
}

const ValidationData* BetterValidation(const ValidationData* loaded, const ValidationData* recording,
                                       bool secretEnabled) {
    if (recording == nullptr) {
        return loaded;
    }
    if (!recording->finished || !recording->allDustCleared || (secretEnabled && !recording->allSecretFound)) {
        return loaded;
    }
    if (loaded == nullptr) {
        return recording;
    }
    // A tie keeps the loaded solution: 5 recorded steps against 5 loaded return loaded, 4 against
    // 5 return recording.
    return recording->steps.size() < loaded->steps.size() ? recording : loaded;
}

void ValidationData::GetStep(Position& position, Direction& direction, int& color) const {
    const Step& s = steps[currentStep];
    position = s.position;
    direction = s.direction;
    color = s.color;
}

}  // namespace puzzle
