/*
 * Plays small drawn boards and checks what a soap's presenter shows: its face layer, eye offset,
 * push from a bump, trail counts and the frame its take-off starts on. Each test loads a board,
 * gets a presenter through the cell of its soap, swipes, then steps single frames or settles
 * before looking. Templates for trails and take-offs go onto the playfield before the load,
 * because the soap must already own them right after it. In these drawings a single row lies on
 * row 4, while several rows start at row 0.
 */
#include <gtest/gtest.h>

#include "animation/library/records.h"
#include "animation/player/symbol_instance.h"
#include "play_fixture.h"
#include "puzzle/faces/soap_presenter.h"
#include "puzzle/pieces/soap.h"

namespace puzzle::test {
namespace {

using Face = SoapPresenter::Layer;

// The reference belongs to the soap standing on the cell at the time of the call and follows it
// when it slides away. The cell must hold a soap, since the result is dereferenced at once.
SoapPresenter& FaceOn(PlayFixture& play, const Position& cell) {
    return *play.SoapAt(cell)->Object().Get<SoapPresenter>();
}

TEST(SoapFaceTest, AStandingSoapWatchesASliderThenBlinksNoEarlierThanASecondLater) {
    PlayFixture play;
    play.Load("r . . . . . # / . . . b");
    SoapPresenter& watcher = FaceOn(play, Position(3, 1));
    play.Swipe(Position(0, 0), East);
    play.Run(6);
    EXPECT_TRUE(watcher.IsShown(Face::LookOther));
    EXPECT_GT(glm::length(watcher.EyeOffset()), 9.9f) << "the eyes follow the slider";
    while (!play.playfield->CanMove()) {
        play.Run(1);
    }
    // Two frames let the face drop back to Base. With the 55 below that makes 57, just short of a
    // second at sixty frames a second.
    play.Run(2);
    EXPECT_TRUE(watcher.IsShown(Face::Base));
    for (int frame = 0; frame < 55; ++frame) {
        play.Run(1);
        ASSERT_FALSE(watcher.IsShown(Face::Blink))
            << "blinked " << frame << " frames after the slider stopped";
    }
}

TEST(SoapFaceTest, ABumpStartlesTheSoapItHitsForAThirdOfASecond) {
    PlayFixture play;
    play.Load("r . . b");
    SoapPresenter& hit = FaceOn(play, Position(3, 4));
    const glm::vec3 rest = Position::GetPostion(Position(3, 4));
    play.Swipe(Position(0, 4), East);
    float furthest = 0.0f;
    int startled = 0;
    for (int i = 0; i < 60; ++i) {
        play.Run(1);
        // Only a push to the right raises this, as it starts at zero. The slider stops in column 2
        // and hits the soap in column 3 from the left.
        furthest = std::max(furthest, hit.Object().LocalPosition().x - rest.x);
        startled += hit.IsShown(Face::Suprise) ? 1 : 0;
    }
    EXPECT_GT(furthest, 8.0f) << "a tenth of a cell towards the bump";
    EXPECT_LE(furthest, 8.8f);
    EXPECT_GE(startled, 18);
    EXPECT_LE(startled, 21);
    EXPECT_EQ(hit.Object().LocalPosition(), rest) << "sprung back";
    EXPECT_TRUE(FaceOn(play, Position(2, 4)).IsShown(Face::Base));
}

TEST(SoapFaceTest, ATrailGrowsCellByCellAndATurnStartsTheNext) {
    PlayFixture play;
    auto* trail = platform::SceneObject::Create("trail", &play.board.playfield->Object());
    trail->Add<animation::Fla::SymbolInstance>();
    trail->SetActive(false);
    play.playfield->templates.trail = trail;
    play.Load("r / . / . / . / . / . / . / . . . . . #  / #");
    SoapPresenter& face = FaceOn(play, Position(0, 0));
    ASSERT_EQ(face.Trails().size(), 8u);
    play.Swipe(Position(0, 0), South);
    play.Settle();
    const int first = face.CurrentTrail();
    EXPECT_EQ(face.Trails()[first].nMovedTiles, 6) << "seven cells down to the wall, the first starts it";
    play.Swipe(Position(0, 7), East);
    play.Settle();
    // The trails form a ring of eight, so a turn made on index 7 continues on index 0.
    EXPECT_EQ(face.CurrentTrail(), (first + 1) % 8);
    EXPECT_EQ(face.Trails()[face.CurrentTrail()].nMovedTiles, 3) << "four cells along to the wall";
}

// A pooled soap takes off again on the next board: the take-off shows its first frame at once,
// not the last frame of its previous flight, which has the soap gone from its dish.
TEST(SoapFaceTest, ATakeOffStartsOnItsFirstFrameEveryTime) {
    PlayFixture play;
    auto symbol = std::make_shared<animation::InternalSymbol>();
    symbol->name = "takeoff.xml";
    // One keyframe held for 38 frames spans frames 0 to 37, hence the check for more than 37 at
    // the end.
    symbol->layers.emplace_back().frames.push_back({.index = 0, .duration = 38});
    auto* ship = platform::SceneObject::Create("ship", &play.board.playfield->Object());
    ship->Add<animation::Fla::SymbolInstance>().symbol = symbol;
    ship->Add<SpaceShip>();
    ship->SetActive(false);
    play.playfield->templates.spaceship = ship;
    platform::SceneObject* flown = nullptr;
    // The second round is the real case: it meets a take-off whose player was left at the end of
    // the first flight.
    for (int board = 0; board < 2; ++board) {
        play.Load("r R #");
        SoapPresenter& face = FaceOn(play, Position(0, 4));
        ASSERT_NE(face.spaceship.Get(), nullptr);
        if (flown != nullptr) {
            ASSERT_EQ(face.spaceship.Get(), flown) << "the pooled soap keeps its take-off";
        }
        flown = face.spaceship.Get();
        auto* player = flown->Get<animation::Fla::SymbolInstance>();
        play.Swipe(Position(0, 4), East);
        int frames = 0;
        // The limit of 600 frames turns a flight that does not start into a failed assertion
        // instead of an endless loop.
        while (!flown->ActiveSelf() && frames++ < 600) {
            play.Run(1);
        }
        ASSERT_TRUE(flown->ActiveSelf());
        // The frame drawn last: -1 when nothing was drawn since the flight began, so the previous
        // picture still shows.
        EXPECT_GE(player->lastFrame, 0.0f) << "board " << board;
        EXPECT_LT(player->lastFrame, 1.0f) << "board " << board;
        play.Settle();
        play.Run(120);
        EXPECT_GT(player->FirstFrame(), 37.0f) << "the flight ran to its end";
    }
}

}  // namespace
}  // namespace puzzle::test
