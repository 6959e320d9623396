#pragma once

#include "puzzle/board/direction.h"

namespace puzzle {

class Playfield;

/// The help: the arrow that shows, move by move, the next move of the level's stored solution,
/// for as long as the play follows it.
class Hints {
public:
    explicit Hints(Playfield& board) : board_(&board) {}
    void Rebind(Playfield& board) { board_ = &board; }

    void ShowHelp();
    void ShowNextHelp();
    void PauseHelp();
    void ResumeHelp();
    bool IsHelpActive() const;
    void BuyHelp();
    void TutorialShowHelpForSoap(int color, Direction direction);
    /// A move left the stored solution.
    void MoveLeftSolution();

    bool helpBought = false;
    /// The player wants the next hint shown.
    bool helpNeeded = false;

private:
    Playfield* board_;
};

}  // namespace puzzle
