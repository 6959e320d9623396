#pragma once

#include <map>
#include <random>
#include <string>

#include "game_start.h"
#include "puzzle/play/playfield.h"

namespace monkey {

/// The board of the level on screen, or none when no level is played.
puzzle::Playfield* BoardOnScreen(app::Kelvarin& game);

/// The player's hand in one edition: each `Act` chooses a gesture, weighted so that the walk
/// reaches every screen and solves levels now and then, and scripts it into the host's input.
/// It answers how many seconds of game time the gesture takes before the next one.
class Hand {
public:
    explicit Hand(std::mt19937& random) : random_(random) {}
    virtual ~Hand() = default;
    virtual float Act(GameStart& start, app::Kelvarin& game) = 0;
    /// One press of the way back: the phone's back key; the console's B, or what leaves where
    /// B does not (pause and exit in a level, minus and Yes in the editor, A through the intro
    /// and the result card).
    virtual void Back(GameStart& start, app::Kelvarin& game) = 0;

protected:
    /// Picks an index by weight.
    int Pick(std::initializer_list<int> weights);
    float Uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    /// A name the player types into a name field: ordinary, accented, wide, empty, long or broken.
    std::string SomeName();
    /// Answers the text keyboard when it is open; false when it is not.
    bool Type(GameStart& start);

    std::mt19937& random_;
    /// How often each button was pressed: rarely pressed ones are chosen first.
    std::map<std::string, int> pressed_;
};

class PhoneHand final : public Hand {
public:
    using Hand::Hand;
    float Act(GameStart& start, app::Kelvarin& game) override;
    void Back(GameStart& start, app::Kelvarin& game) override;

private:
    void Tap(GameStart& start, app::Kelvarin& game, glm::vec3 world);
    void Swipe(GameStart& start, app::Kelvarin& game, glm::vec3 world, puzzle::Direction direction);
    bool TapSomeButton(GameStart& start, app::Kelvarin& game);
    bool SolveStep(GameStart& start, app::Kelvarin& game, puzzle::Playfield& board);
};

class ConsoleHand final : public Hand {
public:
    using Hand::Hand;
    float Act(GameStart& start, app::Kelvarin& game) override;
    void Back(GameStart& start, app::Kelvarin& game) override;

private:
    void Press(GameStart& start, platform::Key key);
    bool SolveStep(GameStart& start, puzzle::Playfield& board);
};

}  // namespace monkey
