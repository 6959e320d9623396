/*
 * Checks what the pieces tell their faces while the board plays. A logging component that
 * implements the face interface is plugged onto a piece's object before the first frames run; the
 * test then moves a soap or pokes the dust and compares the recorded calls, including their order.
 * The last test turns to the presenter itself and reads which layers of a hand-made symbol it
 * leaves visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/library/records.h"
#include "animation/player/symbol_instance.h"
#include "board_drawing.h"
#include "puzzle/faces/piece_presenters.h"
#include "puzzle/pieces/dust.h"
#include "puzzle/pieces/faces.h"
#include "puzzle/pieces/soap.h"
#include "puzzle/simulation/collision_manager.h"

namespace puzzle::test {
namespace {

/// A soap's face that writes down what the rules tell it.
class SoapLog final : public platform::Component, public SoapFace {
    KEL_COMPONENT(SoapLog)
public:
    std::vector<std::string> heard;
    void Bumped(Direction) override { heard.emplace_back("bump"); }
    void Rested() override { heard.emplace_back("rest"); }
    // The direction is recorded too, because a test checks which way the bump came from.
    void Startled(Direction d) override { heard.push_back("startled " + std::string(DirectionName(d))); }
    void TargetReached(bool own) override { heard.emplace_back(own ? "happy" : "sad"); }
};

class DustLog final : public platform::Component, public DustFace {
    KEL_COMPONENT(DustLog)
public:
    std::vector<int> wakeUps;
    int sleeps = 0;
    void WokeUp(int angryCounter) override { wakeUps.push_back(angryCounter); }
    void FellAsleep() override { ++sleeps; }
};

// Adds the face to the first actor standing on the cell. The returned reference belongs to the
// piece's object and lasts no longer than that object. An empty cell throws, since there is no
// face to refer to.
template <class Face>
Face& Plug(HeadlessBoard& board, const Position& cell) {
    for (const auto& a : board.Collisions().Actors()) {
        if (a->position == cell) {
            return a->pieceObject->template Add<Face>();
        }
    }
    throw std::logic_error("nothing on that cell");
}

TEST(FacesTest, ASoapThatCannotMoveOnlyBumps) {
    HeadlessBoard board(Draw(">B . . / r # . / . . .").level);
    SoapLog& face = Plug<SoapLog>(board, {0, 1});
    board.RunFrames(2);
    board.Move({0, 1}, East);
    board.RunUntilRest();
    // The whole list is compared, so a "rest" after the bump would fail the test as well.
    EXPECT_EQ(face.heard, (std::vector<std::string>{"bump"}));
    EXPECT_EQ(Render(board, ">B . . / r # . / . . ."), ">B . . / r # . / . . .") << "no brush sweeps";
}

TEST(FacesTest, ASoapBumpingAStandingSoapStartlesIt) {
    HeadlessBoard board(Draw("r . . b").level);
    SoapLog& mover = Plug<SoapLog>(board, {0, 4});
    SoapLog& standing = Plug<SoapLog>(board, {3, 4});
    board.RunFrames(2);
    board.Move({0, 4}, East);
    board.RunUntilRest();
    // Red slides to x = 2 and rests there against blue on x = 3. Only red hears the bump; blue is
    // told the direction red was travelling.
    EXPECT_EQ(mover.heard, (std::vector<std::string>{"rest", "bump"}));
    EXPECT_EQ(standing.heard, (std::vector<std::string>{"startled East"}));
}

TEST(FacesTest, AnotherColoursTargetSaddensTheSoap) {
    HeadlessBoard board(Draw("r . B . R").level);
    SoapLog& face = Plug<SoapLog>(board, {0, 4});
    board.RunFrames(2);
    board.Move({0, 4}, East);
    board.RunUntilRest();
    // Only the first call is checked: red meets the blue target at x = 2 before its own at x = 4.
    EXPECT_EQ(face.heard.front(), "sad");
}

TEST(FacesTest, PokedDustWakesShortMiddleThenLong) {
    HeadlessBoard board(Draw("r . d").level);
    DustLog& face = Plug<DustLog>(board, {2, 4});
    // The dust is the second piece in the drawing, after the soap, hence index 1.
    Dust& dust = *board.Collisions().Actors()[1]->Piece<Dust>();
    board.RunFrames(2);
    // Each round pokes three times but may wake the dust only once. The counter climbs 1, 2, 3 and
    // then stays at 3, so the fourth round shows the upper limit.
    for (int poke = 0; poke < 4; ++poke) {
        dust.Poke();
        dust.Poke();  // a poke during a poke is ignored
        // Long enough for the poke to turn into a wake-up; the 120 frames further down let that
        // wake-up finish before the next round.
        board.RunFrames(60);
        dust.Poke();  // and during a wake-up
        board.RunFrames(120);
    }
    EXPECT_EQ(face.wakeUps, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(face.sleeps, 4) << "each wake-up ends with its sounds switched off";
    board.Move({0, 4}, East);
    board.RunUntilRest();
    dust.Poke();
    board.RunFrames(120);
    EXPECT_EQ(face.wakeUps.size(), 4u) << "a cleaned dust piece is not poked";
}

TEST(FacesTest, APokeDrawsItsLinesOverTheSleepingBody) {
    HeadlessBoard board(Draw("r . d").level);
    auto symbol = std::make_shared<animation::InternalSymbol>();
    // One empty layer per name, in the presenter's own order, so that each digit of shown() stands
    // for the layer at that index.
    for (const char* name : DustPresenter::kLayerNames) {
        animation::InternalLayer layer;
        layer.name = name;
        symbol->layers.push_back(layer);
    }
    platform::SceneObject* dust = platform::SceneObject::Create("dust");
    dust->Add<animation::Fla::SymbolInstance>().symbol = symbol;
    DustPresenter& face = dust->Add<DustPresenter>();
    auto shown = [&] {
        std::string layers;
        for (const auto& layer : symbol->layers) {
            layers += layer.visible ? "1" : "0";
        }
        return layers;
    };
    face.ShowLayer(Dust::Pushing);
    EXPECT_EQ(shown(), "1100000") << "the poke's lines need the body under them";
    // The two layers shown for the poke must go dark again: each call sets the full picture and
    // does not add to the last one.
    face.ShowLayer(Dust::Wakeup1);
    EXPECT_EQ(shown(), "0010000");
}

}  // namespace
}  // namespace puzzle::test
