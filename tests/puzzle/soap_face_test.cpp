#include <gtest/gtest.h>

#include "animation/player/symbol_instance.h"
#include "play_fixture.h"
#include "puzzle/faces/soap_presenter.h"
#include "puzzle/pieces/soap.h"

namespace puzzle::test {
namespace {

using Face = SoapPresenter::Layer;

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
    EXPECT_EQ(face.CurrentTrail(), (first + 1) % 8);
    EXPECT_EQ(face.Trails()[face.CurrentTrail()].nMovedTiles, 3) << "four cells along to the wall";
}

}  // namespace
}  // namespace puzzle::test
